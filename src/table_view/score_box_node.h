#pragma once

#include "bridge/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace tresk {

/// The box beside a seat's cards that counts its points and at the end shows the gold that they are worth.
class ScoreBoxNode : public Node {
public:
    bool init() override;

    /// Where reset() puts the box.
    void setBasePosition(Vec2 position) { basePosition_ = position; }
    /// Hidden, empty and at its base position.
    void reset();

    int getCurrentScore() const { return currentScore_; }
    void addScore(int delta);

    void changeScoreToMoney(double money);
    /// The same, with the multiplier rising from the box.
    void convertScoreToMoney(float bonusRate, double money);

private:
    Text& scoreLabel() const { return currentScore_ < 0 ? *textScoreLose_ : *textScoreWin_; }
    void setTextCurrentScore();
    void playNewScoreAnimation(int delta);
    void playBonusRate(float rate);
    /// One of the three labels, or none, on the background that goes with it.
    void showOnly(const Text* label);
    void floatAway(const RefPtr<Text>& label, float startY);

    Node* root_ = nullptr;
    Text* textScoreWin_ = nullptr;
    Text* textScoreLose_ = nullptr;
    Text* textMoney_ = nullptr;
    Text* textScoreChange_ = nullptr;
    Node* backgroundScore_ = nullptr;
    Node* backgroundMoney_ = nullptr;
    ParticleSystem* particle_ = nullptr;
    Vec2 basePosition_;
    Size baseSize_;
    int currentScore_ = 0;
};

}  // namespace tresk
