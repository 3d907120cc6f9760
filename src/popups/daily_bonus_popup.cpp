/*
 * Presents the daily bonus and hands it over once the player takes it. setContent() stores the
 * amounts and the callback, and show() attaches the popup and staggers its entrance. Releasing the
 * button sets taken_ and, after a short delay, receive() runs the callback and then hide() shrinks
 * the content and removes the popup. Call setContent() before show(), since it fills in the texts
 * that the player sees.
 */
#include "popups/daily_bonus_popup.h"

#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/widgets/feedback.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr const char* kLayout = "ui/Common/DailyBonusPopup.csb";
// The entrances follow one another: the popup grows from 0.75 to 1 second, the title from 1 to
// 1.25 and the button from 1.25 to 1.5.
constexpr float kPopupDelay = 0.75f;
constexpr float kTitleDelay = 1;
constexpr float kButtonDelay = 1.25f;
constexpr float kPopSeconds = 0.25f;
constexpr float kReceiveDelay = 0.4f;

void popIn(Node& node, float after) {
    // Set at once rather than after the delay, so that the node is not seen before its turn.
    node.setScale(0);
    node.run(sequence(delay(after), easeBackOut(scaleTo(kPopSeconds, 1))));
}

}  // namespace

bool DailyBonusPopup::init() {
    if (!loadContent(kLayout)) return false;
    // Neither the back key nor a touch outside may dismiss the popup, as that would bypass
    // onReceive_.
    setCloseOnBack(false);
    setCloseOnTouchOutside(false);
    changeLanguage(TextManager::getInstance().getLanguageType());
    find<Button>("ButtonReceive")->onTouch([this](TouchPhase phase) { onButtonTouch(phase); });
    find("ImageRays")->run(turnSlowly());
    return true;
}

void DailyBonusPopup::changeLanguage(Language language) {
    auto* title = find<ImageView>("daily_bonus_title");
    // A language other than these two leaves the title picture as it is.
    if (language == Language::English) title->setPicture("ui/ImagesCommon/daily_bonus_title_E.png");
    if (language == Language::Vietnamese) title->setPicture("ui/ImagesCommon/daily_bonus_title_V.png");
    setCaption(*find("ButtonReceive"), text(TextId::ClaimNow));
}

void DailyBonusPopup::setContent(double money, double bonus, double nextBonus, Callback onReceive) {
    money_ = money;
    bonus_ = bonus;
    onReceive_ = std::move(onReceive);
    find<Text>("text_money")->setText(GameUtils::MoneyFormat(bonus, "+"));
    find<Text>("text_next_money")
        ->setText(text(TextId::DailyBonusTomorrow) + " " + GameUtils::MoneyFormat(nextBonus, "+"));
}

void DailyBonusPopup::show(Node& parent) {
    attach(&parent);
    // Only now: opening has stopped whatever ran on the content.
    checkAndEnableEventDecorLayer(*root_, kLayout);
    popIn(*this, kPopupDelay);
    popIn(*find("daily_bonus_title"), kTitleDelay);
    popIn(*find("panel_button"), kButtonDelay);
    run(sequence(delay(kTitleDelay), call([] { playSound(SoundEvent::DailyBonus); })));
}

void DailyBonusPopup::onButtonTouch(TouchPhase phase) {
    if (phase == TouchPhase::Began) playSound(SoundEvent::ButtonClick);
    // The popup stays up during the delay and the closing animation, so further taps can arrive;
    // taken_ keeps them from paying the bonus twice.
    if (phase != TouchPhase::Ended || taken_) return;
    taken_ = true;
    run(sequence(delay(kReceiveDelay), call([this] { receive(); })));
}

void DailyBonusPopup::receive() {
    // Without a callback there is no reward sound and the popup simply closes.
    if (onReceive_) {
        onReceive_(money_, bonus_);
        playSound(SoundEvent::Reward);
    }
    hide();
}

void DailyBonusPopup::hide() {
    // Removal waits for the end of the animation, or the shrinking would not be seen.
    root_->run(sequence(easeBackIn(scaleTo(kPopSeconds, 0)), call([this] { removeFromParent(); })));
}

}  // namespace tresk
