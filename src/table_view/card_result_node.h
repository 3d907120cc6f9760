#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "table_view/result_info.h"

namespace engine {
class ImageView;
class Text;
}  // namespace engine

namespace tresk {

class Card;
class ResultEffects;

/// One seat's 13 cards on the table, in three overlapping rows around the node's origin, and their part in a
/// comparison: row by row, or as a whole hand when one of the two is foul or special.
class GPTRCardResultNode : public Node {
public:
    static constexpr float kNormalSpeedRate = 0.5f;

    /// The seconds that pace the reveal of a row. A change applies from the next row on.
    static void setSpeedRate(float rate) { _compareSpeedRate = rate; }
    static float getSpeedRate() { return _compareSpeedRate; }

    /// The main node is the player's: it has larger cards, and it plays the sounds of won and lost rows.
    explicit GPTRCardResultNode(bool main) : main_(main) {}
    bool init() override;

    /// Told the points of each row, or of the whole hand, as they are revealed.
    void setAddScoreCallback(std::function<void(int)> callback) { addScoreCallback_ = std::move(callback); }
    /// The main node never calls it.
    void setShowResultDoneCallback(std::function<void()> callback) { showResultDoneCallback_ = std::move(callback); }

    void setListCardIndex(CardList cards) { resultInfo_.cards = std::move(cards); }
    void setResultInfo(TRResultInfo info) { resultInfo_ = std::move(info); }
    /// The points against the next opponent.
    void setScore(std::vector<int> rowScores) { resultInfo_.rowScores = std::move(rowScores); }
    bool shouldShowCompare() const { return resultInfo_.hasRowScores(); }

    /// Lays the cards out face down.
    void showCardPlaying();
    /// Lays them out face up, once a deal. They come from 13 world points or, without those, from the centre.
    void showCard(const std::vector<Vec2>& startPositions = {});
    /// Plays this seat's side of one comparison.
    void showResult(bool wholeHand);
    void zoom();
    void showSpecialHandResult(CardHand special);
    void showResultTypeEffect(ResultType type);
    /// Gathers the cards up, and resets soon after.
    void close();
    void reset();

private:
    static float _compareSpeedRate;

    std::span<Card* const> cardsOfRow(int row) const;
    float cardScale() const;
    Vec2 calculateCardPos(int index) const;
    void prepareCards();
    void highlightCardHandRow();
    void collapseCard();

    void revealRow(int row);
    void stepForward(int row, bool won, float speed);
    void labelRow(int row, bool won, float speed);
    void fitStrip(int row, float growth);
    void revealWholeHand();
    void reportPoints(int points, int row);
    Action ending();

    const bool main_;
    TRResultInfo resultInfo_;
    std::function<void(int)> addScoreCallback_;
    std::function<void()> showResultDoneCallback_;
    bool cardShown_ = false;

    std::array<Card*, kHandSize> listCards_{};
    /// Lies across the row being compared and names its category.
    ImageView* imageFocusText_ = nullptr;
    Text* textResult_ = nullptr;
    ResultEffects* effectNode_ = nullptr;
};

}  // namespace tresk
