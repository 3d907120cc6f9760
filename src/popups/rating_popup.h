#pragma once

#include <array>
#include <functional>
#include <string>

#include "client/interface_popup_board.h"
#include "core/json.h"

namespace tresk {

/// Has a scene answer the rating events, with the prompt or with thanks for a review in the store. The registrations
/// go with the scene's others.
void registerRatingEvents(Node& scene);

/// Asks for one to five stars. Only its buttons close it; a high rating leads on to the store.
class RatingPopup : public InterfacePopupBoard {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    /// Always with the prompt's own animation.
    void close(bool now = false) override;

    /// The state and the condition that opened the prompt only go to analytics.
    int getStateRating() const { return ratingState_; }
    void setStateRating(int state) { ratingState_ = state; }
    /// Reports the opening, so the state comes first.
    void setConditionOpen(std::string condition);

private:
    static constexpr int kStars = 5;

    void initStars();
    /// The hint: the stars light up one after another, and go out again.
    void startAnimationStar();
    void stopAnimationStar();
    void onStarImageViewClick(int count);
    void onSubmitButtonClick();
    void onLaterButtonClick();
    void onSubmitResponse(const JsonValue& reply);
    void closeWithAction(std::function<void()> action);

    std::array<Widget*, kStars> stars_{};
    int selectedStars_ = 0;
    int ratingState_ = 0;
    std::string condition_;
};

}  // namespace tresk
