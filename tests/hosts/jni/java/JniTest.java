package com.torvani.tresk;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;

/** Loads libtresk.so and the probe, and compares what the recording classes saw with what they should have. */
public final class JniTest {
    private static native void askEverything();
    private static native void commandEverything();
    private static native void logEverything();
    private static native void askWhatIsNotThere();
    private static native void readManyTexts();
    private static native void watchEvents();

    static void report(String text) {
        Recording.add("= " + text);
    }

    static void countSurvivors() {
        System.gc();
        long alive = Recording.trackedTexts.stream().filter(text -> text.get() != null).count();
        report(alive + " of " + Recording.trackedTexts.size() + " texts are still held");
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        System.load(args[1]);
        AdManager.watchVideoCompleted(1);  // Nobody is there to hear it yet.

        Path dataDir = Files.createTempDirectory("tresk-jni");
        try {
            String problem = Engine.start(args[2], dataDir.toString(), 1280, 720);
            if (problem != null) throw new AssertionError(problem);
            theGameReachesTheLobby();
            everyMethodGetsItsArguments();
            failuresGiveTheDefault();
            expect(JniTest::readManyTexts, "= 0 of 3000 texts are still held");
            reportsArriveOnTheEngineThread();
            expect(Engine::enterBackground, "scheduleLocalNotification[[]]");
            expect(Engine::enterForeground, "cleanAllLocalNotification[] cancelAllLocalNotification[]");
        } finally {
            Engine.stop();
            try (var paths = Files.walk(dataDir)) {
                paths.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
        StoreService.completedAppReview();  // Nor any longer.
    }

    private static void theGameReachesTheLobby() throws InterruptedException {
        // The sprite sheets load on a thread of their own, in real time.
        for (int tries = 0; !Recording.calls.contains("initAds[]"); tries++) {
            if (tries == 6000) throw new AssertionError("no lobby after " + Recording.calls);
            play(0.1);
            Thread.sleep(10);
        }
        play(1);
    }

    private static void everyMethodGetsItsArguments() {
        expect(JniTest::askEverything, """
            checkStartup[] = true  checkInternet[] = true  getVersionCode[] = 7  getVersionName[] = Tết 🧧
            getMyPackageName[] =  isPackageInstalled[a.b] = true  willPlayBackgroundMusic[] = true
            call_CanShowInterstitialAds[] = true  call_IsRewardedAdsAvailable[] = true  call_ShowRewardedAds[2] = true
            havePlayGameService[] = true  isSignedIn[] = true
            = true  = -6  = 2.5  = Mặc định 🂡!
            getDeviceLanguage[] getDeviceLanguageCountry[] = vi/vi-VN""");
        expect(JniTest::commandEverything, """
            showAlert[Không có mạng 📵] copyToClipboard[broken \uFFFD] shareDataToMessenger[title, ] openAppInStore[]
            openAnotherAppInStore[a.b] openAnotherAppInStoreByLink[link] showInAppReview[1, condition]
            scheduleLocalNotification[[]] cancelAllLocalNotification[] cleanAllLocalNotification[]
            forceToRegisterAudioFocusListenner[] initAds[] callLoadAllAds[] call_LoadInterstitialAds[]
            call_ShowInterstitialAds[true, place] call_FetchRewardedAds[] signinPlayGameService[]
            signoutPlayGameService[] submitLeaderBoardMoney[9.99999999999999E14] submitLeaderBoardLevel[2.0]
            showLeaderBoardBillionaireClub[] showLeaderBoardMillionaireClub[] showLeaderBoardLevel[]""");
        expect(JniTest::logEverything, """
            logGetMoneyDefault[a, 1.5] logGetMoneyWatchVideo[a, 1, 2.0] logGetMoneyWelcomeBack[a, 1, 2.0]
            logOpenAppRating[] logOpenWatchVideo[a] logOpenTutorial[] logContinueToPlay[1.0, 2.0] logClickAutoVask[]
            logUnlockCity[a, 1.0] logUnlockTable[a, 1.0] logStartMatch[a, b, 1.0, 2.0, 3.0, 4.0, 5]
            logUserProperties[a, b, 1, 2, 3] logWinResult[1, a, 2.0, 3.0, 4.0, b, 5]
            logLoseResult[1, a, 2.0, 3.0, 4.0, b, 5] logTotalWatchVideoNumber[1] logShowFullAds[] logOpenApp[a]
            logOpenRatingPopup[1, a] logClickButtonRatingPopup[1, a, 2, b, c] logClickStarPopup[1, a, 2]
            logGameCenterAction[a, 1] logClaimTimeBonus[1, 2.0, true, 3] logClaimMailboxReward[a, 1.0]
            logWinJackpot[a, 1, 2, 3.0, 4.0] logChangeAvatar[a] logSpendMoney[a, 1.0] logEarnMoney[a, 1.0]
            logNetwork[false]""");
    }

    private static void failuresGiveTheDefault() {
        expect(JniTest::askWhatIsNotThere, "= 41  = default  = 0.5");
        Recording.throwing = true;
        expect(JniTest::commandEverything, "");
        expect(JniTest::askEverything, """
            = false  = false  = 0  = 0.0.0  =  = false  = false  = false  = false  = false  = false  = false
            = false  = -3  = 1.25  = Mặc định 🂡  = /""");
        Recording.throwing = false;
    }

    private static void reportsArriveOnTheEngineThread() throws InterruptedException {
        watchEvents();
        Thread reporter = new Thread(() -> {
            PlayGameService.onPlayGameServiceSignedIn();
            PlayGameService.onPlayGameServiceSignedOut();
            AdManager.interstitialHide("hết ván 🎴", true);
            AdManager.watchVideoCompleted(1);
            AdManager.watchVideoCompleted(1);
            StoreService.completedAppReview();
        });
        expect(() -> {
            reporter.start();
            while (reporter.isAlive()) Thread.onSpinWait();
            play(0.7);
            Recording.calls.removeIf(call -> !call.matches("= .*|logTotalWatch.*|on another thread.*"));
        }, """
            = hết ván 🎴 true  = reviewed  logTotalWatchVideoNumber[1] logTotalWatchVideoNumber[2]
            = signed in  = signed out""");
    }

    private static void play(double seconds) {
        for (int frame = 0; frame < seconds * 60; frame++) Engine.frame(1f / 60);
    }

    /** The calls that the step causes, in order. The amount of white space does not count. */
    private static void expect(Runnable step, String calls) {
        Recording.calls.clear();
        step.run();
        String actual = String.join(" ", Recording.calls).replaceAll("\\s+", " ");
        String wanted = calls.replaceAll("\\s+", " ");
        if (!actual.equals(wanted)) throw new AssertionError("\nwanted: " + wanted + "\nactual: " + actual);
    }
}
