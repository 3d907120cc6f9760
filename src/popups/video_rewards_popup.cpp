/*
 * Builds a row of reward steps from a server reply, runs the countdown to the reset and presents
 * each paid claim. show() passes the reply to setData() and on to showState(), which rebuilds the
 * row and restarts the one-second tick. A paid claim is kept in claim_ while its reward is on
 * screen; finishClaim() then animates the gold and shows that stored state. Meanwhile busy_ holds
 * back dismissal, gold updates and repeated requests for the state. When the clock falls behind
 * toldAt_, the state is requested again, and askedAgain_ routes the answer to the open ladder.
 */
#include "popups/video_rewards_popup.h"

#include <algorithm>

#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/ads_manager.h"
#include "client/board_manager.h"
#include "client/my_actions_manager.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "core/time.h"
#include "popups/reward_item.h"
#include "popups/reward_popup.h"

namespace tresk {

using namespace JsonHelper;

namespace {

constexpr const char* kLayout = "ui/Common/LobbyVideoRewardInforPopup.csb";
constexpr const char* kStepTemplate = "PanelItem";
constexpr const char* kLotteryTemplate = "PanelLottery";
constexpr const char* kTick = "tick";

/// A narrower screen scales the steps down.
constexpr float kContentWidth = 960;
constexpr float kFadeDelay = 0.1f;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kClosingSeconds = 0.1f;
constexpr float kFirstStepDelay = 0.3f;
constexpr float kStepStagger = 0.05f;
constexpr float kStepFadeSeconds = 0.1f;
constexpr float kInterstitialDelay = 1;
constexpr float kReminderDelay = 0.5f;

constexpr int kResetWarningSeconds = 30 * kSecondsPerMinute;
constexpr Color kResetColor{229, 229, 229};
constexpr Color kResetWarningColor{255, 0, 0};

struct Notice {
    const char* label;
    TextId text;
    /// Shown while the ladder is open for claims, or else once it has closed for the day.
    bool whileEnabled;
};

constexpr Notice kNotices[] = {
    {"LabelNotice1", TextId::LadderTitle, true},        {"LabelNotice2", TextId::LadderSubtitle, true},
    {"LabelNotice3", TextId::LadderClosedTitle, false}, {"LabelNotice4", TextId::LadderClosedHint, false},
    {"LabelNotice5", TextId::LadderWaitNote, true},     {"LabelNotice6", TextId::LadderVideoNote, true},
};

double now() {
    return static_cast<double>(GameUtils::getCurrentTime());
}

void checkToRemindUserTurnOnNetwork() {
    if (CallToOtherLanguage::checkInternet()) return;
    CallToOtherLanguage::showAlert(text(TextId::TurnOnInternet));
    AdsManager::getInstance().scheduleFetchVideo();
}

}  // namespace

void VideoRewardsPopup::show(Node& scene, const JsonValue& reply, int zOrder) {
    auto* open = dynamic_cast<VideoRewardsPopup*>(scene.getChildByTag(static_cast<int>(BoardID::VideoRewardsPopup)));
    // Only a ladder waiting for its own repeated request takes the reply in place, without the
    // steps fading in again.
    if (open && open->askedAgain_) return open->setData(reply, false);
    scene.addChild(BoardManager::createVideoRewardsPopup(), zOrder)->setData(reply, true);
}

bool VideoRewardsPopup::init() {
    if (!loadContent(kLayout)) return false;
    setBackdropColor(kBlack);
    setCascadeOpacity(true);
    setCloseOnTouchOutside(false);

    Node* content = find("PanelContent");
    // A width of 720 gives a scale of 0.75; from 960 up it stays at 1.
    content->setScale(std::min(getSize().width / kContentWidth, 1.f));
    for (const char* name : {kStepTemplate, kLotteryTemplate}) GameUtils::setLayoutTemplate(templates_, name, content);
    list_ = find<ListView>("ListViewContent");
    // Must exist before changeLanguage() below, which goes through lottery_.
    lottery_.emplace(*root_);
    onButtonClick(find<Button>("ButtonClose"), [this] { onDismissed(); });
    showGold();
    changeLanguage(TextManager::getInstance().getLanguageType());
    checkAndEnableEventDecorLayer(*root_, kLayout);

    MessageHandler& messages = MessageHandler::getInstance();
    messages.registerHandleMessage(this, MessageID::VideoRewardSkipReply,
                                   [this](const JsonValue& reply) { onSkipReply(reply); });
    messages.registerHandleMessage(this, MessageID::VideoRewardClaimReply,
                                   [this](const JsonValue& reply) { onClaimReply(reply); });
    NotificationManager::getInstance().registerNotification(this, EventID::MoneyChanged, [this] {
        // A prize is kept back until the player has taken it.
        if (!busy_) showGold();
    });
    return true;
}

void VideoRewardsPopup::showGold() {
    auto* label = find<TextBMFont>("TextBMMoneyUser");
    // A gold count still running would go on overwriting the text set below.
    label->stopAction(MyActionsManager::kMoneyActionTag);
    label->setText(GameUtils::MoneyFormat(UserData::getInstance().getMoney()));
}

void VideoRewardsPopup::onEnter() {
    InterfacePopupBoard::onEnter();
    // Offline, no ads are requested here; the reminder shows an alert and schedules a video fetch
    // instead.
    if (!CallToOtherLanguage::checkInternet()) return checkToRemindUserTurnOnNetwork();
    AdsManager::getInstance().loadInterstitialAds();
    AdsManager::getInstance().fetchRewardedAds();
}

void VideoRewardsPopup::onExit() {
    // The handlers capture this, so they must not outlive the ladder's time on the scene.
    MessageHandler::unregisterHandleMessage(this);
    InterfacePopupBoard::onExit();
}

void VideoRewardsPopup::open() {
    setState(State::Open);
    setOpacity(0);
    run(sequence(delay(kFadeDelay), fadeIn(kOpeningSeconds)));
}

// Marking the popup closed before the fade makes a second call return early, so the fade and the
// removal run once. The ladder leaves its parent after 0.1 + 0.1 = 0.2 seconds; with `now` the
// base class closes it directly.
void VideoRewardsPopup::close(bool now) {
    if (now) return InterfacePopupBoard::close(true);
    if (getState() != State::Open) return;
    setState(State::Closed);
    root_->stopAllActions();
    root_->run(sequence(delay(kFadeDelay), fadeOut(kClosingSeconds), call([this] { removeFromParent(); })));
}

void VideoRewardsPopup::onDismissed() {
    if (busy_ || getState() != State::Open) return;
    close();
    MessageSender::requestVideoRewardEnable();
    unschedule(kTick);
}

void VideoRewardsPopup::changeLanguage(Language) {
    for (const Notice& notice : kNotices) find<Text>(notice.label)->setText(text(notice.text));
    find<Text>("LabelResetNotice")->setText(text(TextId::LadderResetsIn));
    find<Text>("LabelResetCountdown")->setText({});
    lottery_->changeLanguage();
}

void VideoRewardsPopup::setData(const JsonValue& state, bool animate) {
    showState(state, animate, now());
}

bool VideoRewardsPopup::clockWasSetBack() const {
    return now() < toldAt_;
}

void VideoRewardsPopup::askForTheStateAgain() {
    // A reward being presented goes on; the claim's state that follows it is asked for again then.
    if (askedAgain_ || busy_ || getState() != State::Open) return;
    // Tells show() to hand the answer to this ladder, and turns further calls away until
    // showState() clears it.
    askedAgain_ = true;
    unschedule(kTick);
    MessageSender::requestVideoRewardInfo();
}

// Starts afresh each time: the old timer and steps go before the new ones come, so neither doubles
// up. A reply without `enable` counts as closed, which leaves the list empty and no timer running.
void VideoRewardsPopup::showState(const JsonValue& state, bool animate, double toldAt) {
    toldAt_ = toldAt;
    askedAgain_ = false;
    unschedule(kTick);
    list_->removeAllItems();
    const bool enabled = getBool(state, "enable", false);
    for (const Notice& notice : kNotices) find(notice.label)->setVisible(notice.whileEnabled == enabled);
    find("PanelResetInfo")->setVisible(enabled);
    if (!enabled) return;

    currentStep_ = getInt(state, "current_step", 0);
    rewardLevel_ = getInt(state, "reward_level", 0);
    resetTime_ = getDouble(state, "video_reward_reset_at", 0);
    showSteps(state);
    schedule(kTick, {.interval = 1}, [this](float) { tick(); });
    tick();
    if (animate) playInfoListAppearAnimation();
}

// The last amount is the lottery: of seven amounts, indexes 0 to 5 use the step template and 6 the
// lottery one. A missing template ends the row there.
void VideoRewardsPopup::showSteps(const JsonValue& state) {
    const std::vector<double> amounts = toDoubles(getValue(state, "data"));
    int index = 0;
    for (const double amount : amounts) {
        const bool isLottery = index + 1 == std::ssize(amounts);
        const Node* tile = GameUtils::getLayoutTemplate(templates_, isLottery ? kLotteryTemplate : kStepTemplate);
        if (!tile) return;
        const RefPtr<RewardItem> item = RewardItem::createRewardItem(*this, clone(*tile));
        item->setData({.money = amount,
                       .index = index,
                       .currentStep = currentStep_,
                       .availableAt = getDouble(state, "count_down", 0),
                       .skipAllowed = index == currentStep_ && getBool(state, "skippable", false),
                       .isLottery = isLottery});
        // getCurrentItem() finds the current step by this tag, so it has to equal the index in
        // `data`.
        item->setTag(index++);
        list_->addItem(item);
    }
}

// Item i starts to fade in after 0.3 + 0.05 * i seconds, so the third one starts at 0.4.
void VideoRewardsPopup::playInfoListAppearAnimation() {
    float wait = kFirstStepDelay;
    for (const RefPtr<Node>& item : list_->getItems()) {
        item->setOpacity(0);
        item->run(sequence(delay(wait), fadeIn(kStepFadeSeconds)));
        wait += kStepStagger;
    }
}

void VideoRewardsPopup::tick() {
    // With a reset at 5000 told at 4000, a clock set back to 3000 would show 2000 seconds left
    // instead of at most 1000.
    if (clockWasSetBack()) return askForTheStateAgain();
    const double remaining = std::max(resetTime_ - now(), 0.0);
    auto* label = find<Text>("LabelResetCountdown");
    label->setText(GameUtils::getTimeTextFromNumber(remaining));
    // At 1800 seconds the text still has the normal colour; at 1799 it turns red.
    label->setColor(remaining < kResetWarningSeconds ? kResetWarningColor : kResetColor);
    if (remaining == 0) unschedule(kTick);
}

RewardItem* VideoRewardsPopup::getCurrentItem() const {
    return dynamic_cast<RewardItem*>(list_->getChildByTag(currentStep_));
}

void VideoRewardsPopup::onClaimReply(const JsonValue& reply) {
    RewardItem* item = getCurrentItem();
    if (!item) return;
    const bool paid = getBool(reply, "result", false);
    item->onClaimAnswered(paid);
    if (!paid) return;

    // The presentation outlasts this handler, so the reply is copied, with the time it came: a
    // reply from 1000 that is shown at 1060 must still count as told at 1000.
    claim_ = copyDocument(reply);
    claimToldAt_ = now();
    // Set before the request, so that a MoneyChanged raised meanwhile does not give the new total
    // away.
    busy_ = true;
    MessageSender::requestUserData();
    const double bonus = getDouble(reply, "bonus_money", 0);
    const bool skippedWait = getBool(reply, "is_skip_waiting_phase", false);
    if (getBool(reply, "is_lottery", false)) {
        lottery_->playLotteryShowAnimation(bonus, [this] {
            finishClaim();
            playSound(SoundEvent::Reward);
        });
    } else {
        RewardPopup::show(*this, text(TextId::LadderStepReward), bonus, [this, skippedWait] {
            finishClaim();
            followUpStep(skippedWait);
        });
    }
    // Both members still describe the claimed step, until finishClaim() loads the state that
    // follows.
    Firebase::logClaimTimeBonus(currentStep_, bonus, skippedWait, rewardLevel_);
    if (UserData::getInstance().isEnableLocalNotification()) MessageSender::requestLocalNotificationData();
}

void VideoRewardsPopup::onSkipReply(const JsonValue& reply) {
    if (getCurrentItem() && getDouble(reply, "count_down", 0) == now()) MessageSender::requestVideoRewardClaim(true);
}

// Counts the label up to the player's money: with 1500 held and a bonus of 200 it runs from 1300
// to 1500. If the clock was set back, the tick() within showState() cannot ask again while busy_
// is set; the timer it leaves running asks a second later.
void VideoRewardsPopup::finishClaim() {
    const double gold = UserData::getInstance().getMoney();
    MyActionsManager::createActionMoneyChange(find<TextBMFont>("TextBMMoneyUser"),
                                              gold - getDouble(claim_, "bonus_money", 0), gold);
    showState(claim_, false, claimToldAt_);
    busy_ = false;
}

// A claim that skipped the wait gets no interstitial, just the network check. After other claims
// the interstitial comes at 1 second and the check at 1.5.
void VideoRewardsPopup::followUpStep(bool skippedWait) {
    if (skippedWait) return checkToRemindUserTurnOnNetwork();
    // On the scene, so that closing the ladder does not cut it short.
    getParent()->run(sequence(delay(kInterstitialDelay), call([] { showInterstitialAfterReward("getmoneytimebonus"); }),
                              delay(kReminderDelay), call(checkToRemindUserTurnOnNetwork)));
}

}  // namespace tresk
