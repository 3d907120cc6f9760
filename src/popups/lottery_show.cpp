/*
 * Plays the gift-box scene as a chain of timed actions, each stage starting the next from a
 * callback. The ladder fades out and the box drops; once it has settled the button appears and the
 * chain waits for a tap; the tap bursts the box, lets the prize fly out and, on a timer of its
 * own, ends the scene and brings the ladder back. Sizes, places and opacities are reset at the
 * start of a run, so the same object can play again.
 */
#include "popups/lottery_show.h"

#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/widgets/feedback.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr float kLadderFadeOutSeconds = 0.25f;
constexpr float kLadderFadeInSeconds = 0.5f;
/// Times the height at which the box rests.
constexpr float kDropHeight = 5.5f;
constexpr float kDropSeconds = 0.75f;
constexpr float kWaitingSquashSeconds = 0.5f;
constexpr float kPrizeFlightSeconds = 0.5f;
/// From the tap on the button until the stage starts to fade.
constexpr float kOpeningSeconds = 5;
constexpr float kStageFadeSeconds = 0.5f;
constexpr int kWobbleTag = 4;

Action flatten(float seconds) {
    return scaleTo(seconds, 1.25f, 0.75f);
}

Action stretch(float seconds) {
    return scaleTo(seconds, 0.75f, 1.25f);
}

}  // namespace

// The resting places are read here, before an animation has moved anything; later runs start from
// and return to them.
LotteryShow::LotteryShow(Node& root)
    : ladderPanel_(root.find("PanelRewardInfo")),
      stage_(root.find("PanelLotteryAnim")),
      box_(stage_->find<ImageView>("ImageBox")),
      prize_(stage_->find("PanelReward")),
      openButton_(stage_->find<Button>("ButtonOpen")),
      boxPlace_(box_->getPosition()),
      prizePlace_(prize_->getPosition()) {
    onButtonClick(openButton_, [this] { playLotteryOpenAnimation(); });
    stage_->find("ImageRays")->run(turnSlowly());
}

void LotteryShow::changeLanguage() {
    openButton_->find<Text>("LabelText")->setText(text(TextId::LadderOpenBox));
}

void LotteryShow::playLotteryShowAnimation(double prize, std::function<void()> onEnd) {
    onEnd_ = std::move(onEnd);
    openButton_->setVisible(false);
    wrapPrize(prize);
    // The previous run ended with the stage faded out, so its opacity has to be restored.
    stage_->setOpacity(255);
    // The stage becomes visible after the ladder's 0.25 s fade, so the two don't overlap, while
    // the box's drop is started in the same call.
    ladderPanel_->run(sequence(fadeOut(kLadderFadeOutSeconds), hide(), call([this] { stage_->setVisible(true); })));
    dropBox();
}

void LotteryShow::wrapPrize(double prize) {
    prize_->setOpacity(0);
    prize_->setVisible(false);
    auto* amount = prize_->find<Text>("LabelValue");
    amount->setText(GameUtils::MoneyFormat(prize, "+"));
    amount->setOpacity(0);
    Node* plate = prize_->find("ImageBackground");
    // Must follow setText(), since the plate is made twice as wide as the amount: a text 120 wide
    // gets a plate of 240.
    plate->setContentSize({2 * amount->getContentSize().width, plate->getContentSize().height});
}

/// The box falls into place, and squashes once it has landed.
void LotteryShow::dropBox() {
    constexpr float kSquashDelay = 0.5f;
    constexpr float kSquashSeconds = 0.1f;
    constexpr float kSettleSeconds = 0.05f;
    box_->setPicture("ui/ImagesCommon/gift_box.png");
    box_->setOpacity(0);
    // A box that rests at a height of 100 starts its fall at 550.
    box_->setPosition({boxPlace_.x, boxPlace_.y * kDropHeight});
    box_->run(spawn(fadeIn(kLadderFadeOutSeconds), easeBounceOut(moveTo(kDropSeconds, boxPlace_))));
    // Runs beside the fall, as one changes the scale and the other the position. The steps add up
    // to 0.5 + 0.1 + 0.1 + 0.05 = 0.75 s, the length of the fall, so the button comes as the box
    // stops; change these times together.
    box_->run(sequence(delay(kSquashDelay), stretch(kSquashSeconds), flatten(kSquashSeconds),
                       scaleTo(kSettleSeconds, 1), call([this] { awaitOpening(); })));
}

void LotteryShow::awaitOpening() {
    constexpr float kButtonFadeSeconds = 0.1f;
    openButton_->setVisible(true);
    openButton_->setOpacity(0);
    // Taps count only after the fade-in, when the callback below enables the button.
    openButton_->setEnabled(false);
    openButton_->run(sequence(fadeIn(kButtonFadeSeconds), call([this] { openButton_->setEnabled(true); })));
    // The tag lets playLotteryOpenAnimation() stop just this action.
    box_->run(wobble(kWaitingSquashSeconds), kWobbleTag);
}

/// The box shakes, bursts open wide and flat, and settles.
void LotteryShow::playLotteryOpenAnimation() {
    constexpr int kShakes = 3;
    constexpr float kShakeFlattenSeconds = 0.25f;
    constexpr float kShakeStretchSeconds = 0.15f;
    constexpr float kBurstSeconds = 0.5f;
    constexpr float kSnapSeconds = 0.1f;
    constexpr float kWide = 2.25f;
    constexpr float kNarrow = 0.5f;
    constexpr float kSettleSeconds = 0.1f;
    // Hidden at once, so that a second tap can't start the opening again.
    openButton_->setVisible(false);
    // The wobble would otherwise run on alongside the shaking.
    box_->stopAction(kWobbleTag);
    const Action shake = repeat(sequence(flatten(kShakeFlattenSeconds), stretch(kShakeStretchSeconds)), kShakes);
    const Action burst = sequence(scaleTo(kBurstSeconds, kWide, kNarrow), scaleTo(kSnapSeconds, kNarrow, kWide));
    const Action settle = sequence(flatten(kSettleSeconds), stretch(kSettleSeconds), scaleTo(kSettleSeconds, 1));
    // Three shakes of 0.4 s and a burst of 0.6 s put revealPrize() 1.8 s after the tap.
    box_->run(sequence(shake, burst, call([this] { revealPrize(); }), settle));
    // This timer doesn't wait for the box. The prize has landed at 2.3 s and its amount has
    // settled at 2.5 s, which leaves about 2.5 s to read it before the fade; longer animations
    // need a longer kOpeningSeconds.
    stage_->run(sequence(delay(kOpeningSeconds), fadeOut(kStageFadeSeconds), call([this] { finish(); })));
}

void LotteryShow::revealPrize() {
    constexpr float kAmountStartScale = 2;
    constexpr float kAmountSettleSeconds = 0.2f;
    constexpr float kAmountFadeSeconds = 0.1f;
    box_->setPicture("ui/ImagesCommon/gift_box_open.png");
    prize_->setPosition(boxPlace_);
    prize_->setScale(0);
    prize_->setVisible(true);
    prize_->run(spawn(fadeIn(kPrizeFlightSeconds), easeSineIn(moveTo(kPrizeFlightSeconds, prizePlace_)),
                      easeSineIn(scaleTo(kPrizeFlightSeconds, 1))));
    Node* amount = prize_->find("LabelValue");
    amount->setScale(kAmountStartScale);
    // The delay equals the flight, so the amount stays invisible until the prize has arrived, then
    // shrinks from double size into place.
    amount->run(sequence(delay(kPrizeFlightSeconds),
                         spawn(easeBackOut(scaleTo(kAmountSettleSeconds, 1)), fadeIn(kAmountFadeSeconds))));
    playSound(SoundEvent::GiftBoxOpen);
}

void LotteryShow::finish() {
    stage_->setVisible(false);
    // The ladder was left both hidden and transparent, so it needs to be made visible before
    // fading in.
    ladderPanel_->setVisible(true);
    ladderPanel_->run(fadeIn(kLadderFadeInSeconds));
    // Runs as the ladder starts to fade in, not when it is done. An empty function would throw
    // here, so the caller must pass a real one.
    onEnd_();
}

}  // namespace tresk
