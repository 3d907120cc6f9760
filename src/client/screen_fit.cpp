/*
 * Derives scales and margins from the global screen ratio and safe-area switch; on wide screens
 * without a cut-out the nodes are left untouched.
 */
#include "client/screen_fit.h"

#include "core/globals.h"

namespace tresk {

constexpr float kSquarestRatio = 1.4f;
constexpr float kNarrowRatio = 1.6f;
constexpr float kCutOutWidth = 45;

bool isNarrowScreen() {
    return s_resolution_ratio <= kNarrowRatio;
}

float screenFitScale(float squarest, float narrow) {
    if (!isNarrowScreen()) return 1;
    return s_resolution_ratio <= kSquarestRatio ? squarest : narrow;
}

void fitToScreenRatio(Node& content, Size area) {
    if (!isNarrowScreen()) return;
    content.setPins({});
    // An area 860 wide at scale 0.86 gets a content width of 1000, which is drawn 860 wide again.
    content.setContentSize(area / screenFitScale());
    content.setScale(screenFitScale());
}

void insetForSafeArea(Node& node) {
    if (!s_enableSafeArea) return;
    Pins pins = node.getPins();
    // A side without a pin counts as 0 and becomes pinned at 45. Each call adds to the last, so a
    // second one would give 90.
    pins.x.start = pins.x.start.value_or(0) + kCutOutWidth;
    pins.x.end = pins.x.end.value_or(0) + kCutOutWidth;
    node.setPins(pins);
}

}  // namespace tresk
