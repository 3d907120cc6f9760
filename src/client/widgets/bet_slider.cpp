/*
 * Lays out one point for each bet on a slider track and keeps the thumb, the marker and the
 * highlighted point in step. A rebuild reads the player's gold, sizes the panel, clones the points
 * and then selects a default. Dragging only previews the nearest bet; letting go, or tapping a
 * point, goes through selectBetRange(), which snaps the thumb and tells the listener. The bets and
 * the points are parallel lists, so an index into one serves the other.
 */
#include "client/widgets/bet_slider.h"

#include <algorithm>
#include <cmath>

#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr int kFullPercent = 100;
/// The track runs on for this far beyond the first and the last point.
constexpr float kEndMargin = 20;
/// A list of this many bets starts on its third, a shorter one on its second.
constexpr int kLongList = 6;

constexpr float kMarkerRestScale = 0.8f;
constexpr float kMarkerSeconds = 0.1f;
constexpr int kPopTag = 11;

// The tagged action doubles as a lock: it lasts 0.1 + 0.1 + 0.2 = 0.4 seconds, and a further pop
// of the same point in that time is ignored.
void pop(Node& point) {
    constexpr float kPopSeconds = 0.1f;
    constexpr float kPopScale = 1.1f;
    // A point passed to and fro pops again only after this rest.
    constexpr float kRestSeconds = 0.2f;
    if (point.hasAction(kPopTag)) return;
    point.setScale(1);
    point.run(sequence(scaleTo(kPopSeconds, kPopScale), scaleTo(kPopSeconds, 1), delay(kRestSeconds)), kPopTag);
}

/// The first bracket beyond the gold that has another top bet, or end().
GoldBrackets::const_iterator getBetRangeSoFar(const GoldBrackets& brackets, double gold) {
    const std::vector<double>& current = amountsFor(brackets, gold);
    if (current.empty()) return brackets.end();
    // The search starts at the first bracket that needs strictly more gold and passes over those
    // that would not change the top bet. If the top bet is 100 now and the next brackets end in
    // 100 and 500, the one ending in 500 is found.
    return std::find_if(brackets.upper_bound(gold), brackets.end(), [&](const auto& bracket) {
        return !bracket.second.empty() && bracket.second.back() != current.back();
    });
}

}  // namespace

BetSlider::BetSlider(Node& content, std::function<void(double)> onSelected)
    : panel_(content.find("PanelSliderBet")),
      slider_(content.find<Slider>("SliderBet")),
      marker_(content.find("ImageInnerBar")),
      nextRange_(content.find("PanelSliderBetSoFar")),
      nextRangePoint_(content.find<Widget>("PanelBetPointSoFar")),
      pointTemplate_(content.find<Widget>("PanelBetPoint")),
      fullSize_(panel_->getContentSize()),
      onSelected_(std::move(onSelected)) {
    // The reference held in pointTemplate_ keeps the template alive for cloning once it has left
    // the layout.
    pointTemplate_->removeFromParent();
    slider_->setMaxPercent(kFullPercent);
    slider_->onSlide([this](SliderEvent event) { sliderEvent(event); });
    slider_->onTouch([this](TouchPhase phase) { onSliderTouch(phase); });
    nextRangePoint_->onClick([this] { onNextRangeTapped(); });
}

// Building

void BetSlider::updateBetRange(CityType city, int rule) {
    const GoldBrackets& brackets = bracketsFor(s_betRange, rule, static_cast<int>(city));
    const double gold = UserData::getInstance().getMoney();
    // The bets come first, because count() is read from them by everything below.
    bets_ = amountsFor(brackets, gold);
    updateBetRangeSoFar(brackets, gold);

    for (Widget* point : std::exchange(points_, {})) point->removeFromParent();
    for (int index = 0; index < count(); ++index) addPoint(index);
    // Needs the new points, since the last of them carries the note for the highest bet.
    changeLanguage();
    slider_->setEnabled(!bets_.empty());
    marker_->setVisible(!bets_.empty());
    // Without bets the default index is -1, which selectBetRange() refuses, so the listener hears
    // nothing.
    selectBetRange(defaultIndex(), Tick::Silent);
}

void BetSlider::updateBetRangeSoFar(const GoldBrackets& brackets, double gold) {
    const auto next = getBetRangeSoFar(brackets, gold);
    nextRange_->setVisible(next != brackets.end());
    if (next == brackets.end()) return panel_->setContentSize(fullSize_);

    // Gives up one step of the track to the locked point. With a width of 640 and 5 bets, the step
    // is 600 / 5 = 120 and the panel shrinks to 520; a slider as wide as that has 480 between its
    // end points, four gaps of 120. The division is sound because a list without bets has already
    // returned above.
    const float step = (fullSize_.width - 2 * kEndMargin) / static_cast<float>(count());
    panel_->setContentSize({fullSize_.width - step, fullSize_.height});
    nextRangeGold_ = next->first;
    setCaption(*nextRangePoint_, GameUtils::MoneyFormatShortCut(next->second.back()));
}

void BetSlider::addPoint(int index) {
    Widget* point = panel_->addChild(clone(*pointTemplate_));
    points_.push_back(point);
    // A lone bet sits in the middle, which also avoids dividing by zero.
    const float share = count() > 1 ? static_cast<float>(index) / static_cast<float>(count() - 1) : 0.5f;
    point->setPosition({kEndMargin + travel() * share, slider_->getPosition().y});
    point->setTag(index);
    point->onClick([this, index] { onPointTapped(index); });

    const std::string amount = GameUtils::MoneyFormatShortCut(bets_[index]);
    setCaption(*point, amount);
    point->find<Text>("TextBMBetMoney")->setText(amount);
    point->find("TextNote")->setVisible(index == count() - 1);
}

void BetSlider::changeLanguage() {
    const std::string required = GameUtils::MoneyFormatShortCut(nextRangeGold_, "$");
    nextRangePoint_->find<Text>("TextRequire")->setText(text(TextId::BetRequires, required));
    if (!points_.empty()) points_.back()->find<Text>("TextNote")->setText(text(TextId::BetMax));
}

int BetSlider::defaultIndex() const {
    // The stored bet must match exactly. Otherwise six or more bets give index 2, two to five give
    // 1, a single one gives 0 and none gives -1.
    const auto stored = std::ranges::find(bets_, UserData::getInstance().getBet());
    if (stored != bets_.end()) return static_cast<int>(stored - bets_.begin());
    return count() >= kLongList ? 2 : std::min(1, count() - 1);
}

// Selecting

float BetSlider::travel() const {
    return slider_->getContentSize().width - 2 * kEndMargin;
}

// Turns a percentage of the slider's whole width into the nearest point. At width 440 with 5 bets,
// 30 percent is 132, or 112 past the first point; 112 * 4 / 400 = 1.12 gives index 1. The clamp
// catches a finger in the end margins.
int BetSlider::getBetRangeFromPercent(int percent) const {
    if (count() < 2) return 0;
    const double along = static_cast<double>(slider_->getContentSize().width) * percent / kFullPercent - kEndMargin;
    // Rounding half up gives a finger midway between two points the higher bet.
    return std::clamp(static_cast<int>(std::lround(along * (count() - 1) / travel())), 0, count() - 1);
}

void BetSlider::selectBetRange(int index, Tick tick) {
    if (index < 0 || index >= count()) return;
    // The division drops the fraction: with 4 bets, index 1 becomes 33 percent. The marker is
    // placed from this percentage, so it has to be set before moveMarker() runs.
    slider_->setPercent(count() > 1 ? index * kFullPercent / (count() - 1) : kFullPercent / 2);
    moveMarker();
    updateBetMoney(index, tick);
    onSelected_(bets_[index]);
}

void BetSlider::updateBetMoney(int index, Tick tick) {
    if (index < 0 || index >= count()) return;
    Widget* current = points_[index];
    // Asked before the loop below changes what is visible, so the click sounds only when the
    // highlight moves to another point.
    if (tick == Tick::Audible && !current->find("ImageBetMoney")->isVisible()) playSound(SoundEvent::ButtonClick);
    for (Widget* point : points_) {
        point->find("ImageBetMoney")->setVisible(point == current);
        point->find("Label")->setVisible(point != current);
    }
    pop(*current);
}

void BetSlider::moveMarker() {
    marker_->setPositionX(kEndMargin + travel() * static_cast<float>(slider_->getPercent()) / kFullPercent);
}

void BetSlider::animateMarker(const Action& action) {
    // An earlier scaling still under way would pull against the new one.
    marker_->stopAllActions();
    marker_->run(action);
}

// Touches

void BetSlider::sliderEvent(SliderEvent event) {
    const int nearest = getBetRangeFromPercent(slider_->getPercent());
    // While the thumb moves, the bet is only previewed; any other slider event snaps to the
    // nearest bet and selects it.
    if (event != SliderEvent::PercentChanged) return selectBetRange(nearest, Tick::Audible);
    updateBetMoney(nearest, Tick::Audible);
    moveMarker();
}

void BetSlider::onSliderTouch(TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    animateMarker(scaleTo(kMarkerSeconds, phase == TouchPhase::Began ? 1 : kMarkerRestScale));
}

void BetSlider::onPointTapped(int index) {
    selectBetRange(index, Tick::Audible);
    animateMarker(sequence(scaleTo(kMarkerSeconds, 1), scaleTo(kMarkerSeconds, kMarkerRestScale)));
}

void BetSlider::onNextRangeTapped() {
    if (nextRangePoint_->hasAction(kPopTag)) return;
    pop(*nextRangePoint_);
    // The locked point cannot be chosen, so the tap selects the highest bet the player has now. It
    // is silent because the click is played below whether or not the highlight moves.
    selectBetRange(count() - 1, Tick::Silent);
    playSound(SoundEvent::ButtonClick);
}

}  // namespace tresk
