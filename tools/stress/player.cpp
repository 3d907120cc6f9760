#include "tools/stress/player.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "client/interface_popup_board.h"
#include "client/user_data.h"
#include "core/money.h"
#include "engine/director.h"
#include "engine/ui/text.h"
#include "popups/reward_popup.h"
#include "server/services/svr_user_profile.h"

namespace tresk::stress::player {
namespace {

constexpr double kStepSeconds = 0.25;
/// Twice the longest match: fees, the deal, the bots' thinking, a sweep at the slowest speed and a pot's pay-out.
constexpr double kPatience = 180;
/// Longer than a balance takes to begin counting, so that a passing likeness is not taken for rest.
constexpr int kStepsAtRest = 5;

void stepTowardsLobby(Device& device) {
    Driver& game = device.game();
    // At a table the only question is whether to leave it; in the lobby, one is whether to leave the game.
    const bool atTable = device.isIn(SceneID::Table) && !game.findVisible("ButtonExit");
    const bool tapped = tapFirstOf(game, {"DemoClose", atTable ? "ButtonYes" : "ButtonNo", "ButtonQuit", "ButtonOk",
                                          "ButtonOK", "ButtonReceive", "ButtonGetGold", "ButtonOpen", "ButtonClose",
                                          "ButtonLater", "ButtonCloseState", "ButtonDone", "ButtonAutoVask"});
    if (!tapped && showsPopup(game)) game.press(Key::Back);
}

/// What the label reads when it shows the player's balance; nothing for any other label. The profile board is not
/// among them: it keeps the figures that it opened with.
std::optional<std::string> balanceText(const Text& label, double gold) {
    const std::string& name = label.getName();
    if (name == "TextBMMoneyUser") return GameUtils::MoneyFormat(gold);
    const bool isOwnSeat = name == "TextMoney" && Driver::pathOf(label).find("Seat0/") != std::string::npos;
    if (isOwnSeat) return GameUtils::MoneyFormat(gold, "$");
    return std::nullopt;
}

/// Empty when all is well.
std::string findWrongBalance(const Driver& game) {
    const double gold = SvrUserProfile::getMoney();
    for (const Node* node : game.getVisibleNodes()) {
        const auto* label = dynamic_cast<const Text*>(node);
        const std::optional<std::string> wanted = label ? balanceText(*label, gold) : std::nullopt;
        if (wanted && label->getText() != *wanted) {
            return fmt::format("{} reads {}, not {}", Driver::pathOf(*label), label->getText(), *wanted);
        }
    }
    const double known = UserData::getInstance().getMoney();
    return known == gold ? "" : fmt::format("the client has {:.0f}, not {:.0f}", known, gold);
}

/// The server pays a reward before its popup opens, and the screen shows it only once the player has taken it.
bool isRewardWaiting(const Driver& game) {
    return game.findVisible("ButtonReceive") || game.findVisible("PanelLotteryAnim") ||
           std::ranges::any_of(game.getVisibleNodes(), [](Node* node) { return dynamic_cast<RewardPopup*>(node); });
}

}  // namespace

bool showsPopup(const Driver& game) {
    return std::ranges::any_of(game.getVisibleNodes(), [](Node* node) {
        return node->areKeysEnabled() && dynamic_cast<InterfacePopupBoard*>(node);
    });
}

bool tapFirstOf(Driver& game, Names names) {
    std::vector<Node*> nodes = game.getVisibleNodes();
    std::erase_if(nodes, [](const Node* node) { return !node->isTouchEnabled(); });
    for (const std::string_view name : names) {
        for (const Node* node : std::views::reverse(nodes)) {
            if (node->getName() != name || !Driver::isTouchable(*node)) continue;
            game.tap(node->getWorldBounds().center());
            return true;
        }
    }
    return false;
}

void persist(Driver& game, std::string_view goal, const std::function<bool()>& isMet,
             const std::function<void()>& step) {
    for (const double deadline = wallClock() + kPatience; !isMet(); game.wait(kStepSeconds)) {
        if (wallClock() <= deadline) {
            step();
            continue;
        }
        std::string report = fmt::format("{} s were not enough {}. These can be touched:", kPatience, goal);
        for (const Node* node : game.getVisibleNodes()) {
            if (Driver::isTouchable(*node)) report += " [" + Driver::pathOf(*node) + "]";
        }
        throw Fault(report);
    }
}

void reachLobby(Device& device) {
    Driver& game = device.game();
    int stepsAtRest = 0;
    const auto hasArrived = [&] {
        const bool free = device.isIn(SceneID::Lobby) && game.findTouchable("ButtonSetting") && !showsPopup(game);
        stepsAtRest = free ? stepsAtRest + 1 : 0;
        return stepsAtRest > kStepsAtRest;
    };
    persist(game, "to reach the lobby", hasArrived, [&] { stepTowardsLobby(device); });
}

void checkGold(Device& device) {
    Driver& game = device.game();
    int stepsAtRest = 0;
    const auto hasSettled = [&] {
        stepsAtRest = !device.isIn(SceneID::Splash) && findWrongBalance(game).empty() ? stepsAtRest + 1 : 0;
        return stepsAtRest > kStepsAtRest;
    };
    const auto takeRewards = [&] {
        if (!isRewardWaiting(game) || tapFirstOf(game, {"ButtonGetGold", "ButtonReceive", "ButtonOpen"})) return;
        // Something lies over the reward, or it is still appearing.
        if (!tapFirstOf(game, {"DemoClose", "ButtonNo", "ButtonOk", "ButtonOK", "ButtonClose", "ButtonLater"})) {
            if (showsPopup(game)) game.press(Key::Back);
        }
    };
    try {
        persist(game, "for the gold to settle", hasSettled, takeRewards);
    } catch (const Fault& fault) {
        throw Fault(fmt::format("{}; {}", findWrongBalance(game), fault.what()));
    }
}

}  // namespace tresk::stress::player
