#pragma once

#include <array>
#include <vector>

#include "engine/scene/layer.h"
#include "table_view/result_hosts.h"
#include "table_view/result_info.h"
#include "table_view/slot_manager.h"

namespace tresk {

class GPTRCardResultNode;
class MoneyBoxNode;
class ScoreBoxNode;

/// The cards on the table and the show that ends a match: the player's hand against each opponent's in turn, the
/// points turning into gold and, at a jackpot table, the stakes, crowns and pay-out. Points given to it are in world
/// coordinates.
class GPTRCardLayer : public Layer {
public:
    /// The scene and the heads-up layer last as long as this layer runs.
    GPTRCardLayer(ResultScene& scene, ResultHud& hud) : scene_(scene), interfaceLayer_(hud) {}

    /// Both lists go by display position.
    void initLayout(Size size, const std::vector<Vec2>& handPositions, const std::vector<Vec2>& scorePositions);
    void onEnter() override;
    void onExit() override;

    /// The arranging layer's 13 slots, from which the player's cards fly onto the table.
    void setPositionSlotOnScreen(std::vector<Vec2> positions) { slotPositions_ = std::move(positions); }
    void setPositionOfTextBonus(Vec2 position) { textBonusPosition_ = position; }
    void setPositionTextMoneyOfMainUser(Vec2 position) { textMoneyPosition_ = position; }
    void setBetMoney(double bet) { betMoney_ = bet; }
    void setBonusRate(float rate) { bonusRate_ = rate; }

    // During a match

    /// Lays the bots' cards out face down.
    void showUserPlaying();
    void showMainUserCardOnTable(const CardList& hand);
    void showMainUserSpecialHandResult(CardHand special, const CardList& hand);
    void clear();

    // At its end

    void setResult(std::vector<TRResultInfo> results);
    /// The gold that the player really won or lost.
    void setClaimedMoney(double money) { claimedMoney_ = money; }
    void showResult();

    // Jackpot

    void setJackpotInfo(std::vector<TRJackpotInfo> winners) { jackpotInfo_ = std::move(winners); }
    /// Flies the stake of the seat at a display position into the pot; `change` is negative.
    void showGiveJackpotMoney(int position, double change);
    void showStartRoundEffect(int round);
    void showWinConsecutive(int position, int streak);

private:
    GPTRCardResultNode& mainNode() const { return *resultNodes_[kMainPosition]; }
    ScoreBoxNode& mainBox() const { return *scoreBoxes_[kMainPosition]; }

    void turnCardsUp();
    void showMainScoreBox();
    void showNextResult();
    void compareWith(GPTRCardResultNode& opponent);
    void onCompareResultDone();
    void onCompareAllResultDone();
    void showWinAllHands(const TRResultInfo& sweeper);
    void closeCards();

    void convertPointToMoney();
    Action flipToMoney(int points);
    Action flyToPlayer() const;
    void moveBonusToMoney();

    Action jackpotSteps();
    void showPotGrowth();
    void showClaimJackpotEffect();
    void payOut(const TRJackpotInfo& winner, SlotInfo& seat);
    MoneyBoxNode* addMoneyBox(Vec2 position);
    /// Above every layer of the table.
    void addToScene(Node* node, Vec2 position, int zOrder);

    ResultScene& scene_;
    ResultHud& interfaceLayer_;
    std::array<GPTRCardResultNode*, kDisplayPositionCount> resultNodes_{};
    std::array<ScoreBoxNode*, kDisplayPositionCount> scoreBoxes_{};
    std::vector<Vec2> slotPositions_;
    Vec2 textBonusPosition_;
    Vec2 textMoneyPosition_;

    /// By display position, so the player's record is the first.
    std::vector<TRResultInfo> results_;
    /// The opponent in `results_` who is being compared.
    std::size_t resultIndex_ = 0;
    double betMoney_ = 0;
    double claimedMoney_ = 0;
    float bonusRate_ = 1;

    std::vector<TRJackpotInfo> jackpotInfo_;
    /// The stakes that are on their way into the pot, as a negative sum.
    double jackpotGiven_ = 0;
};

}  // namespace tresk
