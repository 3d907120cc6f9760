/*
 * Makes bots by drawing names, avatars and gold at random, and loads the strategy points by
 * category. A request for bots first loads whatever is missing, shuffles the text lists, then
 * builds each bot from their last entries and shuffles again. The order of those lists is
 * therefore shared state that every draw changes. Replacing one bot takes the same path with a
 * count of 1.
 */
#include "rules/svr_bot_helper.h"

#include <algorithm>
#include <limits>

#include "core/json.h"
#include "core/money.h"
#include "core/run_state.h"
#include "rules/shuffle.h"

namespace tresk::SvrBotHelper {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* kFallbackName = "Khách";
constexpr const char* kFallbackNickName = "Lạ";
constexpr const char* kFallbackAvatar = "BotAvatar/1.png";
constexpr int kAvatarTries = 5;

/// A bot's gold, in bets or in jackpot fees.
constexpr int kFewestBets = 200;
constexpr int kMostBets = 500;
constexpr int kFewestFees = 300;
constexpr int kMostFees = 1000;

// Loaded at first use.
Texts listName;
Texts listNickName;
Texts listAvatar;
BotStrategy mapBotStrategyData;
TRESK_RUN_STATE(RunState::Scope::Game, listName, listNickName, listAvatar, mapBotStrategyData);

/// A list that the data leaves empty is asked for again the next time.
void loadBotDataJson() {
    if (!listName.empty() && !listNickName.empty() && !listAvatar.empty()) return;
    const JsonValue data = JsonHelper::getRemoteDocument("function_list_bot_data", "list_bot_data.json");
    const auto fill = [&](Texts& list, std::string_view key) {
        // Lists that already have entries keep them and their order when another one has to be
        // reloaded.
        if (list.empty()) list = JsonHelper::toStrings(JsonHelper::getValue(data, key));
    };
    fill(listName, "list_name");
    fill(listNickName, "list_nick_name");
    fill(listAvatar, "list_avata");
}

std::string lastOf(const Texts& list, const char* fallback) {
    return list.empty() ? fallback : list.back();
}

double drawMoney(const GameMatchBundle& bundle) {
    // A bet of 100 gives 20,000 to 50,000 gold before unifying; a jackpot fee of 100 gives 30,000
    // to 100,000.
    return GameUtils::unifyMoneyValue(bundle.isJackpot
                                          ? bundle.jackpotFee * GameUtils::randomIntInRange(kFewestFees, kMostFees)
                                          : bundle.bet * GameUtils::randomIntInRange(kFewestBets, kMostBets));
}

std::string drawAvatar(const Texts& inUse) {
    std::string avatar;
    // The last draw stands even if it is in use, so a list shorter than the table cannot keep this
    // looping.
    for (int tries = 0; tries < kAvatarTries; ++tries) {
        shuffle(listAvatar);
        avatar = lastOf(listAvatar, kFallbackAvatar);
        if (std::ranges::find(inUse, avatar) == inUse.end()) break;
    }
    return avatar;
}

}  // namespace

std::vector<SvrBotData> getBotInfo(int count, const GameMatchBundle& bundle, Texts avatarsInUse) {
    loadBotDataJson();
    // The lists are shuffled in another order than in the loop below. All draws come from the same
    // random source, so reordering either would change the bots that a given seed produces.
    for (Texts* list : {&listName, &listAvatar, &listNickName}) shuffle(*list);
    getBotStrategyData();

    // A negative count gives no bots instead of converting to an enormous size.
    std::vector<SvrBotData> bots(std::max(count, 0));
    for (SvrBotData& bot : bots) {
        bot.name = lastOf(listName, kFallbackName) + " " + lastOf(listNickName, kFallbackNickName);
        bot.money = drawMoney(bundle);
        bot.avatar = drawAvatar(avatarsInUse);
        // Later bots of the same call must avoid this avatar as well.
        avatarsInUse.push_back(bot.avatar);
        for (Texts* list : {&listName, &listNickName, &listAvatar}) shuffle(*list);
    }
    return bots;
}

SvrBotData changeBot(const GameMatchBundle& bundle, Texts avatarsInUse) {
    return getBotInfo(1, bundle, std::move(avatarsInUse)).front();
}

const BotStrategy& getBotStrategyData() {
    if (!mapBotStrategyData.empty()) return mapBotStrategyData;
    const JsonValue rows = JsonHelper::getRemoteDocument("function_bot_strategy_data", "bot_strategy.json");
    for (const JsonValue& row : JsonHelper::elements(rows)) {
        const auto category = [&](std::string_view key) { return CardHand{JsonHelper::getInt(row, key, -1)}; };
        constexpr double kLimit = std::numeric_limits<float>::max();
        // The clamp has to come before the cast, because converting a double beyond the range of
        // float is undefined.
        const double point = std::clamp(JsonHelper::getDouble(row, "point", 0), -kLimit, kLimit);
        mapBotStrategyData.setPoint({category("bottom"), category("middle"), category("top")},
                                    static_cast<float>(point));
    }
    return mapBotStrategyData;
}

}  // namespace tresk::SvrBotHelper
