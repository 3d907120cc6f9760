#pragma once

#include "bridge/prelude.h"
#include "engine/scene/node.h"

namespace tresk {

/// A signed amount of gold in a box that fits it.
class MoneyBoxNode : public Node {
public:
    bool init() override;

    /// Whether the amounts set from now on keep their "-". They do at first.
    void setMinus(bool minus) { minus_ = minus; }
    void setMoney(double money);
    /// The point of the world nearest to `wanted` at which the box, at that scale, is clear of the screen's sides.
    Vec2 onScreenNear(Vec2 wanted, float scale) const;

private:
    Node* root_ = nullptr;
    bool minus_ = true;
};

}  // namespace tresk
