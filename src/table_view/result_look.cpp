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
    return sequence(rotateTo(0.1f, 5), rotateTo(0.15f, -5), rotateTo(0.1f, 0), easeQuinticOut(scaleTo(0.4f, scale)),
                    easeQuinticOut(scaleTo(0.4f, 0)), hide());
}

}  // namespace tresk::ResultLook
