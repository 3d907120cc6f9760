#include <cmath>

#include "core/money.h"
#include "server/services/svr_level.h"
#include "server/services/svr_user_profile.h"
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;

class Profile : public ServerTest {
protected:
    /// What the money log tells analytics at its next report.
    Texts reportedMoney() {
        javaSide.calls.clear();
        ask(UserDataRequest);
        Texts events;
        for (const JavaCall& call : javaSide.calls) {
            events.push_back(fmt::format("{} {} {}", call.method, std::get<std::string>(call.args.at(0)),
                                         std::get<double>(call.args.at(1))));
        }
        return events;
    }
};

TEST_F(Profile, BeginsWithDefaultsAndSurvivesARestart) {
    EXPECT_EQ(ask(UserDataRequest), R"({"message_id":14,"money":0.0,"name":"Bạn","img_path":"BotAvatar/54.png",)"
                                    R"("level":1,"level_exp":0,"next_exp":36,"interfering_ads":true})");

    EXPECT_THAT(ask(ChangeNameRequest, R"({"name":"Hà \"Át\""})"), Has(R"({"result":1,"name":"Hà \"Át\""})"));
    EXPECT_THAT(ask(ChangeAvatarRequest, R"({"img_path":"a.png"})"), Has(R"({"result":1,"img_path":"a.png"})"));
    setGold(1500);
    SvrLevel::addLevelExp(40);
    restart();

    const auto kept =
        Has(R"({"money":1500.0,"name":"Hà \"Át\"","img_path":"a.png","level":2,"level_exp":4,"next_exp":39})");
    EXPECT_THAT(ask(UserDataRequest), kept);
    EXPECT_THAT(ask(UserProfileRequest), kept);
    EXPECT_EQ(savedState.find("user_money"), "MTUwMAA=");
}

TEST_F(Profile, GoldStaysInRangeAndTheLogHoldsTheRealChanges) {
    setGold(4000);
    SvrUserProfile::setMoney("Jackpot", -10'000);
    EXPECT_EQ(gold(), 0);
    SvrUserProfile::setMoney("NothingLeft", -1);
    for (const double result : {5000, 5000, -2000}) SvrUserProfile::setMoney("EndMatch", result);
    SvrUserProfile::setMoney("NoNumber", std::nan(""));
    EXPECT_EQ(gold(), 8000);
    setGold(kMaxMoney - 500);
    SvrUserProfile::setMoney("HitPot", 1000);
    EXPECT_EQ(gold(), kMaxMoney);

    EXPECT_THAT(reportedMoney(), ElementsAre("logSpendMoney EndMatch 2000", "logSpendMoney Jackpot 4000",
                                             "logEarnMoney EndMatch 10000", "logEarnMoney HitPot 500"));
    EXPECT_THAT(reportedMoney(), IsEmpty());
}

TEST_F(Profile, MatchesAreCountedByCity) {
    for (int city = 0; city <= 5; ++city) SvrUserProfile::addMatchCount(city, city);
    EXPECT_EQ(SvrUserProfile::getMatchCount(3), 3);
    EXPECT_EQ(SvrUserProfile::getMatchCount(5), 0);
    EXPECT_EQ(SvrUserProfile::getTotalMatchCount(), 10);
    EXPECT_EQ(GameUtils::getDoubleForKeyUserDefault("match_count_2"), 1);
}

TEST_F(Profile, EachLevelNeedsThreeMoreUntilTheRoundingShows) {
    for (int level = 2; level <= 3334; ++level) ASSERT_EQ(SvrLevel::getLevelExp(level).need, 3 * level + 30);
    EXPECT_EQ(SvrLevel::getLevelExp(3335).total, 16'788'356);
    EXPECT_EQ(SvrLevel::getLevelExp(3335).need, 10'034);

    SvrLevel::addLevelExp(35);
    EXPECT_THAT(ask(UserDataRequest), Has(R"({"level":1,"level_exp":35})"));
    SvrLevel::addLevelExp(40);
    EXPECT_THAT(ask(UserDataRequest), Has(R"({"level":3,"level_exp":0,"next_exp":42})"));
}

TEST_F(Profile, APlayerWithoutALevelGetsOneFromEarlierMatchesOnce) {
    const struct {
        int wins, losses, level, progress;
    } cases[] = {{0, 0, 1, 0}, {1, 0, 1, 10}, {3, 3, 1, 36}, {10, 0, 3, 25}};
    for (const auto& [wins, losses, level, progress] : cases) {
        GameUtils::setStringForKeyUserDefault("user_level", "");
        s_winNumber = wins;
        s_loseNumber = losses;
        EXPECT_EQ(SvrLevel::getLevel(), level);
        s_winNumber = 1000;
        EXPECT_EQ(SvrLevel::getLevel(), level);
        EXPECT_EQ(SvrLevel::getLevelExp(), progress);
    }
}

}  // namespace
}  // namespace tresk
