/*
 * Plays matches with chosen deals and compares what the screen showed with what the server
 * recorded. A test's wish selects a forecast, play runs the match dealt from the matching seed,
 * and watch samples the show frame by frame into a Show. sitDown has to come first, since it
 * stores the seats, the bonus and the bet that the forecast and its check need. After each play
 * the tests examine the returned Show together with won and roundBanner, which the next play
 * overwrites.
 */
#include <map>

#include "core/money.h"
#include "core/transport.h"
#include "engine/ui/text.h"
#include "rules/game_rule_helper.h"
#include "server/services/svr_user_profile.h"
#include "table_view/card.h"
#include "table_view/slot_manager.h"
#include "tests/journeys/forecast.h"
#include "tests/support/journey.h"

namespace tresk {
namespace {

using namespace JsonHelper;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::string goldText(double gold) {
    return GameUtils::MoneyFormat(gold, "$");
}

// The sign stands apart from the amount, hence the absolute value: -500 becomes "- " followed by
// the text for 500. Zero would come out with a minus, so play skips this text when no gold moved.
std::string changeText(double gold) {
    return (gold > 0 ? "+ " : "- ") + goldText(std::abs(gold));
}

/// What a player who watched the show saw, each value once for every time that it appeared.
struct Show {
    std::vector<std::string> points;
    std::vector<std::string> gold;
    std::vector<std::string> moneyBoxes;
    /// By display position.
    std::array<std::vector<std::string>, kDisplayPositionCount> rows;
    // Names of the banner nodes, not texts, also by display position.
    std::array<std::vector<std::string>, kDisplayPositionCount> banners;
    // Time from the start of the watch to the last frame on which no gold text had appeared yet.
    // Without such a text it covers the whole show.
    double secondsToGold = 0;
};

class Results : public Journey {
protected:
    void sitDown(std::string_view room, CityType city) {
        launchToLobby();
        setGold(500'000'000'000);
        // Beginners are spared the bad deals.
        SvrUserProfile::addMatchCount(static_cast<int>(city), 10);
        flyTo(room);
        seats_ = SvrUserProfile::getNumberPlayer(static_cast<int>(city));
        // The bonus and the bet are taken from replies that arrive on the way to the table, so
        // both reads must come after flyTo.
        luckyBonus_ = static_cast<float>(getDouble(lastMessage(MessageID::TicketReply), "lucky_bonus", 0));
        bet = getDouble(lastMessage(MessageID::JoinReply), "bet", 0);
    }

    /// Plays the next match, with the first seed whose deal grants the wish, and checks the screen
    /// against the server's books.
    Show play(const std::string& name, const Wish& wish, bool speedUp = false) {
        // From the second match on, the previous results are still on screen. The history has to
        // go before the tap, because the waits below count messages and those of the last match
        // would end them at once.
        if (isShown("ButtonContinue")) {
            forgetHistory();
            tap("ButtonContinue");
        }
        waitUntil([&] { return countMessages(MessageID::BotsSeated) > 0; }, "the bots");
        const Forecast expected = seedFor(wish, seats_, luckyBonus_);

        if (speedUp) tap("ButtonSpeed");
        // Waits in steps of a second to take a picture of the start at each.
        for (int second = 0; countMessages(MessageID::Deal) == 0 && second < kPatience; ++second) {
            snapshot(fmt::format("{}-start-{}", name, second));
            wait(1);
        }
        snapshot(name + "-deal");
        // Left empty where no round banner is shown, so that the text of an earlier match does not
        // linger.
        roundBanner = isShown("LayoutStartRound") ? textOf("LayoutStartRound/Label") : "";
        // Read after the deal, so whatever was taken from or given to the player before it stays
        // out of won.
        const double goldBefore = storedGold();
        // A special hand is handed in by itself.
        if (getInt(lastMessage(MessageID::Deal), "special_combine", 0) == -1) {
            tap("ButtonAutoVask");
            tap("ButtonDone");
        }
        waitUntil([&] { return countMessages(MessageID::Results) > 0; }, "the results");
        const JsonValue results = lastMessage(MessageID::Results);
        won = getDouble(results, "money", 0) - goldBefore;
        // A loss takes no more than the player has.
        EXPECT_EQ(won, std::max(expected.winnings() * bet * expected.multiplier, -goldBefore))
            << "the forecast no longer follows the server";

        const Show show = watch(name, results);
        // Points are shown before bet and multiplier, and with a sign even for zero: 6 gives "+6"
        // and a draw "+0". At least one points text must have been seen, as back() needs an
        // element.
        EXPECT_EQ(show.points.back(), fmt::format("{:+}", expected.winnings()));
        if (won != 0) {
            EXPECT_EQ(show.gold.back(), changeText(won));
        }
        expectSeatsShowTheirGold(results);
        return show;
    }

    double bet = 0;
    double won = 0;
    std::string roundBanner;

private:
    Show watch(const std::string& name, const JsonValue& results) {
        Show show;
        const double start = wallClock();
        int frame = 0;
        int nextShot = 0;
        // Keyed by the address of the list being filled, so that one map remembers the text now
        // showing at each watched place.
        std::map<const void*, std::string> showing;
        const auto note = [&](std::vector<std::string>& seen, const std::string& now) {
            // The new text is stored even when it is empty, so a text that vanishes and returns is
            // noted twice, while one that stays is noted once: "", "A", "A", "", "A" leaves two
            // entries.
            if (std::exchange(showing[&seen], now) == now || now.empty()) return;
            seen.push_back(now);
            // Half a second after the change, when the new text has had time to settle. A further
            // change before then puts the picture off again.
            nextShot = frame + Driver::kFramesPerSecond / 2;
        };

        Node& table = *director().getRunningScene();
        Node& box = *table.find("ScoreBox0");
        Node& continueButton = *table.find("ButtonContinue");
        // A player left without gold is offered some in place of the next match.
        for (; !continueButton.isShown() && !isShown("ButtonGetGold"); ++frame) {
            if (wallClock() > start + 3 * kPatience) throw std::runtime_error("the show never ended");
            // Both labels are joined into one value for note; the hidden one adds nothing.
            note(show.points, shownText(box, "TextScoreWin") + shownText(box, "TextScoreLose"));
            note(show.gold, shownText(box, "TextMoney"));
            if (show.gold.empty()) show.secondsToGold = wallClock() - start;
            // The box need not exist, and its absence counts as an empty text.
            Node* moneyBox = table.findOptional("MoneyBox");
            note(show.moneyBoxes, moneyBox ? shownText(*moneyBox->find("Positive"), "TextMoney") : "");
            for (int position = 0; position < kDisplayPositionCount; ++position) {
                Node& hand = *table.find(fmt::format("Hand{}", position));
                note(show.rows[position], shownText(hand, "TextCategory"));
                note(show.banners[position], bannerOf(hand));
            }
            // Frames are counted rather than seconds, so this holds on exactly one pass.
            if (frame == 2 * Driver::kFramesPerSecond) expectBotsShowTheirCards(results);
            if (frame == nextShot) {
                snapshot(fmt::format("{}-{:04}", name, frame));
                // While nothing changes, pictures follow every second and a half. At 60 frames a
                // second, a change at frame 120 gives pictures at frames 150, 240 and 330.
                nextShot += 3 * Driver::kFramesPerSecond / 2;
            }
            // Advancing comes last, so the state before the first frame is sampled too.
            game().frame();
        }
        return show;
    }

    static std::string shownText(Node& parent, std::string_view name) {
        const Text& label = *parent.find<Text>(name);
        return label.isShown() ? label.getText() : "";
    }

    static std::string bannerOf(const Node& hand) {
        // The first name found is returned, so the order decides if a hand holds several.
        for (const char* name : {"thang3", "thua3", "thangtrang", "6doi", "3sanh", "3thung", "sanhrong"}) {
            if (hand.findOptional(name)) return name;
        }
        return "";
    }

    static void expectBotsShowTheirCards(const JsonValue& results) {
        int seat = 0;
        for (const JsonValue& bot : getArray(results, "list_bot_data")) {
            // The list holds bots only and seat 0 is the player, so the first bot gets seat 1. The
            // hand nodes are numbered by display position, hence the conversion.
            const std::string hand = fmt::format("Hand{}", SlotManager::getSlotOrderIdx(++seat));
            // The map's order puts the cards in reading order: row by row with the smallest y
            // first, and by x within a row. Rounding y keeps a row together: cards at (40, 100.2)
            // and (20, 99.8) both count as y 100 and come out with x 20 before x 40.
            std::map<std::pair<float, float>, int> byPlace;
            for (const RefPtr<Node>& child : director().getRunningScene()->find(hand)->getChildren()) {
                const auto* card = dynamic_cast<const Card*>(child.get());
                // A card that is still face down is left out, which makes the comparison below
                // fail.
                if (!card || !card->isShown() || !card->isFaceUp()) continue;
                byPlace[{std::round(card->getPosition().y), card->getPosition().x}] = card->getCardIndex();
            }
            CardList shown;
            for (const auto& [place, id] : byPlace) shown.push_back(id);
            EXPECT_EQ(shown, toInts(getValue(bot, "hand_cards"))) << hand;
        }
    }

    // Builds the expected gold in seat order, the player first and then the bots as the results
    // list them, and compares it with the seat widgets by way of their display positions.
    void expectSeatsShowTheirGold(const JsonValue& results) {
        std::vector<double> gold{storedGold()};
        for (const JsonValue& bot : getArray(results, "list_bot_data")) gold.push_back(getDouble(bot, "money", 0));
        // A claimed jackpot is not in the winner's amount from the results, so the claim's newer
        // amount replaces it. The at() call throws for a seat outside the table instead of writing
        // past the end.
        if (countMessages(MessageID::JackpotClaimed) > 0) {
            const JsonValue claim = lastMessage(MessageID::JackpotClaimed);
            const JsonValue& winner = getArray(claim, "players").front();
            gold.at(getInt(winner, "slot_index", kNoSeat)) = getDouble(winner, "money", 0);
        }

        wait(1.5);
        for (int seat = 0; seat < seats_; ++seat) {
            Node& widget = waitFor(fmt::format("Seat{}", SlotManager::getSlotOrderIdx(seat)));
            EXPECT_EQ(shownText(widget, "TextMoney"), goldText(gold.at(seat))) << "seat " << seat;
        }
    }

    int seats_ = 0;
    float luckyBonus_ = 0;
};

// Repeats the whole list, not each name: two times over, a, b, c becomes a, b, c, a, b, c.
std::vector<std::string> namesOf(const JsonValue& categories, int times = 1) {
    std::vector<std::string> names;
    for (int time = 0; time < times; ++time) {
        for (const int category : toInts(categories)) {
            names.push_back(GameRuleHelper::getCardHandAsString(GameRuleHelper::convertToCardHand(category)));
        }
    }
    return names;
}

// Accepts only matches whose show consists of ordinary rows, without anything that would add steps
// to it. The winnings must not be zero because secondsToGold needs a gold text to appear.
bool isPlain(const Forecast& match) {
    return match.multiplier == 1 && !match.hasSpecial() && !match.outcome.allWinSeat && match.winnings() != 0;
}

class ResultsAtEachSpeed : public Results, public testing::WithParamInterface<int> {};

TEST_P(ResultsAtEachSpeed, EveryRowIsNamedAndCounted) {
    const int seats = GetParam();
    sitDown(fmt::format("PanelRoom{}", seats), seats == 2 ? CityType::TwoPlayers : CityType::FourPlayers);

    std::vector<double> seconds;
    // The button is tapped once before the second match and once more before the third; the speed
    // carries over between matches, so the two taps lead from normal by way of fast to fastest.
    for (const std::string speed : {"normal", "fast", "fastest"}) {
        SCOPED_TRACE(speed);
        const Show show = play(fmt::format("{}-{}", speed, seats), isPlain, speed != "normal");
        seconds.push_back(show.secondsToGold);

        const JsonValue results = lastMessage(MessageID::Results);
        // The player's rows are shown against each opponent in turn, so with four seats the list
        // of names comes three times. A bot's rows are named only once, in its match against the
        // player.
        EXPECT_EQ(show.rows[kMainPosition], namesOf(getArray(results, "hand_player")[1], seats - 1));
        int seat = 0;
        for (const JsonValue& bot : getArray(results, "list_bot_data")) {
            EXPECT_EQ(show.rows[SlotManager::getSlotOrderIdx(++seat)], namesOf(getValue(bot, "list_combine")));
        }
    }

    // The three matches have the same cards, and a row takes 2.2 times the speed rate.
    const double rows = kRowCount * (seats - 1);
    // Subtracting two matches cancels whatever takes equally long at both speeds. Per row, 2.2 *
    // 0.3 leaves 0.66 seconds here and 2.2 * 0.07 leaves 0.154 below; four seats have three times
    // the rows of two.
    EXPECT_NEAR(seconds[0] - seconds[1], rows * 2.2 * (0.5 - 0.2), 0.2);
    EXPECT_NEAR(seconds[1] - seconds[2], rows * 2.2 * (0.2 - 0.13), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Seats, ResultsAtEachSpeed, testing::Values(2, 4), testing::PrintToStringParamName());

TEST_F(Results, ASpecialHandIsScoredAsAWhole) {
    const auto holdsSixPairs = [](int seat) {
        // The seat is captured by value, since the wish outlives the call that makes it.
        return [seat](const Forecast& match) {
            return match.outcome.seats[seat].hand.front().front() == toInt(CardHand::SixPairs);
        };
    };
    sitDown("PanelRoom4", CityType::FourPlayers);
    Show show = play("special-player", holdsSixPairs(kPlayerSeat));
    EXPECT_THAT(show.banners[kMainPosition], ElementsAre("6doi"));
    // A special hand of the player's leaves no row to compare with anyone, so no hand on the table
    // gets a category.
    EXPECT_THAT(show.rows, testing::Each(IsEmpty()));

    show = play("special-bot", holdsSixPairs(1));
    // At a table of four, seat 1 is shown at display position 2.
    EXPECT_THAT(show.banners[2], ElementsAre("6doi"));
    EXPECT_THAT(show.rows[2], IsEmpty());
}

TEST_F(Results, EachSpecialHandHasItsPicture) {
    sitDown("PanelRoom2", CityType::TwoPlayers);
    for (const auto& [special, picture] : {std::pair{CardHand::ThreeStraight, "3sanh"},
                                           {CardHand::ThreeFlush, "3thung"},
                                           {CardHand::DragonStraight, "sanhrong"}}) {
        // The node name of the banner also serves as the name of the match and its pictures.
        const Show show = play(picture, [special](const Forecast& match) {
            return match.outcome.seats[kPlayerSeat].hand.front().front() == toInt(special);
        });
        EXPECT_THAT(show.banners[kMainPosition], ElementsAre(picture));
    }
}

TEST_F(Results, ASweepDoublesWhatTheSweeperWins) {
    sitDown("PanelRoom4", CityType::FourPlayers);
    Show show = play("sweep-player", [](const Forecast& match) { return match.outcome.allWinSeat == kPlayerSeat; });
    // One banner for each of the three beaten opponents, then one for the sweep.
    EXPECT_THAT(show.banners[kMainPosition], ElementsAre("thang3", "thang3", "thang3", "thangtrang"));
    EXPECT_THAT(show.banners[1], ElementsAre("thua3"));

    show = play("sweep-bot", [](const Forecast& match) { return match.outcome.allWinSeat == 2; });
    // Seat 2 is shown at position 1. A sweeping bot gets a single win banner, for its match
    // against the player, before that of the sweep.
    EXPECT_THAT(show.banners[1], ElementsAre("thang3", "thangtrang"));
    EXPECT_THAT(show.banners[kMainPosition], Contains("thua3"));
}

TEST_F(Results, AMultiplierShowsTheGoldReallyWonOrLost) {
    sitDown("PanelRoom2", CityType::TwoPlayers);
    Show show = play("lucky-win", [](const Forecast& match) { return match.multiplier == 3 && match.winnings() > 0; });
    // A win is shown plain first and multiplied after: with 900 won at a multiplier of 3, the
    // texts are for 300 and 900. A loss, below, appears once with its final amount.
    EXPECT_THAT(show.gold, ElementsAre(changeText(won / 3), changeText(won)));

    show = play("lucky-loss", [](const Forecast& match) { return match.multiplier == 2 && match.winnings() < 0; });
    EXPECT_THAT(show.gold, ElementsAre(changeText(won)));
}

class BrokeAtEachMultiplier : public Results, public testing::WithParamInterface<int> {};

TEST_P(BrokeAtEachMultiplier, ALossShowsOnlyTheGoldThePlayerHad) {
    const int multiplier = GetParam();
    sitDown("PanelRoom2", CityType::TwoPlayers);
    // Must follow sitDown, which learns the bet. The player then holds exactly one bet, and the
    // wish asks for a loss of more than one: winnings of -2 at a multiplier of 1, or -1 at 2,
    // would both cost two bets.
    setGold(bet);
    const Show show = play(fmt::format("broke-x{}", multiplier), [multiplier](const Forecast& match) {
        return match.multiplier == static_cast<float>(multiplier) && match.winnings() * multiplier < -1;
    });
    EXPECT_EQ(won, -bet);
    EXPECT_THAT(show.gold, ElementsAre(changeText(-bet)));
}

INSTANTIATE_TEST_SUITE_P(Multipliers, BrokeAtEachMultiplier, testing::Values(1, 2), testing::PrintToStringParamName());

TEST_F(Results, ADrawMovesNoGold) {
    sitDown("PanelRoom4", CityType::FourPlayers);
    EXPECT_THAT(play("draw", [](const Forecast& match) { return match.winnings() == 0; }).gold, IsEmpty());
}

TEST_F(Results, AJackpotGoesToTheFirstSeatToTopTwoRoundsInARow) {
    sitDown("PanelRoomJackpot", CityType::Jackpot);
    tap("ButtonOk");

    // Round shown, seat that tops it and the crowns that seat has afterwards. Seat 1 loses its
    // single crown when the player tops round 2; the player's second crown in round 3 pays the pot
    // and the count returns to round 1, where seat 3 begins a streak of its own.
    const struct {
        int round;
        int topSeat;
        int crowns;
    } rounds[] = {{1, 1, 1}, {2, kPlayerSeat, 1}, {3, kPlayerSeat, 2}, {1, 3, 1}, {2, 3, 2}};
    int played = 0;
    for (const auto& [round, topSeat, crowns] : rounds) {
        SCOPED_TRACE(++played);
        const Show show = play(fmt::format("jackpot-{}", played), [topSeat](const Forecast& match) {
            // Comparing with a list of one seat rules out rounds in which several share the top.
            return match.outcome.topSeats == std::vector{topSeat};
        });

        EXPECT_EQ(roundBanner, text(round == 1 ? TextId::JackpotFirstRound : TextId::JackpotRound, round));
        // In a paying round the message still carries the amount paid, while the table's own label
        // is already back at zero.
        const double pot = getDouble(lastMessage(MessageID::JackpotState), "round_jackpot", 0);
        const bool paid = crowns == 2;
        EXPECT_THAT(show.moneyBoxes, ElementsAreArray(std::vector(paid ? 1 : 0, GameUtils::MoneyFormat(pot, "+"))));
        EXPECT_EQ(textOf("TextJackpotMoney"), goldText(paid ? 0 : pot));
        // A payment ends the streak, so the first crown goes dark again; otherwise one crown stays
        // lit.
        EXPECT_EQ(isShown("Rank1/Active"), !paid);
        EXPECT_FALSE(isShown("Rank2/Active"));
    }
}

TEST_F(Results, ASeatThatChangesHandsLeavesItsStreakBehind) {
    sitDown("PanelRoomJackpot", CityType::Jackpot);
    tap("ButtonOk");
    constexpr int kHolder = 1;
    play("holder", [](const Forecast& match) { return match.outcome.topSeats == std::vector{kHolder}; });
    // The seat widget and the table's crown layout show the streak separately, so both are checked
    // before and after the change.
    const std::string seat = fmt::format("Seat{}/Root/", SlotManager::getSlotOrderIdx(kHolder));
    ASSERT_TRUE(isShown(seat + "Rank1"));
    ASSERT_TRUE(isShown("LayoutCrown/Rank1/Active"));

    // The holder has gone broke, and a newcomer takes the seat.
    const JsonObject newcomer = JsonObject().add("index", kHolder - 1).add("name", "Newcomer").add("money", 1e9);
    // The index counts bots from 0 while seat 0 is the player, so the holder's seat 1 is index 0.
    // The message replaces that one bot.
    ServerManager::sendMessage(Message(MessageID::BotsSeated).add("list_bot", std::vector{newcomer}));
    wait(0.1);
    EXPECT_EQ(textOf(seat + "LayoutInfo/TextUsername"), "Newcomer");
    EXPECT_FALSE(isShown(seat + "Rank1"));
    EXPECT_FALSE(isShown("LayoutCrown/Rank1/Active"));
    EXPECT_TRUE(isShown("LayoutStreak/LayoutAvatar/BorderEmpty"));
}

}  // namespace
}  // namespace tresk
