/*
 * Checks how a single letter is worded in the mailbox popup. labelOf() builds a fresh popup around
 * a one-letter array and returns the text of one label, so the cases share no popup.
 */
#include "client/board_manager.h"
#include "core/json_builder.h"
#include "engine/ui/text.h"
#include "popups/mailbox_popup.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

class MailboxRow : public ScreenTest {
protected:
    MailboxRow() { TextManager::getInstance().setLanguageType(Language::English); }

    /// What the label reads in the row of that letter.
    static std::string labelOf(const JsonObject& letter, std::string_view label) {
        const RefPtr<MailboxPopup> mailbox = BoardManager::createMailboxPopup();
        mailbox->initValue(JsonArray().add(letter), nullptr);
        return mailbox->find<Text>(label)->getText();
    }
};

// Units are cut, not rounded: 119 seconds is 1 minute and 172,799 is 1 day. A start in the future
// (-1) or at zero (an age of now) gives no text.
TEST_F(MailboxRow, TheAgeIsInTheLargestWholeUnit) {
    const std::pair<double, const char*> ages[] = {
        {-1, ""},
        {now, ""},
        {1, "1 second ago"},
        {59, "59 seconds ago"},
        {119, "1 minute ago"},
        {120, "2 minutes ago"},
        {3600, "1 hour ago"},
        {86'399, "23 hours ago"},
        {172'799, "1 day ago"},
        {172'800, "2 days ago"},
        {-1e300, ""},
    };
    for (const auto& [seconds, shown] : ages) {
        EXPECT_EQ(labelOf(JsonObject().add("mailbox_start_at", now - seconds), "TextStartAt"), shown) << seconds;
    }
}

TEST_F(MailboxRow, TheExpiryIsTheLocalDate) {
    // Months count from 0 and years from 1900, so this is 5 March 2031, 23:59 local time.
    // Formatted as UTC it would read as the 6th in zones west of Greenwich. With tm_isdst at -1,
    // mktime works out daylight saving itself.
    std::tm lateOnTheDay{.tm_min = 59, .tm_hour = 23, .tm_mday = 5, .tm_mon = 2, .tm_year = 131, .tm_isdst = -1};
    EXPECT_EQ(labelOf(JsonObject().add("mailbox_end_at", std::mktime(&lateOnTheDay)), "TextEndAt"),
              "Expires 2031-03-05");
    EXPECT_EQ(labelOf(JsonObject().add("mailbox_end_at", 0), "TextEndAt"), "");
}

TEST_F(MailboxRow, TheLastAmountOfGoldIsShown) {
    // The rewards arrive as JSON text inside a string. The 1000 replaces the 500, while the zero
    // amount and the gems leave it alone.
    const char* rewards = R"([{"type": "money", "value": 500}, {"type": "money", "value": 1000},
                              {"type": "money", "value": 0}, {"type": "gems", "value": 7}])";
    EXPECT_EQ(labelOf(JsonObject().add("mailbox_type", "reward").add("mailbox_rewards", rewards), "LabelMoney"), "+1K");
}

}  // namespace
}  // namespace tresk
