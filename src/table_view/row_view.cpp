#include "table_view/row_view.h"

#include <fmt/core.h>

#include "engine/ui/check_box.h"
#include "engine/ui/text.h"
#include "rules/game_rule_helper.h"

namespace tresk {
namespace {

constexpr Color kPlainScoreColor{255, 242, 218};
constexpr Color kBonusScoreColor{255, 207, 119};
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void RowView::bind(Node& root, int row, std::function<void()> onSelect, std::function<void()> onClear) {
    row_ = row;
    frame_ = root.find<Widget>(fmt::format("Row_{}", row + 1));
    frame_->onClick(std::move(onSelect));
    tick_ = frame_->find<CheckBox>("CheckBoxRowValid");
    label_ = root.find(fmt::format("LayoutCardHandString{}", row + 1));
    category_ = label_->find<Text>("TextCardHand");
    clearButton_ = root.find<Widget>(fmt::format("ButtonClearRow{}", row + 1));
    clearButton_->onClick(std::move(onClear));
}

void RowView::setSelected(bool selected) {
    frame_->find("ImageSelected")->setVisible(selected);
}

void RowView::setCardHandStringOnRow(CardHand category) {
    const int score = GameRuleHelper::getCombineScore(toInt(category), row_);
    category_->setText(fmt::format("{} / +{}", GameRuleHelper::getCardHandAsString(category), score));
    category_->setColor(score > 1 ? kBonusScoreColor : kPlainScoreColor);
}

void RowView::setVerdict(Verdict verdict) {
    tick_->setSelected(verdict == Verdict::Right);
    frame_->find("ImageRight")->setVisible(verdict == Verdict::Right);
    label_->find("BackgroundRight")->setVisible(verdict == Verdict::Right);
    frame_->find("ImageWrong")->setVisible(verdict == Verdict::Wrong);
    label_->find("BackgroundWrong")->setVisible(verdict == Verdict::Wrong);
    frame_->find("border")->setVisible(verdict == Verdict::Empty);
    category_->setVisible(verdict != Verdict::Empty);
    clearButton_->setVisible(verdict != Verdict::Empty);
}

bool RowView::isRight() const {
    return tick_->isSelected();
}

void RowView::appear(float delaySeconds) {
    growIn(*clearButton_, delaySeconds);
    growIn(*tick_, delaySeconds);
}

void growIn(Node& node, float delaySeconds) {
    node.stopAllActions();
    node.setScale(0);
    node.run(sequence(delay(delaySeconds), easeCubicIn(scaleTo(kGrowSeconds, 1))));
}

}  // namespace tresk
