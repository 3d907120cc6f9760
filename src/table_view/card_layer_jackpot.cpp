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
constexpr Vec2 kRoundBannerLift{0, 12};

constexpr float kCrownSeconds = 3;
constexpr float kPotToCentreSeconds = 2;
constexpr float kPayOutSeconds = 5;
constexpr float kGlowTurnSeconds = 15;

void lightUp(Node& glow) {
    glow.run(sequence(delay(0.1f), spawn(fadeTo(0.1f, glow.getOpacity()), scaleTo(0.1f, glow.getScale()))));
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
    jackpotGiven_ += change;

    MoneyBoxNode* box = addMoneyBox(interfaceLayer_.getPositionTextMoneyOnScreen(seat->getSlotIdx()));
    box->setMinus(false);
    box->setMoney(change);
    box->setPosition(box->onScreenNear(box->getPosition(), kStakeScale));
    box->setOpacity(150);
    box->setScale(kStakeScale);
    box->run(sequence(spawn(fadeIn(0.3f), easeExponentialOut(moveBy(0.3f, {0, 25}))),
                      call([this, position] { interfaceLayer_.updateMoney(position); }), delay(1),
                      easeCubicOut(moveTo(0.75f, interfaceLayer_.getPositionJackpotMoneyOnScreen()))));
    box->run(sequence(delay(2), fadeOut(0.1f), removeSelf()));

    // All the stakes fly together, so the player's paces what follows.
    if (position != kMainPosition) return;
    playSound(SoundEvent::JackpotStake);
    run(sequence(delay(2.1f), call([this] { showPotGrowth(); }), delay(1), call([this] {
                     scene_.updateRoundJackpot();
                     playSound(SoundEvent::JackpotPotGrows);
                 })));
}

void GPTRCardLayer::showPotGrowth() {
    MoneyBoxNode* box = addMoneyBox(interfaceLayer_.getPositionJackpotMoneyOnScreen());
    box->setMoney(-std::exchange(jackpotGiven_, 0));
    box->setScale(kStakeScale * 0.95f);
    box->run(sequence(easeBackOut(scaleTo(0.3f, kStakeScale)), delay(0.5f), scaleTo(0.2f, 0), removeSelf()));
}

void GPTRCardLayer::showStartRoundEffect(int round) {
    interfaceLayer_.speedUpJackpotBackgroundAnimation(false);
    const Node* model = interfaceLayer_.getLayoutStartRound();
    if (!model) return;

    const RefPtr<Node> banner = clone(*model);
    addToScene(banner.get(), director().getWinSize().center() + kRoundBannerLift, kRoundBannerZ);
    banner->find<Text>("Label")->setText(text(round == 1 ? TextId::JackpotFirstRound : TextId::JackpotRound, round));
    banner->setScale(0.5f);
    banner->setOpacity(0);
    banner->setVisible(false);
    banner->run(sequence(delay(0.1f), show(), spawn(fadeIn(0.2f), scaleTo(0.2f, 1)),
                         call([] { playSound(SoundEvent::JackpotRound); }), delay(2), fadeOut(0.2f), removeSelf()));
}

// The end of a round

Action GPTRCardLayer::jackpotSteps() {
    std::vector steps{delay(1)};
    if (scene_.isWinConsecutiveFound()) {
        steps.push_back(sequence(call([this] { scene_.updateUserRank1(); }), delay(kCrownSeconds)));
    }
    if (scene_.isResetJackpot()) steps.push_back(sequence(call([this] { scene_.resetJackpot(); }), delay(1)));
    if (!jackpotInfo_.empty()) {
        const Action claim = call([this] {
            interfaceLayer_.showJackpotRound(false);
            interfaceLayer_.runJackpotBackgroundAnimation(false);
            showClaimJackpotEffect();
        });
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
    const Vec2 start = position >= 0 && position < std::ssize(starts) ? starts[position] : Vec2{};
    const Vec2 target = interfaceLayer_.getWinConsecutiveIconPosition(streak);

    const Action land = call([this, position, streak] {
        // A new holder clears the panel's crowns, so the crown is set second.
        interfaceLayer_.setRoundJackpotUser(SlotManager::getInstance().getSlotInfoByOrderIdx(position));
        interfaceLayer_.setRoundJackpotWinConsecutive(streak);
        interfaceLayer_.speedUpJackpotBackgroundAnimation(true);
    });
    Node* crown = addChild(clone(*model));
    crown->setPins({});
    crown->setPosition(convertToNodeSpace(start));
    crown->setScale(0);
    crown->setVisible(true);
    crown->run(sequence(easeBackOut(scaleTo(0.25f, 1)), delay(0.75f),
                        easeCircleOut(moveTo(0.7f, convertToNodeSpace(target))), delay(0.1f), land, removeSelf()));
    lightUp(*crown->find("glow"));
    playSound(SoundEvent::CrownAppears);
}

void GPTRCardLayer::showClaimJackpotEffect() {
    if (jackpotInfo_.empty()) return;
    interfaceLayer_.setRoundJackpot(0, 0);
    for (const TRJackpotInfo& winner : std::exchange(jackpotInfo_, {})) {
        if (SlotInfo* seat = SlotManager::getInstance().getSlotInfo(winner.slotIndex)) payOut(winner, *seat);
    }
}

void GPTRCardLayer::payOut(const TRJackpotInfo& winner, SlotInfo& seat) {
    MoneyBoxNode* box = addMoneyBox(interfaceLayer_.getPositionJackpotOnScreen());
    box->setMoney(winner.money - seat.getMoney());
    box->setOpacity(0);
    box->setScale(0);
    box->addChild(create<ParticleSystem>(ResultLook::kSmallBurst), ResultLook::kBehind);

    seat.setMoney(winner.money);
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
    box->run(sequence(spawn(fadeIn(0.3f), easeBackOut(scaleTo(0.3f, 1.2f))), delay(1),
                      easeExponentialOut(moveTo(1, destination)), ResultLook::sinkIntoSeat(kSinkingScale), credit,
                      delay(0.2f), call([this] { interfaceLayer_.updateLevel(); }), removeSelf()));
}

MoneyBoxNode* GPTRCardLayer::addMoneyBox(Vec2 position) {
    const RefPtr<MoneyBoxNode> box = create<MoneyBoxNode>();
    addToScene(box.get(), position, kMoneyBoxZ);
    return box.get();
}

void GPTRCardLayer::addToScene(Node* node, Vec2 position, int zOrder) {
    node->setPins({});
    node->setPosition(position);
    getParent()->addChild(node, zOrder);
}

}  // namespace tresk
