#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"
#include "core/timers.h"

namespace tresk {

/// Receives the five reports of the Java side. Any thread may make them, at any time; each reaches the game on the
/// engine thread a moment later, and none replaces another. They are dropped while there is no instance, which is
/// before the application has launched and after its teardown.
class NativeCallBack : public Singleton<NativeCallBack> {
public:
    NativeCallBack();
    ~NativeCallBack();

    static void interstitialHide(std::string place, bool closed);
    /// `source` is the VideoAdsRequestSourceEnum that the video was shown for; any other number does nothing.
    static void watchVideoCompleted(int source);
    static void onPlayGameServiceSignedIn();
    static void onPlayGameServiceSignedOut();
    static void completedAppReview();

private:
    static void handOver(float delaySeconds, std::function<void()> effect);

    Timers timers_;
};

}  // namespace tresk
