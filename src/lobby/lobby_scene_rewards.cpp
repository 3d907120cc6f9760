/*
 * Handles the replies that give the player gold, video offers and mail. Rewards shown through
 * showReward leave the gold on display alone until the claim, which requests the user data afresh,
 * while onGoldBonus and onSaviorGoldBonus apply the new total at once through updateGold. The
 * mailbox list is kept in mailboxJson_ so that the badge can be worked out without another reply.
 */
#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/mail_notice.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "lobby/lobby_scene.h"
#include "popups/get_money_to_play_popup.h"
#include "popups/reward_popup.h"
#include "popups/video_rewards_popup.h"

namespace tresk {

using namespace JsonHelper;

namespace {

constexpr float kInterstitialDelay = 1;

}  // namespace

void LobbyScene::showReward(std::string message, double gold, std::function<void()> onClaim) {
    // onClaim is called without a check, so callers must pass a function that is not empty.
    RewardPopup::show(*this, std::move(message), gold, [onClaim = std::move(onClaim)] {
        MessageSender::requestUserData();
        onClaim();
    });
}

void LobbyScene::onHourlyBonusData(const JsonValue& reply) {
    if (!hourlyButton_->onHourlyBonusData(reply)) return;
    // The reply carries a total, so the gain is the difference: 12000 against 10000 held shows
    // 2000. UserData is not changed here.
    const double gained = getDouble(reply, "money", 0) - UserData::getInstance().getMoney();
    showReward(text(TextId::RewardReceived), gained, [this] { hourlyButton_->onRewardTaken(); });
}

void LobbyScene::onVideoAdsMoney(const JsonValue& reply) {
    root_->find<TextBMFont>("TextBMFreeGold")->setText(GameUtils::MoneyFormat(getDouble(reply, "ads_money", 0), "+"));
}

void LobbyScene::onGoldBonus(const JsonValue& reply) {
    onVideoAdsMoney(reply);
    // updateGold stores the new total and returns the old one, so 1500 in the reply after 1000
    // gives 500.
    const double gained = getDouble(reply, "money", 0) - updateGold(reply);
    playSound(SoundEvent::Reward);
    recordVideoReward("lobby", gained);
    if (auto* offer = GetMoneyToPlayPopup::findIn(*this)) offer->offerVideo(true, getDouble(reply, "ads_money", 0));
}

void LobbyScene::onSaviorGoldBonus(const JsonValue& reply) {
    const double gained = getDouble(reply, "money", 0) - updateGold(reply);
    playSound(SoundEvent::Reward);
    // The ad waits one second, while the sound and the gold animation start at once.
    run(sequence(delay(kInterstitialDelay), call([] { showInterstitialAfterReward("getmoneydefault"); })));
    Firebase::logGetMoneyDefault("lobby", static_cast<float>(gained));
}

void LobbyScene::onSaviorGoldBonusPopup(const JsonValue& reply) {
    GetMoneyToPlayPopup::show(*this, reply);
}

void LobbyScene::onVideoRewardEnable(const JsonValue& reply) {
    const bool enabled = getBool(reply, "result", false);
    const double availableAt = getDouble(reply, "video_reward_available_at", 0);
    ladderButton_->onVideoRewardEnable(enabled, availableAt);
    // The popup shows the same offer as the ladder button, so it is told too if it is open.
    if (auto* offer = GetMoneyToPlayPopup::findIn(*this)) offer->onVideoRewardEnable(enabled, availableAt);
}

void LobbyScene::onVideoRewardInfo(const JsonValue& reply) {
    VideoRewardsPopup::show(*this, reply);
}

void LobbyScene::onMailbox(const JsonValue& reply) {
    // An open mailbox is refilled in place, so a second reply does not stack another popup on it.
    RefPtr<MailboxPopup> mailbox = findPopup<MailboxPopup>(BoardID::MailboxPopup);
    if (!mailbox) {
        mailbox = BoardManager::createMailboxPopup();
        mailbox->attach(this);
    }
    mailbox->initValue(getValue(reply, "mailbox_list"), this);
    keepMailbox(reply);
}

void LobbyScene::onClaimMailboxReward(const JsonValue& reply) {
    // Stored before the early return below, so the list is also renewed for letters that bring no
    // gold.
    keepMailbox(reply);
    const MailboxPopup::LetterKey letter{getString(reply, "mailbox_type"), getString(reply, "mailbox_id")};
    const double gold = getDouble(reply, "bonus_money", 0);
    if (letter.first != "reward" || gold <= 0) return;
    showReward(text(TextId::RewardReceived), gold, [this, letter] {
        // Looked up at the time of the claim, because the mailbox may have been closed by then.
        if (auto* mailbox = findPopup<MailboxPopup>(BoardID::MailboxPopup)) mailbox->removeMailboxItems({letter});
    });
    Firebase::logClaimMailboxReward(letter.second, gold);
}

void LobbyScene::keepMailbox(const JsonValue& reply) {
    mailboxJson_ = copyDocument(getValue(reply, "mailbox_list"));
}

void LobbyScene::checkNewMail() {
    // Works from the stored list, so keepMailbox has to run first.
    showNoticeBadge(*root_->find("ButtonMail"), hasNewMail(mailboxJson_));
}

void LobbyScene::onGetLocalNotificationData(const JsonValue& reply) {
    // A failed reply leaves the earlier notification data in place.
    if (readResult(reply) != Result::Done) return;
    UserData::getInstance().parseLocalNotificationData(getValue(reply, "notifications"));
}

}  // namespace tresk
