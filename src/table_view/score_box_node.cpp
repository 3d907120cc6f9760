#include "table_view/score_box_node.h"

#include <fmt/core.h>

#include "client/sound_manager.h"
#include "core/money.h"
#include "core/numbers.h"
#include "engine/scene/particle_system.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "table_view/result_look.h"

namespace tresk {
namespace {

constexpr Color kGainColor{39, 168, 37};
constexpr Color kLossColor{149, 43, 43};
constexpr Color kNeutralColor{67, 67, 67};
constexpr Color kGoldColor{255, 180, 50};
constexpr Color kTextOnGold{66, 41, 0};
constexpr Color kTextOnNeutral{242, 242, 242};

/// An amount that leaves less room than this in the box widens it, to the amount and the padding.
constexpr float kLeastMoneyRoom = 50;
constexpr float kMoneyPadding = 30;

constexpr float kParticleScale = 0.7f;
constexpr float kFloatingScale = 1.2f;
constexpr Vec2 kFloatingRise{0, 75};

Color colorOf(int score) {
    if (score == 0) return kNeutralColor;
    return score > 0 ? kGainColor : kLossColor;
}

std::string signedText(int score) {
    return fmt::format("{:+}", score);
}

void pop(Text& label) {
    constexpr float kPopSeconds = 0.1f;
    constexpr float kPopScale = 1.4f;
    label.stopAllActions();
    label.setScale(1);
    label.run(sequence(easeElasticOut(scaleTo(kPopSeconds, kPopScale)), scaleTo(kPopSeconds, 1)));
}

}  // namespace

bool ScoreBoxNode::init() {
    setCascadeColor(true);
    setCascadeOpacity(true);
    root_ = addChild(loadLayout("ui/Common/ScoreBox.csb")->find("Root"));
    baseSize_ = root_->getContentSize();
    textScoreWin_ = root_->find<Text>("TextScoreWin");
    textScoreLose_ = root_->find<Text>("TextScoreLose");
    textMoney_ = root_->find<Text>("TextMoney");
    textScoreChange_ = root_->find<Text>("TextScoreChange");
    backgroundScore_ = root_->find("backgroundScore");
    backgroundMoney_ = root_->find("backgroundMoney");

    particle_ = addChild(create<ParticleSystem>(ResultLook::kSmallBurst), ResultLook::kBehind);
    particle_->setScale(kParticleScale);
    reset();
    return true;
}

void ScoreBoxNode::reset() {
    stopAllActions();
    setVisible(false);
    setPosition(basePosition_);
    setScale(1);
    setRotation(0);
    setRotationY(0);
    particle_->setVisible(false);
    root_->setContentSize(baseSize_);

    currentScore_ = 0;
    for (Text* label : {textScoreWin_, textScoreLose_, textMoney_}) label->setText("");
    backgroundScore_->setColor(colorOf(0));
    showOnly(nullptr);
}

void ScoreBoxNode::addScore(int delta) {
    currentScore_ = saturatingAdd(currentScore_, delta);
    setTextCurrentScore();
    playNewScoreAnimation(delta);
    if (delta <= 0) return;

    // The box gives a little when it gains.
    constexpr float kGiveSeconds = 0.05f;
    constexpr float kGiveScale = 0.9f;
    run(sequence(scaleTo(kGiveSeconds, kGiveScale), scaleTo(kGiveSeconds, 1)));
    particle_->restart();
    particle_->setVisible(true);
}

void ScoreBoxNode::setTextCurrentScore() {
    scoreLabel().setText(signedText(currentScore_));
    backgroundScore_->setColor(colorOf(currentScore_));
    showOnly(&scoreLabel());
}

void ScoreBoxNode::playNewScoreAnimation(int delta) {
    pop(scoreLabel());
    if (delta == 0) return;

    const RefPtr<Text> change = clone(*textScoreChange_);
    change->setText(signedText(delta));
    change->setVisible(true);
    change->setColor(colorOf(delta));
    floatAway(change, baseSize_.height / 2 + 5);
}

void ScoreBoxNode::changeScoreToMoney(double money) {
    const bool gain = money > 0;
    const char* sign = gain ? "+" : money < 0 ? "-" : "";
    textMoney_->setText(fmt::format("{} {}", sign, GameUtils::MoneyFormat(std::abs(money), "$")));
    textMoney_->setColor(gain ? kTextOnGold : kTextOnNeutral);
    backgroundMoney_->setColor(gain ? kGoldColor : kNeutralColor);

    if (const float width = textMoney_->getContentSize().width; width > baseSize_.width - kLeastMoneyRoom) {
        root_->setContentSize({width + kMoneyPadding, baseSize_.height});
    }
    showOnly(textMoney_);
}

void ScoreBoxNode::convertScoreToMoney(float bonusRate, double money) {
    changeScoreToMoney(money);
    playBonusRate(bonusRate);
}

void ScoreBoxNode::playBonusRate(float rate) {
    pop(*textMoney_);
    floatAway(ResultLook::createBonusLabel(rate), baseSize_.height / 2.5f);
    playSound(SoundEvent::Row3Won);
}

void ScoreBoxNode::showOnly(const Text* label) {
    for (Text* each : {textScoreWin_, textScoreLose_, textMoney_}) each->setVisible(each == label);
    backgroundScore_->setVisible(label != textMoney_);
    backgroundMoney_->setVisible(label == textMoney_);
}

void ScoreBoxNode::floatAway(const RefPtr<Text>& label, float startY) {
    constexpr float kFloatingSeconds = 1;
    label->setPosition({root_->getContentSize().width / 2, startY});
    label->setScale(kFloatingScale);
    label->run(sequence(moveBy(kFloatingSeconds, kFloatingRise), removeSelf()));
    root_->addChild(label, ResultLook::kBehind);
}

}  // namespace tresk
