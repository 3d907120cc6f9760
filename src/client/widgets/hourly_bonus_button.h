#pragma once

#include "core/json.h"
#include "engine/ui/button.h"

namespace tresk {

/// Drives a screen's "ButtonHourlyBonus", which counts down to the next bonus and then claims it. The button holds
/// "BMLabelTitle", "BMLabelCountDown", "BMLabelMoney", "BMLabelGetNow", "ImgGet" and "PanelParticle".
class HourlyBonusButton {
public:
    enum class State { Hidden = 0, Ready = 1, Counting = 2 };

    /// Takes the button's present place as its home. Make it a member of the screen that owns `root`.
    HourlyBonusButton(Node& root, bool pressedZoom);
    HourlyBonusButton(const HourlyBonusButton&) = delete;
    HourlyBonusButton& operator=(const HourlyBonusButton&) = delete;

    /// Follows a MessageID::HourlyBonusReply. True when it grants a claim: the button then slides away, and the
    /// screen shows the reward and calls onRewardTaken() when the player takes it.
    bool onHourlyBonusData(const JsonValue& reply);
    /// Brings the button back counting down, then asks for the interstitial and the new reminders.
    void onRewardTaken();

    void setHourlyBonusButtonState(State state);
    void changeLanguage();

private:
    double secondsLeft() const;
    /// Shows the time left, or asks for it again when the clock has been set back since the server told it.
    void showSecondsLeft();
    Action slide(Vec2 target, int opacity) const;

    Button* button_;
    Vec2 hourlyButtonHome_;
    float scale_;
    double hourlyReadyTime_ = 0;
    double hourlyFreeMoney_ = 0;
    /// The clock when the server last told the ready time.
    double toldAt_ = 0;
};

}  // namespace tresk
