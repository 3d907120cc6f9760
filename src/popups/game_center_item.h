#pragma once

#include <functional>

#include "engine/ui/widget.h"
#include "popups/game_center_data.h"

namespace tresk {

/// One cell of the list of other games.
class GameCenterItem : public Ref {
public:
    using Callback = std::function<void(const GameCenterData&)>;

    /// The callback runs when the cell of an app that can be installed or opened is pressed.
    GameCenterItem(GameCenterData data, Callback callback) : data_(std::move(data)), callback_(std::move(callback)) {}

    void initLayout(RefPtr<Widget> layout);

private:
    void showStatus();

    RefPtr<Widget> layout_;
    GameCenterData data_;
    Callback callback_;
};

}  // namespace tresk
