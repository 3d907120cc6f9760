package com.torvani.tresk;

import static com.torvani.tresk.Recording.note;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/** What the native side has called. */
final class Recording {
    static final List<String> calls = new ArrayList<>();
    static final List<WeakReference<String>> trackedTexts = new ArrayList<>();
    static final Thread engineThread = Thread.currentThread();
    static boolean throwing;

    /** Notes the calling method with its arguments, and answers true. */
    static synchronized boolean note(Object... args) {
        if (throwing) throw new IllegalStateException("on purpose");
        String method = StackWalker.getInstance().walk(frames -> frames.skip(1).findFirst()).get().getMethodName();
        add(method + Arrays.toString(args));
        return true;
    }

    static synchronized void add(String line) {
        calls.add(Thread.currentThread() == engineThread ? line : "on another thread: " + line);
    }
}

final class Engine {
    static native String start(String resourceDir, String dataDir, int width, int height);
    static native void frame(float seconds);
    static native void enterBackground();
    static native void enterForeground();
    static native void stop();
}

final class AppActivity {
    static boolean checkStartup() { return note(); }
    static boolean checkInternet() { return note(); }
    static int getVersionCode() { note(); return 7; }
    static String getVersionName() { note(); return "Tết 🧧"; }
    static String getMyPackageName() { note(); return null; }
    static boolean isPackageInstalled(String id) { return note(id); }
    static boolean willPlayBackgroundMusic() { return note(); }
    static void showAlert(String notice) { note(notice); }
    static void copyToClipboard(String text) { note(text); }
    static void shareDataToMessenger(String title, String message) { note(title, message); }
    static void openAppInStore() { note(); }
    static void openAnotherAppInStore(String id) { note(id); }
    static void openAnotherAppInStoreByLink(String link) { note(link); }
    static void scheduleLocalNotification(String json) { note(json); }
    static void cancelAllLocalNotification() { note(); }
    static void cleanAllLocalNotification() { note(); }
    static void forceToRegisterAudioFocusListenner() { note(); }
    static void initAds() { note(); }
}

final class AdManager {
    static native void interstitialHide(String place, boolean closed);
    static native void watchVideoCompleted(int source);

    static void callLoadAllAds() { note(); }
    static void call_LoadInterstitialAds() { note(); }
    static boolean call_CanShowInterstitialAds() { return note(); }
    static void call_ShowInterstitialAds(boolean wantCallback, String place) { note(wantCallback, place); }
    static void call_FetchRewardedAds() { note(); }
    static boolean call_IsRewardedAdsAvailable() { return note(); }
    static boolean call_ShowRewardedAds(int source) { return note(source); }
}

final class PlayGameService {
    static native void onPlayGameServiceSignedIn();
    static native void onPlayGameServiceSignedOut();

    static boolean havePlayGameService() { return note(); }
    static boolean isSignedIn() { return note(); }
    static void signinPlayGameService() { note(); }
    static void signoutPlayGameService() { note(); }
    static void submitLeaderBoardMoney(double gold) { note(gold); }
    static void submitLeaderBoardLevel(double level) { note(level); }
    static void showLeaderBoardBillionaireClub() { note(); }
    static void showLeaderBoardMillionaireClub() { note(); }
    static void showLeaderBoardLevel() { note(); }
}

final class StoreService {
    static native void completedAppReview();

    static void showInAppReview(int state, String condition) { note(state, condition); }
}

final class DeviceInfo {
    static String getDeviceLanguage() { note(); return "vi"; }
    static String getDeviceLanguageCountry() { note(); return "vi-VN"; }
}

/** Only the key "probe" has a value. */
final class FirebaseRC {
    static boolean getBoolean(String key, boolean fallback) { return isSet(key) ? !fallback : fallback; }
    static int getInteger(String key, int fallback) { return isSet(key) ? 2 * fallback : fallback; }
    static double getDouble(String key, double fallback) { return isSet(key) ? 2 * fallback : fallback; }

    static String getString(String key, String fallback) {
        String answer = isSet(key) ? fallback + "!" : new String(fallback);
        if (key.equals("tracked")) {
            for (String text : List.of(key, fallback, answer)) Recording.trackedTexts.add(new WeakReference<>(text));
        }
        return answer;
    }

    private static boolean isSet(String key) {
        if (Recording.throwing) throw new IllegalStateException("on purpose");
        return key.equals("probe");
    }
}

final class FirebaseAnalyticsController {
    static void logGetMoneyDefault(String a, float b) { note(a, b); }
    static void logGetMoneyWatchVideo(String a, int b, float c) { note(a, b, c); }
    static void logGetMoneyWelcomeBack(String a, int b, float c) { note(a, b, c); }
    static void logOpenAppRating() { note(); }
    static void logOpenWatchVideo(String a) { note(a); }
    static void logOpenTutorial() { note(); }
    static void logContinueToPlay(double a, float b) { note(a, b); }
    static void logClickAutoVask() { note(); }
    static void logUnlockCity(String a, double b) { note(a, b); }
    static void logUnlockTable(String a, double b) { note(a, b); }
    static void logStartMatch(String a, String b, double c, double d, float e, float f, int g) { note(a, b, c, d, e, f, g); }
    static void logUserProperties(String a, String b, int c, int d, int e) { note(a, b, c, d, e); }
    static void logWinResult(int a, String b, double c, double d, double e, String f, int g) { note(a, b, c, d, e, f, g); }
    static void logLoseResult(int a, String b, double c, double d, double e, String f, int g) { note(a, b, c, d, e, f, g); }
    static void logTotalWatchVideoNumber(int a) { note(a); }
    static void logShowFullAds() { note(); }
    static void logOpenApp(String a) { note(a); }
    static void logOpenRatingPopup(int a, String b) { note(a, b); }
    static void logClickButtonRatingPopup(int a, String b, int c, String d, String e) { note(a, b, c, d, e); }
    static void logClickStarPopup(int a, String b, int c) { note(a, b, c); }
    static void logGameCenterAction(String a, int b) { note(a, b); }
    static void logClaimTimeBonus(int a, double b, boolean c, int d) { note(a, b, c, d); }
    static void logClaimMailboxReward(String a, double b) { note(a, b); }
    static void logWinJackpot(String a, int b, int c, double d, double e) { note(a, b, c, d, e); }
    static void logChangeAvatar(String a) { note(a); }
    static void logSpendMoney(String a, double b) { note(a, b); }
    static void logEarnMoney(String a, double b) { note(a, b); }
    static void logNetwork(boolean a) { note(a); }
}
