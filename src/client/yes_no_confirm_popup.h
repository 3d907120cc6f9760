#pragma once

#include <functional>
#include <string>

#include "client/interface_popup_board.h"

namespace tresk {

enum class YesNoConfirmResult : int { Yes = 0, No = 1 };

/// A question with two answers; the back key and a tap outside answer no. It never closes itself: the callback does.
class YesNoConfirmPopup : public InterfacePopupBoard {
public:
    using Callback = std::function<void(YesNoConfirmResult)>;

    bool init() override;

    /// An empty second text leaves all the room to the first.
    void setContent(std::string first, std::string second = {});
    void setButtonLabel(std::string yes, std::string no);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    /// The usual callback: runs `onYes` for a yes, and closes after either answer.
    void setConfirmAction(std::function<void()> onYes);

private:
    void onDismissed() override { answer(YesNoConfirmResult::No); }
    void answer(YesNoConfirmResult result);

    Callback callback_;
};

}  // namespace tresk
