#include "table_view/result_look.h"

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace tresk::ResultLook {

RefPtr<Text> createBonusLabel(float rate) {
    constexpr Color kBonusColor{255, 195, 81};
    RefPtr<Text> label = create<Text>(kFont, fmt::format("x{:.0f}", rate));
    label->setName("TextBonusRate");
    label->setColor(kBonusColor);
    return label;
}

Action sinkIntoSeat(float scale) {
    constexpr float kTiltDegrees = 5;
    constexpr float kTiltSeconds = 0.1f;
    constexpr float kCrossTiltSeconds = 0.15f;
    constexpr float kSwellSeconds = 0.4f;
    return sequence(rotateTo(kTiltSeconds, kTiltDegrees), rotateTo(kCrossTiltSeconds, -kTiltDegrees),
                    rotateTo(kTiltSeconds, 0), easeQuinticOut(scaleTo(kSwellSeconds, scale)),
                    easeQuinticOut(scaleTo(kSwellSeconds, 0)), hide());
}

}  // namespace tresk::ResultLook
