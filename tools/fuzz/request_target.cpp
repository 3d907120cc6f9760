// Client requests in any order and with any members: to the bare server, from the lobby and from a table.

#include <numeric>

#include "core/transport.h"
#include "tools/fuzz/mutations.h"
#include "tools/fuzz/save.h"
#include "tools/fuzz/tour.h"

namespace tresk::fuzz {
namespace {

// Upper bounds for the draws in chooseId. They have to follow the enum when messages are added
// behind them.
constexpr int kLastMessageId = static_cast<int>(MessageID::JackpotShortOfGold);
constexpr int kLastServerMessageId = static_cast<int>(MessageID::LocalNotificationReply);

/// The members of every request. A receiver ignores those of the others.
JsonObject goodMembers(Dice& dice) {
    std::vector<int> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    while (cards.size() > 13) cards.erase(cards.begin() + static_cast<int>(dice.below(cards.size())));
    // The 13 cards left are distinct and ascending; the swap brings one of them to the front,
    // perhaps the one already there.
    std::swap(cards[dice.below(cards.size())], cards.front());
    return JsonObject()
        .add("version_code", 1)
        .add("where", dice.oneOf({"lobby", "ingame"}))
        .add("city_id", dice.between(1, 4))
        .add("table_id", dice.oneOf({1, 1, 2, 3, 9}))
        .add("bet", dice.oneOf({20.0, 1'000.0, 500'000.0, 1'000'000.0}))
        .add("name", "Lan")
        .add("img_path", "BotAvatar/1.png")
        .add("rating_open_at", dice.between(1, 2))
        .add("rating_star", dice.between(1, 5))
        .add("mailbox_type", dice.oneOf({"reward", "read"}))
        .add("mailbox_id", dice.oneOf({"sample_gift", "sample_notice"}))
        .add("is_skip_waiting_phase", dice.oneIn(2))
        .add("hand_cards", cards);
}

/// The requests of a match get more than their share, since each needs others before it.
MessageID chooseId(Dice& dice) {
    using enum MessageID;
    // The draws are made in turn, so each share is of what the earlier ones left: about 5% range
    // over the whole enum and one id beyond each end, 3% quit, 6% join, 29% belong to a match, and
    // the rest are spread from 0 to kLastServerMessageId.
    if (dice.oneIn(20)) return static_cast<MessageID>(dice.between(-1, kLastMessageId + 1));
    if (dice.oneIn(30)) return QuitRequest;
    if (dice.oneIn(15)) return JoinRequest;
    if (dice.oneIn(3)) return dice.oneOf({SendCardsRequest, SendCardsRequest, ReadyRequest, StartGameRequest});
    return static_cast<MessageID>(dice.between(0, kLastServerMessageId));
}

void sendRequest(Case& thisCase) {
    Dice& dice = thisCase.dice;
    std::string members = goodMembers(dice).toString();
    if (!dice.oneIn(3)) members = mutateJson(dice, members);
    JsonObject request(JsonHelper::parseStringToJson(members));
    // The id is added after the members are spoiled, so it usually stays intact; one request in
    // twenty is then spoiled as a whole, id included.
    std::string text = request.add("message_id", chooseId(dice)).toString();
    if (dice.oneIn(20)) text = mutateJson(dice, text);
    // Noted before it is sent, so the request that brings a case down is on record.
    thisCase.note("request", text);
    ClientManager::sendMessage(JsonHelper::parseStringToJson(text));
}

}  // namespace

Target makeRequestTarget() {
    return [saves = playSaves()](Case& thisCase) {
        Dice& dice = thisCase.dice;
        DriverOptions options = chooseOptions(thisCase);
        if (!dice.oneIn(4)) dice.oneOf(saves).writeTo(options.desktop.dataDir);
        options.serverOnly = dice.oneIn(2);
        {
            // The block ends this tour before the next one starts on the same folder.
            Tour tour(options, dice);
            // With the bare server there is no lobby to walk to, so the requests start at once.
            if (!options.serverOnly && tour.reachLobby() && !dice.oneIn(3)) tour.reachTable();
            for (int count = dice.between(20, 200); count > 0; --count) {
                sendRequest(thisCase);
                // A wait of 0.0 returns at once, so requests can follow each other without the
                // game running in between.
                tour.wait(dice.oneOf({0.0, 0.0, 0.0, 0.02, 0.02, 0.1, 0.5, 3.0}));
                if (dice.oneIn(10)) tour.poke();
                // A jump of 1e5 seconds is more than a day, which has 86'400.
                if (dice.oneIn(50)) tour.game().moveClock(dice.oneOf({-1e5, 1e3, 1e5}));
            }
        }
        // The restart needs the client again, since it has to get to the lobby with the save that
        // the requests left behind.
        options.serverOnly = false;
        Tour(options, dice).reachLobby();
    };
}

}  // namespace tresk::fuzz
