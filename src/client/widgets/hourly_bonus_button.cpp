/*
 * Runs the hourly bonus button through its cycle of counting down, offering the bonus and sliding
 * off after a claim. A server reply sets the ready time, the amount and the clock reading at that
 * moment; the state change then draws from these and starts a one-second tick while counting. When
 * the time runs out the tick itself switches to the ready state, whose click asks the server
 * again. A granted claim slides the button out, and it returns only through onRewardTaken().
 */
#include "client/widgets/hourly_bonus_button.h"

#include <algorithm>

#include "client/ad_offers.h"
#include "client/layout_helpers.h"
#include "client/user_data.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "core/time.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

// Separate tags let the countdown, the slide and the pop run side by side and be stopped one at a
// time.
enum ActionTag { kCountDownTag, kSlideTag, kPopTag };

constexpr float kPopSeconds = 0.2f;
constexpr float kPopScale = 1.1f;
constexpr float kSlidePause = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideOvershoot = 100;
constexpr float kSecondsAway = 2;
constexpr float kTickSeconds = 1;

}  // namespace

HourlyBonusButton::HourlyBonusButton(Node& root, bool pressedZoom)
    : button_(root.find<Button>("ButtonHourlyBonus")),
      hourlyButtonHome_(button_->getPosition()),
      scale_(button_->getScale()) {
    button_->setPressedZoom(pressedZoom);
    button_->find<Text>("BMLabelCountDown")->setText("");
    onButtonClick(button_, MessageSender::requestHourlyBonus, ClickSound::AfterAction);
    changeLanguage();
}

bool HourlyBonusButton::onHourlyBonusData(const JsonValue& reply) {
    // These three are stored before the result is looked at, because both outcomes draw on them: a
    // refusal at once, a grant later in onRewardTaken().
    toldAt_ = static_cast<double>(GameUtils::getCurrentTime());
    hourlyReadyTime_ = JsonHelper::getDouble(reply, "count_down_time", 0);
    hourlyFreeMoney_ = JsonHelper::getDouble(reply, "free_money", 0);
    if (readResult(reply) != Result::Done) {
        setHourlyBonusButtonState(secondsLeft() <= 0 ? State::Ready : State::Counting);
        return false;
    }
    button_->stopAction(kSlideTag);
    // Starts from home even if an earlier slide was cut short. A button 180 wide then goes 180 +
    // 100 = 280 to the right while it fades out.
    button_->setPosition(hourlyButtonHome_);
    button_->run(slide(hourlyButtonHome_ + Vec2{button_->getContentSize().width + kSlideOvershoot, 0}, 0), kSlideTag);
    return true;
}

void HourlyBonusButton::onRewardTaken() {
    setHourlyBonusButtonState(State::Counting);
    button_->stopAction(kSlideTag);
    // The button is home again after 2 + 0.2 + 0.5 = 2.7 seconds, counting down meanwhile.
    button_->run(sequence(delay(kSecondsAway), slide(hourlyButtonHome_, kOpaque)), kSlideTag);
    showInterstitialAfterReward("");
    if (UserData::getInstance().isEnableLocalNotification()) MessageSender::requestLocalNotificationData();
}

void HourlyBonusButton::setHourlyBonusButtonState(State state) {
    const bool ready = state == State::Ready;
    const bool shown = state != State::Hidden;
    // Stopping the old tick first keeps a repeated call from leaving two running, and ends the
    // tick when it is the caller.
    button_->stopAction(kCountDownTag);
    button_->setVisible(shown);
    button_->setEnabled(ready);
    for (const char* name : {"PanelParticle", "BMLabelGetNow", "ImgGet"}) button_->find(name)->setVisible(ready);
    for (const char* name : {"BMLabelTitle", "BMLabelCountDown"}) button_->find(name)->setVisible(!ready);
    button_->find<Text>("BMLabelMoney")->setText(GameUtils::MoneyFormat(hourlyFreeMoney_, "+"));
    showSecondsLeft();

    if (ready) {
        button_->stopAction(kPopTag);
        button_->run(sequence(easeBackOut(scaleTo(kPopSeconds, scale_ * kPopScale)), scaleTo(kPopSeconds, scale_)),
                     kPopTag);
    } else if (shown) {
        // At exactly zero the tick still shows the time and turns ready on a later one, whereas a
        // refused reply with zero left turns ready at once.
        const auto tick = [this] { secondsLeft() >= 0 ? showSecondsLeft() : setHourlyBonusButtonState(State::Ready); };
        button_->run(repeatForever(sequence(delay(kTickSeconds), call(tick))), kCountDownTag);
    }
}

void HourlyBonusButton::changeLanguage() {
    button_->find<Text>("BMLabelTitle")->setText(text(TextId::HourlyBonus));
    button_->find<Text>("BMLabelGetNow")->setText(text(TextId::ClaimNow));
}

double HourlyBonusButton::secondsLeft() const {
    return hourlyReadyTime_ - static_cast<double>(GameUtils::getCurrentTime());
}

void HourlyBonusButton::showSecondsLeft() {
    // A reply's ready time is at most the wait of its step away, and the time left only shrinks while the clock runs
    // on. A clock set back after a claim made while it ran ahead would have it show that lead; the server, asked
    // again, counts such a time from now.
    if (static_cast<double>(GameUtils::getCurrentTime()) < toldAt_) return MessageSender::requestHourlyBonus();
    // The time left can be below zero in the ready state, so it is held at 0 for display.
    button_->find<Text>("BMLabelCountDown")->setText(GameUtils::getTimeTextFromNumber(std::max(secondsLeft(), 0.0)));
}

// Moves and fades at once after a short pause. The caller runs it under kSlideTag, so that a later
// slide can stop it.
Action HourlyBonusButton::slide(Vec2 target, int opacity) const {
    return sequence(delay(kSlidePause),
                    spawn(easeBackInOut(moveTo(kSlideSeconds, target)), fadeTo(kSlideSeconds, opacity)));
}

}  // namespace tresk
