/*
 * Builds the whole count in advance as one sequence of waits and text changes, then runs it on the
 * label under kMoneyActionTag, so that a new count can find and stop the old one.
 */
#include "client/my_actions_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/money.h"

namespace tresk::MyActionsManager {

void createActionMoneyChange(TextBMFont* label, float duration, int steps, double from, double to,
                             const std::string& prefix, const std::string& suffix) {
    const auto display = [&](const std::string& amount) {
        // Copies the finished text into the action, because prefix and suffix may be gone by the
        // time it runs.
        return call([label, shown = prefix + amount + suffix] { label->setText(shown); });
    };
    std::vector<Action> counting = {display(fmt::format("{:.0f}", from))};
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 50 in 5 steps gives 10, 20, 30, 40, 50. The clamp keeps rounding from passing
        // either end, counting up or down.
        const double amount = std::clamp(from + step * ((to - from) / steps), std::min(from, to), std::max(from, to));
        counting.push_back(delay(duration / static_cast<float>(steps)));
        counting.push_back(display(GameUtils::MoneyFormat(amount)));
    }
    // Ends on the exact amount, also when steps is 0 and the loop adds nothing.
    counting.push_back(display(GameUtils::MoneyFormat(to)));

    label->stopAction(kMoneyActionTag);
    label->run(sequence(std::move(counting)), kMoneyActionTag);
}

void createActionMoneyChange(TextBMFont* label, double from, double to) {
    createActionMoneyChange(label, 1, 100, from, to);
}

}  // namespace tresk::MyActionsManager
