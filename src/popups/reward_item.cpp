/*
 * Fills one tile of the reward ladder and runs its countdown, its claim and the offer to skip the
 * wait with a video. setData compares the step's index with the current one: earlier steps are
 * tinted as claimed, the current one ticks every second, and later ones only show their prize.
 * tick derives the remaining time from availableAt and the clock and chooses which of the two
 * buttons is visible. A claim disables its button until onClaimAnswered is called.
 */
#include "popups/reward_item.h"

#include <algorithm>
#include <cmath>

#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/sound_manager.h"
#include "client/widgets/feedback.h"
#include "client/yes_no_confirm_popup.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "core/time.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr Color kClaimedTint{100, 100, 100};
constexpr int kClaimedLabelOpacity = 120;
constexpr int kClaimedUnitOpacity = 170;
constexpr float kCurrentBoxSquashSeconds = 0.5f;
constexpr float kDistantBoxSquashSeconds = 5;
constexpr float kSkipQuestionExtraWidth = 60;
constexpr const char* kTick = "tick";

}  // namespace

// The key is the step's index, counted from 0. A step without an entry keeps the picture of its
// tile.
const std::map<int, std::string_view> RewardItem::_mapRewardImages = {
    {0, "ui/ImagesCommon/timebonus_1.png"},
    {1, "ui/ImagesCommon/timebonus_2.png"},
    {2, "ui/ImagesCommon/timebonus_3.png"},
    {3, "ui/ImagesCommon/timebonus_4.png"},
};

RefPtr<RewardItem> RewardItem::createRewardItem(VideoRewardsPopup& ladder, const RefPtr<Node>& tile) {
    RefPtr<RewardItem> item = create<RewardItem>(ladder);
    item->setCascadeOpacity(true);
    // The item is as wide as the background alone but as high as the whole tile.
    item->setContentSize({tile->find("ImageBackground")->getContentSize().width, tile->getContentSize().height});
    item->addChild(tile);
    if (auto* unit = tile->findOptional<Text>("LabelText3")) unit->setText(text(TextId::LadderGold));
    // The tile has to be a child by now, as the buttons are looked up below the item.
    item->initButtons();
    return item;
}

void RewardItem::initButtons() {
    videoButton_ = find<Button>("ButtonVideo");
    claimButton_ = find<Button>("ButtonGet");
    videoButton_->find<Text>("LabelText")->setText(text(TextId::LadderClaim));
    videoButton_->find<Text>("LabelTextNotice")->setText(text(TextId::LadderSkipHint));
    onButtonClick(videoButton_, &RewardItem::offerSkip);
    onButtonClick(claimButton_, &RewardItem::claim);
}

void RewardItem::setData(const Step& step) {
    // Stored first, because showPrize and tick read the step from the member.
    step_ = step;
    showPrize();
    if (step.index < step.currentStep) showClaimed();
    if (step.index != step.currentStep) return;

    find("ImageCurrent")->setVisible(true);
    // Scheduled before the direct call below, since tick() unschedules the timer when nothing
    // remains; the other order would start a timer for a wait already over.
    schedule(kTick, {.interval = 1}, [this](float) { tick(); });
    // The offer of a video waits for the first tick.
    if (!step.skipAllowed || getRemaining() == 0) tick();
}

// After an unpaid claim the button works again for another try. After a paid one the timer has to
// stop as well, because a further tick would make one of the buttons visible again.
void RewardItem::onClaimAnswered(bool paid) {
    claimButton_->setEnabled(true);
    if (!paid) return;
    unschedule(kTick);
    videoButton_->setVisible(false);
    claimButton_->setVisible(false);
}

void RewardItem::showPrize() {
    auto* icon = find<ImageView>("ImageIcon");
    auto* title = find<Text>("LabelText1");
    auto* amount = find<Text>("LabelText2");
    // A lucky box returns early, so it keeps the picture of its tile, and its amount does not give
    // way to the claimed text.
    if (step_.isLottery) {
        title->setText(text(TextId::LadderLuckyBox));
        amount->setText(GameUtils::MoneyFormat(step_.money));
        const bool isCurrent = step_.index == step_.currentStep;
        icon->run(wobble(isCurrent ? kCurrentBoxSquashSeconds : kDistantBoxSquashSeconds));
        return;
    }
    if (_mapRewardImages.contains(step_.index)) icon->setPicture(_mapRewardImages.at(step_.index));
    title->setText(text(TextId::LadderStep, step_.index + 1));
    const bool isClaimed = step_.index < step_.currentStep;
    amount->setText(isClaimed ? text(TextId::LadderClaimed) : GameUtils::MoneyFormat(step_.money, "+"));
}

void RewardItem::showClaimed() {
    // A tile may lack some of these pictures, but it needs ImageCheck, which is looked up without
    // a test below.
    for (const char* name : {"ImageBackground", "ImageIcon", "ImageCheck", "ImageArrow"}) {
        if (Node* picture = findOptional(name)) picture->setColor(kClaimedTint);
    }
    find("ImageCheck")->setVisible(true);
    find("LabelText1")->setOpacity(kClaimedLabelOpacity);
    find("LabelText2")->setOpacity(kClaimedLabelOpacity);
    if (Node* unit = findOptional("LabelText3")) unit->setOpacity(kClaimedUnitOpacity);
}

void RewardItem::tick() {
    // With the clock set back the wait would come out too long, so this tick changes nothing and
    // the ladder asks for the state anew.
    if (ladder_.clockWasSetBack()) return ladder_.askForTheStateAgain();
    const double remaining = getRemaining();
    const bool waiting = remaining > 0;
    // Exactly one button shows. With 90 seconds left and a skip allowed it is the video button;
    // without a skip it is the claim button, labelled with the time. At 0 the claim button gets
    // its normal label and the timer stops.
    const bool offersVideo = waiting && step_.skipAllowed;
    const std::string time = GameUtils::getTimeTextFromNumber(remaining);
    videoButton_->setVisible(offersVideo);
    videoButton_->find<Text>("LabelTextCountDown")->setText(time);
    claimButton_->setVisible(!offersVideo);
    claimButton_->find("ImageWaiting")->setVisible(waiting);
    claimButton_->find<Text>("LabelText")->setText(waiting ? time : text(TextId::LadderClaim));
    if (!waiting) unschedule(kTick);
}

// Gives whole seconds, never below 0: an availableAt of 1012.7 gives 12 at time 1000 and 0 at time
// 1020. The fraction is cut off, so a wait of 0.7 s counts as over.
double RewardItem::getRemaining() const {
    return std::max(std::trunc(step_.availableAt - static_cast<double>(GameUtils::getCurrentTime())), 0.0);
}

void RewardItem::onButtonClick(Button* button, void (RewardItem::*action)()) {
    button->onClick([this, action] {
        // Presses are ignored unless the ladder is fully in its Open state.
        if (ladder_.getState() != InterfacePopupBoard::State::Open) return;
        playSound(SoundEvent::ButtonClick);
        (this->*action)();
    });
}

void RewardItem::claim() {
    // Keeps a second request from going out before the answer; onClaimAnswered enables the button
    // again.
    claimButton_->setEnabled(false);
    MessageSender::requestVideoRewardClaim(false);
}

void RewardItem::offerSkip() {
    if (!checkRewardedVideo(VideoOffer::LadderStep)) return;
    const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
    const TextId prize = step_.isLottery ? TextId::LadderSkipBox : TextId::LadderSkipStep;
    question->setContent(text(TextId::LadderSkipQuestion), text(prize, GameUtils::MoneyFormat(step_.money, "$")));
    question->setButtonLabel(text(TextId::LadderSkipYes), text(TextId::LadderSkipNo));
    question->setSize(question->getSize().width + kSkipQuestionExtraWidth, question->getSize().height);
    // The action captures nothing of the tile, so it does not depend on the tile still being there
    // when the player confirms.
    question->setConfirmAction([] { playRewardedVideo(VideoAdsRequestSourceEnum::SkipLadderWait); });
    question->attach(&ladder_);
}

}  // namespace tresk
