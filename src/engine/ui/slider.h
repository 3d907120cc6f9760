#pragma once

#include "engine/ui/image_view.h"

namespace engine {

enum class SliderEvent { PercentChanged, BallDown, BallUp, BallCancelled };

/// A track (the widget's picture), filled from the left by a bar that ends in an optional ball. With touch switched
/// off it is a progress bar.
class Slider : public ImageView {
public:
    Slider();

    int getPercent() const { return percent_; }
    /// Kept between 0 and the maximum. Does not call the handler.
    void setPercent(int percent);
    void setMaxPercent(int percent);

    void setBarPicture(std::string_view picture);
    void setBallPicture(std::string_view picture);
    /// The gap between the track's edge and the bar.
    void setBarInset(float inset) { barInset_ = inset; }

    /// The percent has already followed the finger when an event comes.
    void onSlide(std::function<void(SliderEvent)> handler) { slideHandler_ = std::move(handler); }

protected:
    Slider(const Slider&) = default;
    RefPtr<Node> cloneAlone() const override;
    void draw(Canvas& canvas, const DrawState& state) const override;
    void react(const Touch& touch, TouchPhase phase) override;

private:
    void followFinger(Vec2 world);

    std::function<void(SliderEvent)> slideHandler_;
    RefPtr<SpriteFrame> bar_;
    RefPtr<SpriteFrame> ball_;
    float barInset_ = 0;
    int percent_ = 0;
    int maxPercent_ = 100;
};

}  // namespace engine
