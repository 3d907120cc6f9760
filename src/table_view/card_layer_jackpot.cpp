/*
 * Plays the jackpot animations of a match: the stakes flying into the pot, the round banner, the
 * crown of a winning streak and the pay-out. Each stake adds to jackpotGiven_, which showPotGrowth
 * takes and clears once the boxes have arrived. At the end of a round jackpotSteps returns one
 * timed sequence for the caller to run, and its last part hands the winners in jackpotInfo_ to
 * payOut. Boxes, banner and crown end their own sequences with removeSelf, so no pointer to them
 * is kept here.
 */
#include "client/sound_manager.h"
#include "core/text_manager.h"
#include "engine/director.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/text.h"
#include "table_view/card_layer.h"
#include "table_view/money_box_node.h"
#include "table_view/result_look.h"

namespace tresk {
namespace {

constexpr int kMoneyBoxZ = 103;
constexpr int kRoundBannerZ = 200;
constexpr float kStakeScale = 0.8f;
constexpr float kSinkingScale = 1.3f;
// The banner stands 12 units above the centre of the window.
constexpr Vec2 kRoundBannerLift{0, 12};

// A crown from showWinConsecutive lands after 0.25 + 0.75 + 0.7 + 0.1 = 1.8 seconds, so one
// started at once has settled before these 3 are over.
constexpr float kCrownSeconds = 3;
constexpr float kPotToCentreSeconds = 2;
constexpr float kPayOutSeconds = 5;
constexpr float kGlowTurnSeconds = 15;

/// How long a box or a picture takes to come in, how long it stays, and how long it takes to go on or away.
struct Appearance {
    float in, stay, out;
};

/// Each seat's stake rises a little, waits while the seat's gold is updated, flies to the pot and fades there.
constexpr int kStakeStartOpacity = 150;
constexpr Vec2 kStakeRise{0, 25};
constexpr Appearance kStake{.in = 0.3f, .stay = 1, .out = 0.75f};
// The fade starts at 2 seconds, just before the flight ends at 0.3 + 1 + 0.75 = 2.05, and the box
// is gone at 2.1, which is when kPotGrowthDelay runs out.
constexpr float kStakeSeconds = 2;
constexpr float kStakeFadeSeconds = 0.1f;
/// The pot shows what it gained once the stakes have arrived.
constexpr float kPotGrowthDelay = 2.1f;
// Equals the 0.3 + 0.5 + 0.2 seconds of kPotGrowth, so the pot's own figure changes as the box has
// shrunk to nothing.
constexpr float kPotGrowthSeconds = 1;
constexpr float kPotGrowthStartScale = kStakeScale * 0.95f;
constexpr Appearance kPotGrowth{.in = 0.3f, .stay = 0.5f, .out = 0.2f};

constexpr float kRoundBannerStartScale = 0.5f;
constexpr float kRoundBannerDelay = 0.1f;
constexpr Appearance kRoundBanner{.in = 0.2f, .stay = 2, .out = 0.2f};

constexpr float kRoundEndPause = 1;
constexpr float kPotResetSeconds = 1;
constexpr Appearance kCrown{.in = 0.25f, .stay = 0.75f, .out = 0.7f};
constexpr float kCrownLandingPause = 0.1f;
constexpr float kPrizeScale = 1.2f;
constexpr Appearance kPrize{.in = 0.3f, .stay = 1, .out = 1};
constexpr float kPrizeLevelPause = 0.2f;

// Makes the glow swell from nothing to the opacity and scale it had in the template, then leaves
// it turning at 360 / 15 = 24 degrees a second.
void lightUp(Node& glow) {
    constexpr float kGlowDelay = 0.1f;
    constexpr float kGlowSeconds = 0.1f;
    // The targets are read from the glow while this action is built, so the zeros below must be
    // set afterwards or the glow would stay invisible.
    glow.run(sequence(delay(kGlowDelay),
                      spawn(fadeTo(kGlowSeconds, glow.getOpacity()), scaleTo(kGlowSeconds, glow.getScale()))));
    glow.run(repeatForever(rotateBy(kGlowTurnSeconds, 360)));
    glow.setVisible(true);
    glow.setScale(0);
    glow.setOpacity(0);
}

}  // namespace

// The start of a round

void GPTRCardLayer::showGiveJackpotMoney(int position, double change) {
    const SlotInfo* seat = SlotManager::getInstance().getSlotInfoByOrderIdx(position);
    if (!seat) return;
    // A position without a seat has returned by now, so the sum holds only stakes that are also
    // shown flying.
    jackpotGiven_ += change;

    MoneyBoxNode* box = addMoneyBox(interfaceLayer_.getPositionTextMoneyOnScreen(seat->getSlotIdx()));
    box->setMinus(false);
    box->setMoney(change);
    box->setPosition(box->onScreenNear(box->getPosition(), kStakeScale));
    box->setOpacity(kStakeStartOpacity);
    box->setScale(kStakeScale);
    box->run(sequence(spawn(fadeIn(kStake.in), easeExponentialOut(moveBy(kStake.in, kStakeRise))),
                      call([this, position] { interfaceLayer_.updateMoney(position); }), delay(kStake.stay),
                      easeCubicOut(moveTo(kStake.out, interfaceLayer_.getPositionJackpotMoneyOnScreen()))));
    // Runs beside the flight above rather than after it, so the box can fade while it is still
    // moving.
    box->run(sequence(delay(kStakeSeconds), fadeOut(kStakeFadeSeconds), removeSelf()));

    // All the stakes fly together, so the player's paces what follows.
    if (position != kMainPosition) return;
    playSound(SoundEvent::JackpotStake);
    // Runs on the layer because the box removes itself at 2.1 seconds. The sum is read only then,
    // so stakes given after the player's in the same round still count.
    run(sequence(delay(kPotGrowthDelay), call([this] { showPotGrowth(); }), delay(kPotGrowthSeconds), call([this] {
                     scene_.updateRoundJackpot();
                     playSound(SoundEvent::JackpotPotGrows);
                 })));
}

void GPTRCardLayer::showPotGrowth() {
    MoneyBoxNode* box = addMoneyBox(interfaceLayer_.getPositionJackpotMoneyOnScreen());
    // The sum is negative and the box shows a gain: four stakes of -100 appear as 400. Taking it
    // with exchange leaves 0 for the next round.
    box->setMoney(-std::exchange(jackpotGiven_, 0));
    box->setScale(kPotGrowthStartScale);
    box->run(sequence(easeBackOut(scaleTo(kPotGrowth.in, kStakeScale)), delay(kPotGrowth.stay),
                      scaleTo(kPotGrowth.out, 0), removeSelf()));
}

void GPTRCardLayer::showStartRoundEffect(int round) {
    interfaceLayer_.speedUpJackpotBackgroundAnimation(false);
    const Node* model = interfaceLayer_.getLayoutStartRound();
    if (!model) return;

    // The template stays untouched in the heads-up layer. The reference keeps the copy alive until
    // addToScene has given it a parent.
    const RefPtr<Node> banner = clone(*model);
    addToScene(banner.get(), director().getWinSize().center() + kRoundBannerLift, kRoundBannerZ);
    banner->find<Text>("Label")->setText(text(round == 1 ? TextId::JackpotFirstRound : TextId::JackpotRound, round));
    banner->setScale(kRoundBannerStartScale);
    banner->setOpacity(0);
    banner->setVisible(false);
    banner->run(sequence(delay(kRoundBannerDelay), show(), spawn(fadeIn(kRoundBanner.in), scaleTo(kRoundBanner.in, 1)),
                         call([] { playSound(SoundEvent::JackpotRound); }), delay(kRoundBanner.stay),
                         fadeOut(kRoundBanner.out), removeSelf()));
}

// The end of a round

Action GPTRCardLayer::jackpotSteps() {
    // The conditions below are tested when the sequence is built, not when it plays, so the
    // scene's flags and jackpotInfo_ must be set before this is called. With all three parts it
    // lasts 1 + 3 + 1 + 2 + 5 = 12 seconds; with none it is just the pause.
    std::vector steps{delay(kRoundEndPause)};
    if (scene_.isWinConsecutiveFound()) {
        steps.push_back(sequence(call([this] { scene_.updateUserRank1(); }), delay(kCrownSeconds)));
    }
    if (scene_.isResetJackpot())
        steps.push_back(sequence(call([this] { scene_.resetJackpot(); }), delay(kPotResetSeconds)));
    if (!jackpotInfo_.empty()) {
        const Action claim = call([this] {
            interfaceLayer_.showJackpotRound(false);
            interfaceLayer_.runJackpotBackgroundAnimation(false);
            showClaimJackpotEffect();
        });
        // Only this branch reports onAllRoundCompleted, so without winners the sequence ends with
        // no such call.
        steps.push_back(sequence(call([this] { interfaceLayer_.showEffectJackpotEndRound(); }),
                                 delay(kPotToCentreSeconds), claim, delay(kPayOutSeconds),
                                 call([this] { scene_.onAllRoundCompleted(); })));
    }
    return sequence(std::move(steps));
}

void GPTRCardLayer::showWinConsecutive(int position, int streak) {
    const Node* model = interfaceLayer_.getLayoutWinConsecutiveTemplate();
    if (!model) return;
    const std::vector<Vec2>& starts = interfaceLayer_.getListWinConsecutivePosition();
    // A position outside the list starts the crown at the world origin instead of reading past the
    // end.
    const Vec2 start = position >= 0 && position < std::ssize(starts) ? starts[position] : Vec2{};
    const Vec2 target = interfaceLayer_.getWinConsecutiveIconPosition(streak);

    // The seat is looked up when the crown lands, so no pointer to it is held during the flight.
    const Action land = call([this, position, streak] {
        // A new holder clears the panel's crowns, so the crown is set second.
        interfaceLayer_.setRoundJackpotUser(SlotManager::getInstance().getSlotInfoByOrderIdx(position));
        interfaceLayer_.setRoundJackpotWinConsecutive(streak);
        interfaceLayer_.speedUpJackpotBackgroundAnimation(true);
    });
    Node* crown = addChild(clone(*model));
    crown->setPins({});
    // The crown is a child of this layer, unlike the boxes and the banner, so its world points
    // have to be converted.
    crown->setPosition(convertToNodeSpace(start));
    crown->setScale(0);
    crown->setVisible(true);
    crown->run(sequence(easeBackOut(scaleTo(kCrown.in, 1)), delay(kCrown.stay),
                        easeCircleOut(moveTo(kCrown.out, convertToNodeSpace(target))), delay(kCrownLandingPause), land,
                        removeSelf()));
    lightUp(*crown->find("glow"));
    playSound(SoundEvent::CrownAppears);
}

void GPTRCardLayer::showClaimJackpotEffect() {
    if (jackpotInfo_.empty()) return;
    interfaceLayer_.setRoundJackpot(0, 0);
    // Taking the list out of the member means that a second call finds it empty and pays nothing
    // again. A winner whose slot has no seat is skipped.
    for (const TRJackpotInfo& winner : std::exchange(jackpotInfo_, {})) {
        if (SlotInfo* seat = SlotManager::getInstance().getSlotInfo(winner.slotIndex)) payOut(winner, *seat);
    }
}

void GPTRCardLayer::payOut(const TRJackpotInfo& winner, SlotInfo& seat) {
    MoneyBoxNode* box = addMoneyBox(interfaceLayer_.getPositionJackpotOnScreen());
    // winner.money is the new total, so the prize is the difference and must be worked out before
    // the seat is updated: 1500 against 1000 held shows 500.
    box->setMoney(winner.money - seat.getMoney());
    box->setOpacity(0);
    box->setScale(0);
    box->addChild(create<ParticleSystem>(ResultLook::kSmallBurst), ResultLook::kBehind);

    // The seat's data changes at once, but the display follows only in the credit step, when the
    // box has sunk into the seat.
    seat.setMoney(winner.money);
    // Level and experience are taken over for the player alone.
    if (winner.orderIdx == kMainPosition) {
        seat.setLevel(winner.level);
        seat.setLevelCurrentExp(winner.levelExp);
        seat.setLevelTotalExp(winner.nextExp);
    }

    const Action credit = call([this, position = winner.orderIdx] {
        interfaceLayer_.updateMoney(position);
        playSound(SoundEvent::GoldCount);
    });
    const Vec2 destination =
        box->onScreenNear(interfaceLayer_.getPositionTextMoneyOnScreen(winner.slotIndex), kSinkingScale);
    box->run(sequence(spawn(fadeIn(kPrize.in), easeBackOut(scaleTo(kPrize.in, kPrizeScale))), delay(kPrize.stay),
                      easeExponentialOut(moveTo(kPrize.out, destination)), ResultLook::sinkIntoSeat(kSinkingScale),
                      credit, delay(kPrizeLevelPause), call([this] { interfaceLayer_.updateLevel(); }), removeSelf()));
}

// The parent owns the box once it is added, so the returned pointer is good only until the box
// removes itself. Callers must give it a sequence that ends in removeSelf.
MoneyBoxNode* GPTRCardLayer::addMoneyBox(Vec2 position) {
    const RefPtr<MoneyBoxNode> box = create<MoneyBoxNode>();
    addToScene(box.get(), position, kMoneyBoxZ);
    return box.get();
}

void GPTRCardLayer::addToScene(Node* node, Vec2 position, int zOrder) {
    node->setPins({});
    node->setPosition(position);
    // The node goes beside this layer, so the layer must already have a parent. The position is
    // used unconverted and has to suit the parent's space.
    getParent()->addChild(node, zOrder);
}

}  // namespace tresk
