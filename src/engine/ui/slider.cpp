/*
 * Draws a bar and a ball at the place given by percent_ / maxPercent_, and turns touches into a
 * new percent. A press or a drag goes from react() through followFinger() to setPercent(), and the
 * handler is called last, so it reads a percent that is already settled.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas.h"

namespace engine {

Slider::Slider() {
    setTouchEnabled(true);
}

RefPtr<Node> Slider::cloneAlone() const {
    return new Slider(*this);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
}

void Slider::setMaxPercent(int percent) {
    // At least 1, since draw() divides by it. The percent is then clamped again: with a new
    // maximum of 50, a percent of 80 drops to 50.
    maxPercent_ = std::max(percent, 1);
    setPercent(percent_);
}

void Slider::setBarPicture(std::string_view picture) {
    bar_ = spriteFrames().requirePicture(picture);
}

void Slider::setBallPicture(std::string_view picture) {
    ball_ = spriteFrames().requirePicture(picture);
}

void Slider::draw(Canvas& canvas, const DrawState& state) const {
    ImageView::draw(canvas, state);
    const Size size = getContentSize();
    const float share = static_cast<float>(percent_) / static_cast<float>(maxPercent_);
    if (bar_ && percent_ > 0) {
        const Size filled{(size.width - 2 * barInset_) * share, size.height - 2 * barInset_};
        canvas.drawFrame(*bar_, {{barInset_, barInset_}, filled}, state.transform, state.color);
    }
    if (ball_) {
        const Size ball = ball_->getSize();
        // The ball's centre runs over the whole width, without the bar's inset, so at 0 and at the
        // maximum half of the ball hangs over the edge.
        const Vec2 center{size.width * share, size.height / 2};
        canvas.drawFrame(*ball_, {center - ball.center(), ball}, state.transform, state.color);
    }
}

void Slider::react(const Touch& touch, TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            followFinger(touch.location);
            notify(slideHandler_, SliderEvent::BallDown);
            break;
        case TouchPhase::Moved: followFinger(touch.location); break;
        case TouchPhase::Ended: notify(slideHandler_, SliderEvent::BallUp); break;
        case TouchPhase::Cancelled: notify(slideHandler_, SliderEvent::BallCancelled); break;
    }
}

void Slider::followFinger(Vec2 world) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    const double share = std::clamp(convertToNodeSpace(world).x / width, 0.f, 1.f);
    const int percent = static_cast<int>(std::lround(share * maxPercent_));
    // Small movements cause no event: with a width of 200 and a maximum of 100, x = 50 and x =
    // 50.8 both round to 25.
    if (percent == percent_) return;
    setPercent(percent);
    notify(slideHandler_, SliderEvent::PercentChanged);
}

}  // namespace engine
