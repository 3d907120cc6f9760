#pragma once

#include <string>
#include <vector>

#include "rules/bot_strategy.h"
#include "rules/match_records.h"

/// Gives bots a name, a face, a purse and a strategy. The data is read on first use and then kept.
namespace tresk::SvrBotHelper {

/// New bots, whose avatars differ from each other and from those in use as far as a few tries can manage.
std::vector<SvrBotData> getBotInfo(int count, const GameMatchBundle& bundle, std::vector<std::string> avatarsInUse);

/// One new bot, to take the seat of one that is broke.
SvrBotData changeBot(const GameMatchBundle& bundle, std::vector<std::string> avatarsInUse);

const BotStrategy& getBotStrategyData();

}  // namespace tresk::SvrBotHelper
