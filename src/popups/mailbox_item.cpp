/*
 * Fills one mailbox row from a letter's JSON. initValue() first stores the id, type, kind and full
 * text, then sets the texts, icon and buttons, which depend on the kind. Times become a rough age
 * and an expiry date. A reward letter gets a claim button that sends a request to the server,
 * while the other known kinds get an action button that hands the item to the callback.
 */
#include "popups/mailbox_item.h"

#include <map>

#include "client/layout_helpers.h"
#include "client/mail_notice.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/numbers.h"
#include "core/text_manager.h"
#include "core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

using namespace JsonHelper;

namespace {

using Kind = MailboxItem::Kind;

const std::map<std::string_view, Kind> kKinds = {
    {"read", Kind::Read},     {"share", Kind::Share},       {"reward", Kind::Reward},
    {"update", Kind::Update}, {"function", Kind::Function},
};

// Reward and Unknown are left out, and initButtons() takes a missing entry to mean that there is
// no action button.
const std::map<Kind, TextId> kActionLabels = {
    {Kind::Read, TextId::MailRead},
    {Kind::Share, TextId::MailShare},
    {Kind::Update, TextId::MailUpdate},
    {Kind::Function, TextId::MailGo},
};

struct TimeUnit {
    int seconds;
    TextId one;
    TextId many;
};

constexpr TimeUnit kTimeUnits[] = {
    {kSecondsPerDay, TextId::Day, TextId::Days},
    {kSecondsPerHour, TextId::Hour, TextId::Hours},
    {kSecondsPerMinute, TextId::Minute, TextId::Minutes},
    {1, TextId::Second, TextId::Seconds},
};

constexpr Color kGiftTint{255, 245, 182};

// The member is a string that itself contains JSON with the translations, hence the second parse.
std::string localized(const JsonValue& letter, std::string_view member) {
    return TextManager::getInstance().getTextByJson(parseStringToJson(getString(letter, member)));
}

std::string ageText(double sentAt) {
    const auto elapsed = saturate<std::int64_t>(static_cast<double>(GameUtils::getCurrentTime()) - sentAt);
    // A letter without a start time, or with one ahead of the device's clock, shows no age.
    if (sentAt <= 0 || elapsed < 0) return {};
    for (const TimeUnit& unit : kTimeUnits) {
        // The units run from largest to smallest and the first that fits wins, with the rest cut
        // off: 7,300 s gives 0 days, then 2 hours. At 90,000 s the count is 1 and takes the
        // singular "day".
        const std::int64_t count = elapsed / unit.seconds;
        if (count > 0) return text(TextId::MailAge, count, text(count == 1 ? unit.one : unit.many));
    }
    // Reached when less than a whole second has passed, as even the unit of 1 s then counts 0.
    return text(TextId::MailAge, 0, "");
}

std::string expiryText(double endsAt) {
    if (endsAt <= 0) return {};
    const std::tm date = GameUtils::toLocalTime(endsAt);
    const auto padded = [](int number) { return fmt::format("{:02}", number); };
    // std::tm counts years from 1900 and months from 0, so 125 and 0 become "2025" and "01".
    return text(TextId::MailExpiry,
                text(TextId::DateFormat, padded(date.tm_year + 1900), padded(date.tm_mon + 1), padded(date.tm_mday)));
}

}  // namespace

void MailboxItem::initValue(const JsonValue& letter, Callback onAction) {
    id_ = getString(letter, "mailbox_id");
    type_ = getString(letter, "mailbox_type");
    // A type missing from the table gives a row with neither claim nor action button.
    kind_ = kKinds.contains(type_) ? kKinds.at(type_) : Kind::Unknown;
    data_ = getString(letter, "mailbox_data");
    fullContent_ = localized(letter, "mailbox_full_content");

    setTitle(localized(letter, "mailbox_title"));
    setContent(localized(letter, "mailbox_content"));
    setTimeStart(getDouble(letter, "mailbox_start_at", 0));
    setTimeEnd(getDouble(letter, "mailbox_end_at", 0));
    layout_->find("ImageNotify")->setVisible(isNewLetter(letter));
    initIcon();
    // Needs kind_ and fullContent_, so it must stay below the lines that set them.
    initButtons(std::move(onAction));
    if (kind_ == Kind::Reward) setRewards(getString(letter, "mailbox_rewards"));
}

void MailboxItem::setTitle(std::string title) {
    title_ = std::move(title);
    layout_->find<Text>("TextTitle")->setText(title_);
}

void MailboxItem::setContent(std::string content) {
    layout_->find<Text>("TextContent")->setText(std::move(content));
}

void MailboxItem::setTimeStart(double sentAt) {
    layout_->find<Text>("TextStartAt")->setText(ageText(sentAt));
}

void MailboxItem::setTimeEnd(double endsAt) {
    layout_->find<Text>("TextEndAt")->setText(expiryText(endsAt));
}

void MailboxItem::initIcon() {
    const bool isGift = kind_ == Kind::Reward;
    auto* icon = layout_->find<ImageView>("ImageIcon");
    icon->setPicture(isGift ? "ui/ImagesCommon/icon_rewards.png" : "ui/ImagesCommon/icon_mail.png");
    icon->setColor(isGift ? kGiftTint : kWhite);
}

void MailboxItem::initButtons(Callback onAction) {
    auto* claim = layout_->find<Button>("ButtonClaim");
    claim->setVisible(kind_ == Kind::Reward);
    setCaption(*claim, text(TextId::MailClaim));
    // The handler is attached whatever the kind, since the button is hidden for letters without a
    // reward. It reads the type and id from the item when clicked, so the item must still exist
    // then.
    onButtonClick(
        claim, [this] { MessageSender::requestClaimMailboxReward(type_, id_); }, ClickSound::AfterAction);

    auto* action = layout_->find<Button>("ButtonAction");
    // A letter to be read gets its button only when there is a full text to open; the other
    // labelled kinds get it regardless.
    const bool hasAction = kActionLabels.contains(kind_) && (kind_ != Kind::Read || !fullContent_.empty());
    action->setVisible(hasAction);
    if (!hasAction) return;
    setCaption(*action, text(kActionLabels.at(kind_)));
    // The callback is moved into the handler, so onAction must not be used after this.
    onButtonClick(
        action, [this, onAction = std::move(onAction)] { onAction(*this); }, ClickSound::AfterAction);
}

void MailboxItem::setRewards(std::string_view rewardsJson) {
    const JsonValue rewards = parseStringToJson(rewardsJson);
    for (const JsonValue& reward : elements(rewards)) {
        const double gold = getDouble(reward, "value", 0);
        // Rewards of another type, and amounts of 0 or less, are skipped. The panel is switched on
        // only by an entry that passes, so with none it stays as the layout has it.
        if (getString(reward, "type") != "money" || gold <= 0) continue;
        layout_->find("PanelReward")->setVisible(true);
        layout_->find<Text>("LabelMoney")->setText(GameUtils::MoneyFormatShortCut(gold, "+"));
    }
}

}  // namespace tresk
