/*
 * Follows letters from their sources, the remote list, the packaged list and the player's own
 * mail, through listing to claiming. Listing filters by time, version, type and past claims, and
 * it also decides what can be claimed, so a test has to list before a claim can succeed. Past
 * claims live in two records, a file and a shorter copy in the user defaults, which together must
 * keep a gift from being paid twice.
 */
#include "tests/server/server_test.h"

namespace tresk {
namespace {

using namespace testing;

class Mail : public ServerTest {
protected:
    void publish(const std::string& letters) { setRemote("function_mailbox_data", letters); }
    Texts listed() { return column(ask(MailboxRequest), "mailbox_list", "mailbox_id"); }

    std::string claim(std::string_view id) {
        return ask(MailboxClaimRequest, JsonObject().add("mailbox_type", "reward").add("mailbox_id", id).toString());
    }

    static Texts keysIn(const std::string& json) { return JsonHelper::toStrings(JsonHelper::parseStringToJson(json)); }
};

TEST_F(Mail, ListsOnlyWhatIsValidNowLatestFirst) {
    now = 5000;
    s_versionCode = 10;
    // Both time limits include their own second: new starts and ends at 5000 and is listed, while
    // future and expired miss by one. Version 10 equals the app's and passes, 11 does not. Letters
    // are ordered by start_at, latest first, which puts update last for having none.
    publish(R"([{"id":"old","start_at":100}, {"id":"new","start_at":5000,"end_at":5000,"version":10}, 3, null, [],
        {"id":"future","start_at":5001}, {"id":"expired","end_at":4999}, {"id":"newer app","version":11},
        {"id":"empty","type":"reward","reward":[]}, {"id":"ads","type":"function","data":"ads_killer"},
        {"id":"play","type":"function","data":"play","start_at":50}, {"id":"update","type":"update","data":"120"}])");

    // The profile request tells the server which version the player runs; an update letter for 120
    // shows at 119 and is gone at 120.
    ask(UserProfileRequest, R"({"version_code":119})");
    EXPECT_THAT(listed(), ElementsAre("new", "old", "play", "update"));
    ask(UserProfileRequest, R"({"version_code":120})");
    EXPECT_THAT(listed(), ElementsAre("new", "old", "play"));
    setRemote("function_mailbox_enable", false);
    EXPECT_THAT(ask(MailboxRequest), Has(R"({"mailbox_list":[]})"));
}

TEST_F(Mail, OnlyTheLobbysProfileRefreshesTheList) {
    publish(R"([{"id":"a","type":"read","title":"Hi"}])");
    const auto listedFor = [&](std::string_view where) {
        return column(ask(UserProfileRequest, JsonObject().add("where", where).toString()), "mailbox_list",
                      "mailbox_id");
    };
    EXPECT_THAT(listedFor("ingame"), IsEmpty());
    EXPECT_THAT(listedFor("lobby"), ElementsAre("a"));
    EXPECT_THAT(column(ask(MailboxRequest), "mailbox_list", "mailbox_title"), ElementsAre(R"("Hi")"));
    publish("[]");
    // The ingame profile repeats the list built last, so the letter stays although it is no longer
    // published.
    EXPECT_THAT(listedFor("ingame"), ElementsAre("a"));
}

TEST_F(Mail, AGiftIsPaidOnce) {
    publish(R"([{"id":"7","type":"reward","reward":[{"type":"money","value":5000},{"type":"money","value":3000}]},
        {"id":"hat","type":"reward","reward":[{"type":"hat","value":1},{"type":"money","value":-9}]}])");
    EXPECT_EQ(claim("7"), "") << "not listed yet";
    listed();
    // Neither the hat nor the negative sum can be paid, so the letter is refused but stays listed.
    EXPECT_EQ(claim("hat"), "");
    EXPECT_THAT(claim("7"), Has(R"({"mailbox_id":"7","mailbox_type":"reward","bonus_money":5000.0,)"
                                R"("mailbox_list":[{"mailbox_id":"hat","mailbox_type":"reward"}]})"));
    EXPECT_EQ(claim("7"), "");

    // With the file spoilt, the copy in the user defaults has to refuse the second claim.
    GameUtils::writeStringToFileEncode("mbcdata", "lost");
    restart();
    EXPECT_THAT(listed(), ElementsAre("hat"));
    EXPECT_EQ(claim("7"), "");
    EXPECT_EQ(gold(), 8000);
}

TEST_F(Mail, AClaimRemovesALocalGiftAndTrimsTheRecord) {
    publish(R"([{"id":"remote"}])");
    GameUtils::writeStringToFileEncode(
        "mblocal", R"([{"id":"g","type":"reward","local":true,"reward":[{"type":"money","value":1}]},{"id":"g"}])");
    JsonArray claimed;
    // The record holds 101 keys and the claim makes 102; the oldest 11, reward_0 to reward_10, go
    // and 91 stay.
    for (int i = 0; i <= 100; ++i) claimed.add("reward_" + std::to_string(i));
    GameUtils::writeStringToFileEncode("mbcdata", claimed.toString());

    EXPECT_THAT(listed(), ElementsAre("g", "g", "remote"));
    claim("g");
    EXPECT_EQ(GameUtils::readStringFromFileDecode("mblocal", ""), R"([{"id":"g"}])");
    const Texts kept = keysIn(GameUtils::readStringFromFileDecode("mbcdata", ""));
    ASSERT_THAT(kept, SizeIs(91));
    EXPECT_EQ(kept.front(), "reward_11");
    EXPECT_EQ(kept.back(), "reward_g");
    EXPECT_EQ(keysIn(GameUtils::getStringForKeyUserDefault("mailbox_checked")), Texts(kept.end() - 20, kept.end()));
}

TEST_F(Mail, AGiftStaysClaimedWhileAnySourceOffersIt) {
    // Older than every claim of the day: gifts that are gone, and gifts that the packaged list and the player's own
    // mail still hold, though neither is listed now; one of them was paid twice before.
    JsonArray claimed;
    claimed.add("reward_mine").add("reward_welcome").add("reward_mine");
    for (int i = 0; i < 30; ++i) claimed.add("reward_gone" + std::to_string(i));
    GameUtils::writeStringToFileEncode("mbcdata", claimed.toString());
    GameUtils::writeStringToFileEncode("mblocal",
                                       R"([{"id":"mine","type":"reward","reward":[{"type":"money","value":1}]}])");

    // More gifts on offer than the record may keep.
    const JsonValue reward = JsonHelper::parseStringToJson(R"([{"type":"money","value":1}])");
    JsonArray gifts;
    Texts offered;
    for (int i = 0; i < 120; ++i) {
        offered.push_back(std::to_string(i));
        gifts.add(JsonObject().add("id", offered.back()).add("type", "reward").add("reward", reward));
    }
    publish(gifts.toString());
    const double before = gold();
    // A gift whose key fell out of the record would be listed and paid again in a later round,
    // taking the total above 120.
    for (int round = 0; round < 3; ++round) {
        for (const std::string& id : listed()) claim(id);
    }
    EXPECT_EQ(gold() - before, 120) << "each gift once";
    EXPECT_THAT(listed(), IsEmpty());

    // Of the two keys for mine the later is kept, which puts it after welcome. All 122 keys stay,
    // more than the 91 left by the trim in the test above, because their gifts are still on offer.
    Texts keys{"reward_welcome", "reward_mine"};
    for (const std::string& id : offered) keys.push_back("reward_" + id);
    EXPECT_EQ(keysIn(GameUtils::readStringFromFileDecode("mbcdata", "")), keys) << "only the gone are forgotten";

    publish("");
    // The record still holds welcome, so the packaged list shows its other letter alone.
    EXPECT_THAT(listed(), ElementsAre("how_to_play"));
}

}  // namespace
}  // namespace tresk
