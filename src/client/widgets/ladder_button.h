#pragma once

#include "bridge/prelude.h"
#include "engine/ui/widget.h"

namespace tresk {

/// Drives a screen's "ButtonVideoBonusReward", which asks for the video-reward ladder. While the ladder is on it takes
/// the place of the screen's video-for-gold button, and its gift box pulses once a step can be claimed.
/// The button holds "TextBMMesage", "ImageBox", "ImageGlow0" and "ImageGlow1", and starts hidden.
class LadderButton {
public:
    /// Both buttons are looked for under `root`, which must live as long as this does.
    LadderButton(Node& root, std::string_view videoButtonName);

    /// `availableAt` is when the next step can be claimed; negative for never.
    void onVideoRewardEnable(bool enabled, double availableAt);
    void changeLanguage();

private:
    Widget* button_;
    Node* videoButton_;
    Vec2 boxScale_;
};

}  // namespace tresk
