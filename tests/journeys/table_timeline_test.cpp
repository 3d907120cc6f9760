/*
 * Records what the table sends, reports and plays, and compares it with a written timeline.
 * beginMatch() sits down, clears the earlier history, records up to the seating of the bots and
 * seeds the match that the test wishes for. From there recordUntil() gathers moments in seen_, and
 * expect() compares them and empties the list, so each check starts where the last one ended.
 * Names must match exactly, times within 0.06 seconds.
 */
#include "client/sound_manager.h"
#include "engine/audio/audio_device.h"
#include "server/services/svr_user_profile.h"
#include "tests/journeys/forecast.h"
#include "tests/journeys/table_visit.h"

namespace tresk {
namespace {

using testing::_;
using testing::ElementsAre;
using Msg = MessageID;
using Sound = SoundEvent;

/// A message, a sound, or a report to the analytics or the leaderboards.
struct Event {
    // The constructors are implicit, so that a timeline can mix message ids, sounds and Java
    // method names in one braced list.
    Event(MessageID id) : name(fmt::format("message {}", static_cast<int>(id))) {}
    // The speaker reports the files it has played, so a sound goes by its file name here to
    // compare equal.
    Event(SoundEvent sound) : name(SoundManager::getMaps().at(sound)) {}
    Event(const char* javaMethod) : name(javaMethod) {}

    std::string name;
};

/// What happens in one frame: its messages, then its reports, then its sounds.
struct Moment {
    double seconds;
    std::vector<Event> events;
};

using Timeline = std::vector<Moment>;

/// All that the table sends, reports and plays in a match, in order and on time.
class TableTimeline : public TableVisit {
protected:
    /// Stops in the frame that seats the bots.
    void beginMatch(CityType city, const Wish& wish) {
        // Replaces the 3 that the base class stored, and has to come before sitDown() launches the
        // game.
        editSavedState([](KeyValueStore& saved) { saved.setInt("gamespeed", 0); });
        sitDown(city);
        // Beginners are spared the bad deals.
        SvrUserProfile::addMatchCount(static_cast<int>(city), 10);
        if (city == CityType::Jackpot) waitFor("ButtonOk");
        wait(0.3);
        forgetHistory();
        // The result is dropped on purpose: taking the effects removes the sounds from before the
        // match, which the first record() would otherwise pick up.
        game().getSpeaker().takePlayedEffects();
        // Tapped after the clearing, so that its click and the StartGameRequest belong to the
        // recorded timeline.
        if (city == CityType::Jackpot) tap("ButtonOk");
        recordUntil(Msg::BotsSeated);
        // Comes after the seating and before the deal, so that the seed decides the cards of this
        // match.
        seedFor(wish, SvrUserProfile::getNumberPlayer(static_cast<int>(city)), 0);
    }

    void recordUntil(const Event& last) {
        // Each poll records first and then searches the newest moment alone. If that moment
        // already holds the event, the wait ends at once; an event in an older moment does not
        // count.
        const auto hasCome = [&] {
            record();
            return !seen_.empty() && std::ranges::count(seen_.back().events, last.name, &Event::name) > 0;
        };
        waitUntil(hasCome, last.name, kMatchPatience);
    }

    /// Checks what was recorded since the last check; time counts from the first of it.
    void expect(const Timeline& expected) {
        record();
        // Emptied before the comparison, so that a failed check does not leave its moments to the
        // next one.
        const Timeline seen = std::exchange(seen_, {});
        // A mismatch returns from here, so the loop below can index both lists with one counter.
        // Two empty lists are equal, and the loop then never calls front().
        ASSERT_EQ(namesOf(seen), namesOf(expected));
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_NEAR(seen[i].seconds - seen.front().seconds, expected[i].seconds, 0.06) << namesOf(seen)[i];
        }
    }

    /// Drops what was recorded before the latest frame.
    void skipAhead() { seen_.erase(seen_.begin(), seen_.end() - 1); }

    // Holds the arguments of the latest call to each method: a second call replaces the first.
    // expect() does not clear it, so arguments can be checked after the timeline.
    std::map<std::string, std::vector<JavaValue>> reported;

private:
    void record() {
        Moment now{wallClock(), {}};
        for (const std::string& message : game().takeMessages()) {
            now.events.push_back(
                MessageID{JsonHelper::getInt(JsonHelper::parseStringToJson(message), "message_id", 0)});
        }
        for (const JavaCall& call : game().takeJavaCalls()) {
            // Other Java calls are skipped, but they have been taken from the queue and will not
            // turn up later.
            if (!call.method.starts_with("log") && !call.method.starts_with("submit")) continue;
            now.events.push_back(call.method.c_str());
            reported[call.method] = call.args;
        }
        for (const std::string& file : game().getSpeaker().takePlayedEffects()) now.events.push_back(file.c_str());
        // A frame without events leaves no moment, so a timeline lists just the frames in which
        // something happened.
        if (!now.events.empty()) seen_.push_back(std::move(now));
    }

    static std::vector<std::string> namesOf(const Timeline& timeline) {
        std::vector<std::string> lines;
        for (const Moment& moment : timeline) {
            std::string& line = lines.emplace_back();
            for (const Event& event : moment.events) line += event.name + "; ";
        }
        return lines;
    }

    Timeline seen_;
};

TEST_F(TableTimeline, AMatchWonOnEveryRow) {
    beginMatch(CityType::TwoPlayers, [](const Forecast& match) {
        return match.multiplier == 1 && match.outcome.seats[1].playerScores == std::vector{1, 1, 1, 2};
    });
    recordUntil(Msg::ReadyRequest);
    // Two moments at 0 are two separate frames, so close together that both fall within the
    // tolerance.
    Timeline deal{{0, {Msg::StartGameRequest, Msg::BotsSeated, Msg::BotsSeated, Sound::SeatJoin}},
                  {0, {Msg::BonusMultiplier, Msg::Deal, "logStartMatch", "logNetwork"}}};
    // The cards sound at 0.04, 0.12, 0.20 and so on. The ready request follows at 1.04 + 0.3 +
    // 0.75 = 2.09 seconds.
    for (int card = 0; card < kHandSize; ++card) deal.push_back({0.04 + 0.08 * card, {Sound::DealCard}});
    deal.push_back({1.04 + 0.3 + 0.75, {Msg::ReadyRequest}});
    expect(deal);
    // The fifth value equals the bet as a share of the gold: 1000 / 20,000,000 = 0.00005.
    EXPECT_THAT(reported["logStartMatch"],
                ElementsAre(JavaValue("1"), JavaValue("1"), JavaValue(kGold), JavaValue(kBet), JavaValue(0.00005f),
                            JavaValue(0.5f), JavaValue(1)));

    tap("ButtonAutoVask");
    std::vector<Event> arranging{"logClickAutoVask"};
    // One tap places the whole hand, so the slot sounds of all its cards fall in a single frame,
    // ahead of the click.
    arranging.insert(arranging.end(), kHandSize, Sound::CardToSlot);
    arranging.push_back(Sound::ButtonClick);
    expect({{0, arranging}});
    tap("ButtonDone");
    expect({{0, {Msg::SendCardsRequest, Sound::CardsDown, Sound::ButtonClick}}});

    recordUntil(Msg::UserProfileReply);
    // Times count from the frame in which the bot is done. The rows follow one another every 1.2
    // seconds: revealed at 3, 4.2 and 5.4, won at 3.7, 4.9 and 6.1.
    expect({
        {0,
         {Msg::BotDone, Msg::Results, "logWinResult", "logUserProperties", "submitLeaderBoardMoney",
          "submitLeaderBoardLevel", Sound::SeatDone}},
        {1, {Sound::CardsDown}},
        {3, {Sound::RowReveal, Sound::RowReveal}},
        {3.7, {Sound::Row1Won}},
        {4.2, {Sound::RowReveal, Sound::RowReveal}},
        {4.9, {Sound::Row2Won}},
        {5.4, {Sound::RowReveal, Sound::RowReveal}},
        {6.1, {Sound::Row3Won}},
        {7.6, {Sound::ResultBanner}},
        {9.15, {Sound::Row1Won}},
        {10.65, {Sound::GoldCount}},
        {11, {Sound::MatchWon}},
        {13.75, {Sound::TakeOff}},
        {15.15,
         {Msg::VideoRewardEnableRequest, Msg::UserProfileRequest, Msg::VideoRewardEnableReply, Msg::HourlyBonusReply,
          Msg::UserProfileReply, "logEarnMoney"}},
    });
    // Six bets of 1000 are won, which brings the gold from 20,000,000 to 20,006,000.
    EXPECT_THAT(reported["logWinResult"],
                ElementsAre(JavaValue(6), JavaValue(""), JavaValue(6 * kBet), JavaValue(kGold + 6 * kBet),
                            JavaValue(kBet), JavaValue("1"), JavaValue(1)));
}

TEST_F(TableTimeline, AJackpotRoundFromTheStakesToThePayOut) {
    setRemoteConfig(R"({"function_jackpot_consecutive": 1})");
    // The top seats must be the player's alone, which rules out a shared win.
    beginMatch(CityType::Jackpot, [](const Forecast& match) {
        return match.multiplier == 1 && !match.hasSpecial() && match.outcome.topSeats == std::vector{kPlayerSeat};
    });
    recordUntil(Msg::Deal);
    expect({
        {0,
         {Msg::StartGameRequest, Msg::BotsSeated, Msg::BotsSeated, Sound::ButtonClick, Sound::SeatJoin, Sound::SeatJoin,
          Sound::SeatJoin}},
        {0, {Msg::BonusMultiplier}},
        {1, {Msg::JackpotFees, Msg::JackpotState, Msg::JackpotRound, Sound::JackpotStake}},
        {4.1, {Sound::JackpotPotGrows}},
        {5.4, {Sound::JackpotRound}},
        {5.5, {Msg::Deal, "logStartMatch", "logNetwork"}},
    });

    tap("ButtonAutoVask");
    tap("ButtonDone");
    recordUntil(Sound::TakeOff);
    // Leaves the take-off as the first moment, so the times below count from it. At least one
    // moment must exist, which the wait above guarantees.
    skipAhead();
    EXPECT_THAT(reported["logWinJackpot"],
                ElementsAre(_, JavaValue(0), JavaValue(1), JavaValue(80'000.), JavaValue(kBet)));

    // A won pot is always followed by an interstitial. With none loaded, it counts as closed at once.
    recordUntil("logShowFullAds");
    expect({
        {0, {Sound::TakeOff}},
        {1.9, {Sound::CrownAppears}},
        {3.7, {Sound::CrownLands}},
        {5.4, {Sound::JackpotEnd, Sound::JackpotWon}},
        {10.4, {Sound::GoldCount}},
        {12.9,
         {Msg::VideoRewardEnableRequest, Msg::UserProfileRequest, Msg::VideoRewardEnableReply, Msg::HourlyBonusReply,
          Msg::UserProfileReply, "logShowFullAds", "logShowFullAds", "logSpendMoney", "logEarnMoney", "logEarnMoney"}},
    });
}

}  // namespace
}  // namespace tresk
