/*
 * Asks the player for a star rating, sends it to the server and gives thanks once the reply
 * confirms it. registerRatingEvents lets a scene open the prompt on request. A tap on a star only
 * stores the count in selectedStars_; submitting sends it, and onSubmitResponse decides from the
 * reply whether the store opens and which thanks appear. Both Later and a confirmed reply leave
 * through closeWithAction, which sets the state to Closed so that later presses and replies are
 * ignored.
 */
#include "popups/rating_popup.h"

#include "bridge/call_to_other_language.h"
#include "bridge/firebase.h"
#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "core/event_bus.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "popups/rating_popup_thank.h"

namespace tresk {
namespace {

constexpr int kLeastHighRating = 4;
constexpr std::string_view kAnalyticsName = "RatingPopup";

/// At this scale a lit star covers the empty one.
constexpr float kFillScale = 1.37f;
constexpr float kFillFlashScale = 1.8f;
constexpr float kHintStep = 0.08f;
constexpr float kHintStart = 10 * kHintStep;
// The two waits in a star's hint add up to this, so it must not fall below the longest first wait,
// 0.8 + 4 * 0.08 = 1.12 s.
constexpr float kHintWaits = 1.8f;
constexpr Vec2 kLeavingRise{0, 80};

/// Lights the star in its turn, holds it, and puts it out.
Action hint(int starIndex) {
    constexpr float kFlashSeconds = 0.16f;
    constexpr float kFadeInSeconds = 0.05f;
    constexpr float kFillSeconds = 0.2f;
    constexpr float kFlareSeconds = 0.22f;
    constexpr float kOutSeconds = 0.1f;
    const float wait = kHintStart + static_cast<float>(starIndex) * kHintStep;
    // The second delay makes up for the staggered start. Star 0 lights after 0.8 s and star 4
    // after 1.12 s, yet both begin the last flare at 1.8 + 0.16 + 0.2 = 2.16 s and go out
    // together.
    return sequence(delay(wait), spawn(scaleTo(kFlashSeconds, kFillFlashScale), fadeIn(kFadeInSeconds)),
                    scaleTo(kFillSeconds, kFillScale), delay(kHintWaits - wait),
                    scaleTo(kFlareSeconds, kFillFlashScale),
                    spawn(fadeOut(kOutSeconds), scaleTo(kOutSeconds, kFillScale)));
}

Action pulse() {
    constexpr float kPulseSeconds = 0.1f;
    constexpr float kPulseScale = 1.2f;
    return sequence(easeCubicOut(scaleTo(kPulseSeconds, kPulseScale)), easeCubicOut(scaleTo(kPulseSeconds, 1)));
}

// scaleTo aims at an absolute scale, so a nudge that is cut short and started again still ends at
// 1.
Action nudge() {
    constexpr float kNudgeSeconds = 0.2f;
    constexpr float kNudgeScale = 1.3f;
    constexpr float kBackSeconds = 0.1f;
    return sequence(scaleTo(kNudgeSeconds, kNudgeScale), easeBackOut(scaleTo(kBackSeconds, 1)));
}

/// The content rises away and fades at the end of its way.
Action leave(Vec2 center) {
    constexpr float kLeavingSeconds = 0.4f;
    constexpr float kFadeDelay = 0.3f;
    constexpr float kFadeSeconds = 0.1f;
    // The fade starts at 0.3 s and takes 0.1 s, so it ends together with the 0.4 s move.
    return spawn(easeBackIn(moveTo(kLeavingSeconds, center + kLeavingRise)),
                 sequence(delay(kFadeDelay), fadeOut(kFadeSeconds)));
}

}  // namespace

void registerRatingEvents(Node& scene) {
    NotificationManager& events = NotificationManager::getInstance();
    events.registerNotificationWithData<RatingRequest>(&scene, EventID::ShowRating, [&scene](const RatingRequest& due) {
        // The prompt opens from an action of the scene, not within the notification. The request
        // is captured by value, so the action does not depend on how long the sender keeps it.
        scene.run(call([&scene, due] { GameUtils::showRatingPopup(&scene, due.state, due.condition); }));
    });
    events.registerNotification(&scene, EventID::ReviewCompleted,
                                [&scene] { RatingPopupThank::showOn(&scene, RatingPopupThank::Type::High); });
}

bool RatingPopup::init() {
    if (!loadContent("ui/Common/RatingPopup.csb")) return false;
    setCloseOnBack(false);
    setCloseOnTouchOutside(false);
    find<Text>("TextTitle")->setText(text(TextId::RatingTitle, GameUtils::getGameName()));
    find<Text>("TextContent")->setText(text(TextId::RatingPrompt));

    auto* submitButton = find<Button>("ButtonSubmit");
    setCaption(*submitButton, text(TextId::RatingSubmit));
    onButtonClick(submitButton, [this] { onSubmitButtonClick(); });
    auto* laterButton = find<Button>("ButtonLater");
    setCaption(*laterButton, text(TextId::RatingLater));
    onButtonClick(laterButton, [this] { onLaterButtonClick(); });
    // This fills stars_, which the hint walks, so it has to come first.
    initStars();
    startAnimationStar();
    return true;
}

void RatingPopup::initStars() {
    for (int index = 0; index < kStars; ++index) {
        // The array counts from 0, names and tags from 1: stars_[2] is "Star3" with tag 3, and a
        // tap on it selects three stars.
        const int count = index + 1;
        Widget* star = stars_[index] = find<Widget>(fmt::format("Star{}", count));
        star->setTag(count);
        star->onClick([this, count] { onStarImageViewClick(count); });
        star->find("SpriteFill")->setOpacity(0);
    }
}

void RatingPopup::startAnimationStar() {
    for (int index = 0; index < kStars; ++index) stars_[index]->find("SpriteFill")->run(hint(index));
}

// The hint may be stopped in the middle of a flash, so the fill is put back to the scale of a lit
// star. Its opacity is left to the caller.
void RatingPopup::stopAnimationStar() {
    for (Widget* star : stars_) {
        Node* fill = star->find("SpriteFill");
        fill->stopAllActions();
        fill->setScale(kFillScale);
    }
}

void RatingPopup::onEnter() {
    InterfacePopupBoard::onEnter();
    // The handler holds `this`, so onExit has to take the registration back.
    MessageHandler::getInstance().registerHandleMessage(this, MessageID::RatingSubmitReply,
                                                        [this](const JsonValue& reply) { onSubmitResponse(reply); });
}

void RatingPopup::onExit() {
    InterfacePopupBoard::onExit();
    MessageHandler::unregisterHandleMessage(this);
}

void RatingPopup::setConditionOpen(std::string condition) {
    condition_ = std::move(condition);
    Firebase::logOpenRatingPopup(ratingState_, condition_);
}

// The hint has to stop first, or its remaining steps would change the fills again. A tap on the
// third star lights tags 1 to 3 and puts out 4 and 5; a later tap replaces the choice.
void RatingPopup::onStarImageViewClick(int count) {
    stopAnimationStar();
    find("ButtonSubmit")->run(pulse());
    selectedStars_ = count;
    for (Widget* star : stars_) star->find("SpriteFill")->setOpacity(star->getTag() <= count ? 255 : 0);
}

void RatingPopup::onSubmitButtonClick() {
    if (getState() == State::Closed) return;
    // Zero means that no star was tapped yet, so nothing is sent and the stars draw attention to
    // themselves. Stopping their actions ends an earlier nudge but not the hint, which runs on the
    // fills.
    if (selectedStars_ == 0) {
        for (Widget* star : stars_) {
            star->stopAllActions();
            star->run(nudge());
        }
        return;
    }
    // Sending does not close the prompt; that waits for the reply in onSubmitResponse.
    MessageSender::requestRatingSubmit(selectedStars_);
    Firebase::logClickStarPopup(ratingState_, condition_, selectedStars_);
    Firebase::logClickButtonRatingPopup(ratingState_, condition_, selectedStars_, "Submit", kAnalyticsName);
}

void RatingPopup::onLaterButtonClick() {
    if (getState() == State::Closed) return;
    // This only starts the leaving animation, so the members reported below still exist.
    close();
    Firebase::logClickButtonRatingPopup(ratingState_, condition_, selectedStars_, "Later", kAnalyticsName);
}

void RatingPopup::onSubmitResponse(const JsonValue& reply) {
    // A reply that arrives after Later is dropped, with neither store nor thanks. One that is not
    // Done leaves the prompt open.
    if (getState() == State::Closed || readResult(reply) != Result::Done) return;
    // The reply's rating counts, not selectedStars_. If it is missing it reads as 0 and gets the
    // low thanks; 4 and 5 are high.
    const bool isHigh = JsonHelper::getInt(reply, "rating_star", 0) >= kLeastHighRating;
    if (isHigh) CallToOtherLanguage::openAppInStore();
    const auto thanks = isHigh ? RatingPopupThank::Type::High : RatingPopupThank::Type::Low;
    closeWithAction([this, thanks] { RatingPopupThank::showOn(getParent(), thanks); });
}

void RatingPopup::close(bool) {
    closeWithAction([] {});
}

// The state changes at once, which blocks the buttons while the content leaves. The action runs
// after that animation but before the removal, so getParent() still gives it a place to attach the
// thanks.
void RatingPopup::closeWithAction(std::function<void()> action) {
    setState(State::Closed);
    root_->stopAllActions();
    root_->run(
        sequence(leave(getContentSize().center()), call(std::move(action)), call([this] { removeFromParent(); })));
}

}  // namespace tresk
