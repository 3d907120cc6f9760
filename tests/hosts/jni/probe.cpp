// The natives of JniTest: they call every Java wrapper inside libtresk.so and report what came back.

#include <fmt/format.h>
#include <jni.h>

#include "bridge/call_to_other_language.h"
#include "bridge/device_info.h"
#include "bridge/firebase.h"
#include "bridge/remote_config.h"
#include "client/ads_manager.h"
#include "core/event_bus.h"
#include "engine/platform/java.h"

namespace tresk {
namespace {

/// Lands in the recording like any other call, together with the thread that made it.
template <class... Args>
void report(fmt::format_string<Args...> format, Args&&... args) {
    // The text is finished in C++ and crosses to Java as one string, so a report can mix argument
    // types without a matching overload on the Java side.
    JavaClass("JniTest").call("report", fmt::format(format, std::forward<Args>(args)...));
}

// Reports an answer before the next question is put, so in the recording a wrong answer stands
// right after the call it came from.
void askEverything() {
    using namespace CallToOtherLanguage;
    // One generic lambda serves the differing result types; fmt writes a bool as true or false and
    // a string as it is.
    const auto answer = [](const auto& value) { report("{}", value); };
    answer(checkStartup());
    answer(checkInternet());
    answer(getVersionCode());
    answer(getVersionName());
    answer(getMyPackageName());
    answer(isPackageInstalled("a.b"));
    answer(willPlayBackgroundMusic());
    answer(canShowInterstitialAds());
    answer(isRewardedAdsAvailable());
    answer(showRewardedAds(VideoAdsRequestSourceEnum::SkipLadderWait));
    answer(havePlayGameService());
    answer(isPlayGameServiceSignedIn());
    answer(RemoteConfig::getBoolean("probe", false));
    answer(RemoteConfig::getInteger("probe", -3));
    answer(RemoteConfig::getDouble("probe", 1.25));
    // The default mixes letters of two and three UTF-8 bytes with a playing card of four, which
    // Java holds as a surrogate pair. JNI's modified UTF-8 encodes such a character differently
    // from standard UTF-8, so a mix-up of the two shows here.
    answer(RemoteConfig::getString("probe", "Mặc định 🂡"));
    DeviceInfo device;
    // Has to come first: the getters below read from the object that this call fills.
    device.obtainDeviceInfo();
    report("{}/{}", device.getDeviceLanguage(), device.getDeviceLanguageCountry());
}

// No result is looked at here, so the evidence of these calls is what Java records of them and
// their arguments.
void commandEverything() {
    using namespace CallToOtherLanguage;
    showAlert("Không có mạng 📵");
    // The byte 0xff occurs nowhere in valid UTF-8, so the conversion to a Java string has to cope
    // with malformed text.
    copyToClipboard("broken \xff");
    shareDataToMessenger("title", "");
    openAppInStore();
    openAnotherAppInStore("a.b");
    openAnotherAppInStoreByLink("link");
    showInAppReview(1, "condition");
    scheduleLocalNotification("[]");
    cancelAllLocalNotification();
    cleanAllLocalNotification();
    forceToRegisterAudioFocusListenner();
    initAds();
    loadAllAds();
    loadInterstitialAds();
    showInterstitialAds(true, "place");
    fetchRewardedAds();
    signinPlayGameService();
    signoutPlayGameService();
    // Fifteen digits overflow 32 bits but stay below 2^53, so a 64-bit integer or a double carries
    // them exactly.
    submitLeaderboardMoney(999'999'999'999'999);
    submitLeaderboardLevel(2);
    showLeaderBoardBillionaireClub();
    showLeaderBoardMillionaireClub();
    showLeaderBoardLevel();
}

// Within a call the numbers differ, such as 1 to 5 in logStartMatch, so two that are swapped on
// the way to Java show up in the recording.
void logEverything() {
    using namespace Firebase;
    logGetMoneyDefault("a", 1.5f);
    logGetMoneyWatchVideo("a", 1, 2);
    logGetMoneyWelcomeBack("a", 1, 2);
    logOpenAppRating();
    logOpenWatchVideo("a");
    logOpenTutorial();
    logContinueToPlay(1, 2);
    logClickAutoVask();
    logUnlockCity("a", 1);
    logUnlockTable("a", 1);
    logStartMatch("a", "b", 1, 2, 3, 4, 5);
    logUserProperties("a", "b", 1, 2, 3);
    logWinResult(1, "a", 2, 3, 4, "b", 5);
    logLoseResult(1, "a", 2, 3, 4, "b", 5);
    logTotalWatchVideoNumber(1);
    logShowFullAds();
    logOpenApp("a");
    logOpenRatingPopup(1, "a");
    logClickButtonRatingPopup(1, "a", 2, "b", "c");
    logClickStarPopup(1, "a", 2);
    logGameCenterAction("a", 1);
    logClaimTimeBonus(1, 2, true, 3);
    logClaimMailboxReward("a", 1);
    logWinJackpot("a", 1, 2, 3, 4);
    logChangeAvatar("a");
    logSpendMoney("a", 1);
    logEarnMoney("a", 1);
    logNetwork(false);
}

// Asks for a class, a method and a result type that do not fit. The second argument of ask also
// sets the type: 0.5 asks for a double, and JNI looks a method up by its signature, return type
// included, as well as by its name.
void askWhatIsNotThere() {
    report("{}", JavaClass("NoSuchClass").ask("answer", 41));
    report("{}", JavaClass("AppActivity").ask("noSuchMethod", std::string("default")));
    report("{}", JavaClass("AppActivity").ask("getVersionCode", 0.5));
}

/// Many calls without a return to Java in between, which would release whatever had piled up.
void readManyTexts() {
    for (int i = 0; i < 1000; ++i) RemoteConfig::getString("tracked", "default");
    // Has to run inside this native: on its return the JVM frees the local references, and a count
    // taken later would miss a leak.
    JavaClass("JniTest").call("countSurvivors");
}

// The listeners are registered before the ad is requested, so an event that is sent at once is not
// missed. They capture nothing and can therefore outlive this call.
void watchEvents() {
    auto& bus = NotificationManager::getInstance();
    bus.registerNotification(nullptr, EventID::SignedIn, [] { report("signed in"); });
    bus.registerNotification(nullptr, EventID::SignedOut, [] { report("signed out"); });
    bus.registerNotification(nullptr, EventID::ReviewCompleted, [] { report("reviewed"); });
    bus.registerNotificationWithData<InterstitialEnd>(
        nullptr, EventID::InterstitialEnded, [](const InterstitialEnd& end) { report("{} {}", end.name, end.closed); });
    AdsManager::getInstance().showInterferingAds(true, true, "hết ván 🎴");
}

}  // namespace

// clang-format off
extern "C" {
// The JVM finds these functions by their names, built from package, class and method, so a rename
// on either side breaks the link. The jclass parameter is that of a static Java method.
JNIEXPORT void JNICALL Java_com_torvani_tresk_JniTest_askEverything(JNIEnv*, jclass) { askEverything(); }
JNIEXPORT void JNICALL Java_com_torvani_tresk_JniTest_commandEverything(JNIEnv*, jclass) { commandEverything(); }
JNIEXPORT void JNICALL Java_com_torvani_tresk_JniTest_logEverything(JNIEnv*, jclass) { logEverything(); }
JNIEXPORT void JNICALL Java_com_torvani_tresk_JniTest_askWhatIsNotThere(JNIEnv*, jclass) { askWhatIsNotThere(); }
JNIEXPORT void JNICALL Java_com_torvani_tresk_JniTest_readManyTexts(JNIEnv*, jclass) { readManyTexts(); }
JNIEXPORT void JNICALL Java_com_torvani_tresk_JniTest_watchEvents(JNIEnv*, jclass) { watchEvents(); }
}
// clang-format on

}  // namespace tresk
