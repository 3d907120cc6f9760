#pragma once

#include <functional>

#include "client/interface_popup_board.h"

namespace tresk {

/// Thanks the player for a rating.
class RatingPopupThank : public InterfacePopupBoard {
public:
    /// A finished review in the store counts as a high rating.
    enum class Type { Low = 0, High = 1 };

    /// Makes one through the factory and attaches it to `parent`.
    static void showOn(Node* parent, Type type);

    bool init() override;

    void setType(Type type);
    /// Runs on OK, but not when the popup is dismissed in another way.
    void setCallbackOK(std::function<void()> callback) { callbackOK_ = std::move(callback); }

private:
    void onOKButtonClick();

    std::function<void()> callbackOK_;
};

}  // namespace tresk
