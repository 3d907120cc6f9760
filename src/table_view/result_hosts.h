#pragma once

#include <vector>

#include "bridge/prelude.h"
#include "engine/geometry.h"

namespace engine {
class Node;
}

namespace tresk {

class SlotInfo;

/// What the result layer reports to the table scene, and asks of it.
class ResultScene {
public:
    /// Every hand is compared and the points are turning into gold.
    virtual void onCompareDone() = 0;
    /// The last effect of the match is over.
    virtual void onCardLayerEffectComplete() = 0;

    virtual bool isJackpot() const = 0;
    virtual bool isWinConsecutiveFound() const = 0;
    virtual bool isResetJackpot() const = 0;
    virtual void updateRoundJackpot() = 0;
    virtual void updateUserRank1() = 0;
    virtual void resetJackpot() = 0;
    virtual void onAllRoundCompleted() = 0;

protected:
    ~ResultScene() = default;
};

/// What the result layer needs of the heads-up layer. Points are in world coordinates.
class ResultHud {
public:
    /// Has every seat, or the one at a display position, count to the gold of its record.
    virtual void updateMoney() = 0;
    virtual void updateMoney(int position) = 0;
    virtual void updateLevel() = 0;
    virtual Vec2 getPositionTextMoneyOnScreen(int seat) const = 0;

    virtual void showJackpotRound(bool show) = 0;
    virtual void setRoundJackpot(double money, int round) = 0;
    virtual void setRoundJackpotUser(SlotInfo* holder) = 0;
    virtual void setRoundJackpotWinConsecutive(int streak) = 0;
    virtual void showEffectJackpotEndRound() = 0;
    virtual void runJackpotBackgroundAnimation(bool on) = 0;
    virtual void speedUpJackpotBackgroundAnimation(bool fast) = 0;

    virtual Vec2 getPositionJackpotOnScreen() const = 0;
    virtual Vec2 getPositionJackpotMoneyOnScreen() const = 0;
    /// Where a crown appears, by display position, and where that of a streak lands.
    virtual const std::vector<Vec2>& getListWinConsecutivePosition() const = 0;
    virtual Vec2 getWinConsecutiveIconPosition(int streak) const = 0;
    /// Templates that the result layer clones: the round's banner with its "Label", and the crown with its "glow".
    virtual Node* getLayoutStartRound() const = 0;
    virtual Node* getLayoutWinConsecutiveTemplate() const = 0;

protected:
    ~ResultHud() = default;
};

}  // namespace tresk
