#pragma once

#include <functional>
#include <vector>

#include "bridge/prelude.h"
#include "core/game_types.h"
#include "engine/ui/slider.h"
#include "server/services/bet_ranges.h"

namespace tresk {

/// Drives the widgets of "ui/Common/BetSlider.csb": one point for each bet that the player's gold allows in a city,
/// and a locked point for the top bet that more gold would open.
class BetSlider : public Ref {
public:
    /// `content` includes that layout, and its owner keeps the slider. `onSelected` hears of every bet that is
    /// selected, the default included.
    BetSlider(Node& content, std::function<void(double)> onSelected);

    /// Rebuilds the points for the player's gold, and selects the stored bet or else a modest one.
    void updateBetRange(CityType city, int rule = kStandardRule);
    void changeLanguage();

private:
    enum class Tick { Silent, Audible };

    void updateBetRangeSoFar(const GoldBrackets& brackets, double gold);
    void addPoint(int index);
    int defaultIndex() const;
    int count() const { return static_cast<int>(bets_.size()); }
    /// The distance from the first point to the last.
    float travel() const;
    int getBetRangeFromPercent(int percent) const;

    void selectBetRange(int index, Tick tick);
    /// Shows the bet in its bubble without selecting it.
    void updateBetMoney(int index, Tick tick);
    void moveMarker();
    void animateMarker(const Action& action);

    void sliderEvent(SliderEvent event);
    void onSliderTouch(TouchPhase phase);
    void onPointTapped(int index);
    void onNextRangeTapped();

    Node* panel_;
    Slider* slider_;
    Node* marker_;
    Node* nextRange_;
    Widget* nextRangePoint_;
    RefPtr<Widget> pointTemplate_;
    Size fullSize_;
    std::vector<double> bets_;
    /// The gold that opens the next range.
    double nextRangeGold_ = 0;
    std::vector<Widget*> points_;
    std::function<void(double)> onSelected_;
};

}  // namespace tresk
