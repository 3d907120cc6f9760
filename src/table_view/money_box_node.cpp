/*
 * Shows an amount in the Positive or the Negative part of a loaded layout and fits the root's
 * width to the text, which onScreenNear then uses to keep the box on the screen.
 */
#include "table_view/money_box_node.h"

#include <algorithm>

#include "core/money.h"
#include "engine/director.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr float kPadding = 50;

}  // namespace

bool MoneyBoxNode::init() {
    setName("MoneyBox");
    setCascadeColor(true);
    setCascadeOpacity(true);
    root_ = addChild(loadLayout("ui/GameplayScene/MoneyBox.csb")->find("Root"));
    return true;
}

void MoneyBoxNode::setMoney(double money) {
    const bool gain = money > 0;
    Node* positive = root_->find("Positive");
    Node* negative = root_->find("Negative");
    positive->setVisible(gain);
    negative->setVisible(!gain);

    Text* label = (gain ? positive : negative)->find<Text>("TextMoney");
    // Zero counts as no gain and gets no plus. With minus_ off, -250 is formatted as 250.
    label->setText(GameUtils::MoneyFormat(minus_ ? money : std::abs(money), gain ? "+" : ""));
    root_->setContentSize({label->getContentSize().width + kPadding, root_->getContentSize().height});
}

Vec2 MoneyBoxNode::onScreenNear(Vec2 wanted, float scale) const {
    const float reach = root_->getContentSize().width * scale / 2;
    // A box 200 wide at scale 1 on a screen 1000 wide has x kept within 100 to 900. If the box is
    // too wide for the screen, the left limit wins.
    return {std::max(reach, std::min(wanted.x, director().getWinSize().width - reach)), wanted.y};
}

}  // namespace tresk
