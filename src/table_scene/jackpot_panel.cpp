/*
 * Runs the widgets of the jackpot panel. Showing it restores the home place, the scale and the
 * taps, which presentAt changes for the pay-out, and a pot that is counted up brings it home too.
 * The panel's movement, the pot's count and the lights run on separate nodes, so one can be
 * stopped without the others. setHolder and setStreak share the crowns: a new holder puts them
 * out, and a rising streak then lights them one by one.
 */
#include "table_scene/jackpot_panel.h"

#include <algorithm>
#include <cmath>

#include "client/avatar.h"
#include "client/my_actions_manager.h"
#include "client/sound_manager.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/text.h"
#include "server/services/svr_jackpot.h"

namespace tresk {
namespace {

constexpr int kLightsActionTag = 1;
constexpr float kSlowLightSeconds = 0.6f;
constexpr float kFastLightSeconds = 0.12f;

constexpr float kPotPause = 0.2f;
constexpr float kPotCountSeconds = 1;
constexpr double kPotSteps = 1000;

constexpr int kAvatarTag = 1;
constexpr int kBurstTag = 2;
constexpr int kCrownCount = 3;
constexpr float kGlowTurnSeconds = 15;
constexpr float kPresentSeconds = 0.5f;

void setLit(Node& crown, bool lit) {
    constexpr float kGlowDelay = 0.1f;
    constexpr float kGlowSeconds = 0.1f;
    crown.find("Active")->setVisible(lit);
    crown.find("NotActive")->setVisible(!lit);

    Node* glow = crown.find("glow");
    // The glow's turn repeats forever, so without this stop a crown lit again would gather a
    // second turn on top of the first.
    glow->stopAllActions();
    glow->setVisible(lit);
    if (!lit) return;
    glow->setOpacity(0);
    glow->run(sequence(delay(kGlowDelay), fadeIn(kGlowSeconds)));
    glow->run(repeatForever(rotateBy(kGlowTurnSeconds, 360)));
}

}  // namespace

JackpotPanel::JackpotPanel(Widget& panel)
    : panel_(panel),
      lights_(panel.find<Sprite>("bg")),
      pot_(panel.find<Text>("TextJackpotMoney")),
      crowns_(panel.find("LayoutCrown")),
      home_(panel.getPosition()) {
    panel_.setVisible(false);

    // The holder and the crowns stay centred when the streak needs fewer crowns than the layout has.
    const int unused = kCrownCount - std::clamp(s_jackpotRequire.consecutive, 1, kCrownCount);
    Node* row = panel.find("LayoutStreak");
    // Half the width freed by the missing crowns: with 2 crowns needed out of 3 and a layout 300
    // wide, the row moves by 300 * 1 / 3 / 2 = 50. The clamp keeps the shift between 0 and a third
    // of the width.
    row->setPositionX(row->getPosition().x + crowns_->getContentSize().width * unused / kCrownCount / 2);
}

void JackpotPanel::show(bool show) {
    if (show) goHome();
    panel_.setVisible(show);
    panel_.setEnabled(true);
}

void JackpotPanel::goHome() {
    panel_.stopAllActions();
    panel_.setPosition(home_);
    panel_.setScale(1);
}

void JackpotPanel::presentAt(Vec2 world) {
    constexpr float kPresentScale = 1.1f;
    // The move is made in the parent's space, so the world point is converted first. The sounds
    // wait for the arrival, and a goHome before then cancels them along with the move.
    const Vec2 target = panel_.getParent()->convertToNodeSpace(world);
    panel_.stopAllActions();
    panel_.setEnabled(false);
    panel_.run(sequence(
        spawn(easeExponentialOut(moveTo(kPresentSeconds, target)), scaleTo(kPresentSeconds, kPresentScale)), call([] {
            playSound(SoundEvent::JackpotEnd);
            playSound(SoundEvent::JackpotWon);
        })));
}

void JackpotPanel::changeLanguage() {
    panel_.find<Text>("LabelRound")->setText(text(TextId::JackpotRound, ""));
}

void JackpotPanel::setPot(double from, double to) {
    const auto display = [label = pot_](double amount) { label->setText(GameUtils::MoneyFormat(amount, "$")); };
    // Ends an earlier count, which would otherwise go on writing to the same label.
    pot_->stopAction(MyActionsManager::kMoneyActionTag);
    if (to == 0) return display(0);

    goHome();
    display(from);
    const auto count = [=](Node&, float progress) {
        // The count moves in thousandths of the way: from 1000 to 3000, progress 0.2504 is floored
        // to 0.25 and shows 1500. At progress 1 it lands on the target exactly.
        display(std::lerp(from, to, std::floor(progress * kPotSteps) / kPotSteps));
    };
    pot_->run(sequence(delay(kPotPause), tween(kPotCountSeconds, count)), MyActionsManager::kMoneyActionTag);
}

void JackpotPanel::setRound(int round) {
    panel_.find<Text>("LabelRoundValue")->setText(std::to_string(round));
}

void JackpotPanel::setHolder(SlotInfo* holder) {
    // The same holder named again keeps the crowns won so far. Null always goes on, to show the
    // empty border and the unknown picture.
    if (holder && holder_ == holder) return;
    holder_ = holder;
    panel_.find("Border")->setVisible(holder != nullptr);
    panel_.find("BorderEmpty")->setVisible(holder == nullptr);
    const std::string picture = holder ? holder->getAvatarLink() : "BotAvatar/unknown.png";
    if (!picture.empty()) Avatar::showIn(*panel_.find("LayoutAvatar"), picture, kAvatarTag);
    if (holder) setStreak(0);
}

// A streak of 1 or more lights just the crown of that number, so a caller must go up one at a
// time: 2 after 1 leaves crown 1 lit, while 3 straight after 0 would light the third alone. Crowns
// beyond the required streak stay hidden.
void JackpotPanel::setStreak(int streak) {
    for (int number = 1; number <= kCrownCount; ++number) {
        Node* crown = findCrown(number);
        if (!crown) continue;
        crown->setVisible(number <= s_jackpotRequire.consecutive);
        if (streak < 1) {
            setLit(*crown, false);
            crown->setLocalZOrder(number);
        } else if (number == streak && crown->isVisible()) {
            dropCrown(*crown, number);
        }
    }
}

/// The crown drops onto the panel from larger than life.
void JackpotPanel::dropCrown(Node& crown, int number) {
    constexpr float kBurstScale = 0.75f;
    constexpr float kDropScale = 1.5f;
    constexpr float kDropSeconds = 0.2f;
    auto* burst = static_cast<ParticleSystem*>(crowns_->getChildByTag(kBurstTag));
    if (!burst) {
        burst = crowns_->addChild(create<ParticleSystem>("particle/test3.plist"));
        burst->setTag(kBurstTag);
        burst->setScale(kBurstScale);
    }
    burst->setPosition(crown.getPosition());
    burst->restart();

    setLit(crown, true);
    // Times ten puts a landed crown above those still unlit: crown 1 gets 10, while crown 3 waits
    // at 3. setStreak restores the plain number when the crowns go out.
    crown.setLocalZOrder(number * 10);
    crown.setScale(kDropScale);
    crown.run(easeBackIn(scaleTo(kDropSeconds, 1)));
    playSound(SoundEvent::CrownLands);
}

Node* JackpotPanel::findCrown(int number) const {
    return crowns_->getChildByName(fmt::format("Rank{}", number));
}

void JackpotPanel::runLights(bool on) {
    if (!on) {
        lights_->stopAllActions();
        lights_->setPicture("ui/ImagesCommon/jackpot_bg.png");
    } else if (!lights_->hasAction(kLightsActionTag)) {
        // Reached only when no lights run, so a second call doesn't slow down a fast blink.
        startLights(kSlowLightSeconds);
    }
}

void JackpotPanel::speedUpLights(bool fast) {
    if (lights_->hasAction(kLightsActionTag)) startLights(fast ? kFastLightSeconds : kSlowLightSeconds);
}

void JackpotPanel::startLights(float secondsPerFrame) {
    const Action blink =
        animate({"ui/ImagesCommon/jackpot_bg1.png", "ui/ImagesCommon/jackpot_bg2.png"}, secondsPerFrame);
    // The frame time is fixed inside the action, so a change of speed means a restart.
    lights_->stopAllActions();
    lights_->run(repeatForever(blink), kLightsActionTag);
}

Vec2 JackpotPanel::getPosition() const {
    return panel_.getWorldPosition();
}

Vec2 JackpotPanel::getPotPosition() const {
    return pot_->getWorldPosition() - Vec2{0, 1};
}

Vec2 JackpotPanel::getCrownPosition(int streak) const {
    const Node* crown = findCrown(streak);
    return crown ? crown->getWorldPosition() : Vec2{};
}

}  // namespace tresk
