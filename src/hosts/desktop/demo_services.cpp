/*
 * Shows sheets on the screen where a phone would call its services. The constructor binds
 * functions to method names in the table; such a call opens a StandIn, and the callback handed to
 * that sheet tells the game the outcome through NativeCallBack, after the call itself has
 * returned. The sign-in state and the submitted scores are kept in DemoServices, and the bound
 * functions capture `this`, so the object must live as long as the table is called.
 */
#include "hosts/desktop/demo_services.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "client/native_callback.h"
#include "core/money.h"
#include "hosts/desktop/look.h"
#include "hosts/desktop/method_table.h"
#include "hosts/desktop/stand_in.h"

namespace tresk {
namespace {

using look::say;

/// Shorter than the time after which the game stops waiting for an interstitial.
constexpr float kInterstitialSeconds = 2.5f;
constexpr float kVideoSeconds = 3;
constexpr float kSignInSeconds = 1.5f;

/// Real services report on a thread of their own. Waiting for it makes the report arrive in the same frame every time.
template <class... Args>
void reportFromAnotherThread(Args... callbackAndArguments) {
    // The caller stands still until the callback is done, so a callback that waited for the
    // calling thread would never end. std::thread copies the arguments, so they need not outlive
    // the statement.
    std::thread(callbackAndArguments...).join();
}

// The sheet's flag is ignored: closed early or run to the end, the game hears that the ad is
// hidden. `place` is captured by value because the sheet outlives this call.
void showInterstitial(bool, const std::string& place) {
    StandIn& sheet = StandIn::open("DemoInterstitial", say("Quảng cáo xen kẽ", "Interstitial ad"), [place](bool) {
        reportFromAnotherThread(NativeCallBack::interstitialHide, place, true);
    });
    sheet.setMessage(say("Trên điện thoại, quảng cáo sẽ hiện ở đây.", "On a phone, an ad would be shown here."));
    sheet.setButtons(say("Đóng", "Close"));
    sheet.play(kInterstitialSeconds);
}

// True says that the video has opened, not that it was watched. The reward comes later, through
// watchVideoCompleted with the same `source`, and only if the sheet reports a full viewing; after
// a skip nothing is sent.
bool showRewardedVideo(int source) {
    StandIn& sheet = StandIn::open("DemoVideo", say("Video nhận thưởng", "Rewarded video"), [source](bool watched) {
        if (watched) reportFromAnotherThread(NativeCallBack::watchVideoCompleted, source);
    });
    sheet.setMessage(say("Xem hết để nhận thưởng.\nBỏ qua thì không có thưởng.",
                         "Watch to the end for the reward.\nSkipping earns nothing."));
    sheet.setButtons(say("Bỏ qua", "Skip"));
    sheet.play(kVideoSeconds);
    return true;
}

void showReview(int, const std::string&) {
    // A store says that its sheet has closed, never what the player did there.
    StandIn& sheet = StandIn::open("DemoReview", say("Đánh giá trên cửa hàng", "Store review"),
                                   [](bool) { reportFromAnotherThread(NativeCallBack::completedAppReview); });
    sheet.setMessage(say("Trên điện thoại, cửa hàng sẽ mời bạn đánh giá ở đây. Không có gì được gửi đi.",
                         "On a phone, the store would ask for your rating here. Nothing is sent anywhere."));
    // With no play(), this sheet does not run out by itself as the ads do.
    sheet.setButtons(say("Để sau", "Not now"), say("Đánh giá", "Rate"));
}

/// The player among three made-up rivals, who have `par` times five, two and one.
void showLeaderboard(std::string title, double score, double par) {
    struct Row {
        std::string name;
        double score;
        Color color = look::kCream;
    };
    std::vector<Row> rows{
        {say("Bạn", "You"), score, look::kGold}, {"Demo A", 5 * par}, {"Demo B", 2 * par}, {"Demo C", par}};
    // The sort is stable and the player is listed first, so a tie goes to the player: with a par
    // of 1e6, a score of 2e6 comes second, above Demo B.
    std::ranges::stable_sort(rows, std::greater(), &Row::score);

    StandIn& sheet = StandIn::open("DemoLeaderboard", std::move(title), nullptr);
    sheet.setButtons(say("Đóng", "Close"));
    constexpr Size kRowSize{StandIn::kBodySize.width - 64, 44};
    // The centre of the top one of four rows. They lie 1.5, 0.5, -0.5 and -1.5 rows from the
    // middle, which is 66, 22, -22 and -66; y grows upwards, so the loop subtracts.
    Vec2 center = StandIn::kBodySize.center() + Vec2{0, 1.5f * kRowSize.height};
    int rank = 0;
    for (const Row& row : rows) {
        const std::string entry = std::to_string(++rank) + ".  " + row.name;
        // Name and amount are two labels in the same box, one aligned left and the other right, so
        // that the amounts line up at the edge.
        look::addLabel(sheet.getBody(), center, kRowSize, entry, 24, row.color, HAlign::Left);
        look::addLabel(sheet.getBody(), center, kRowSize, GameUtils::MoneyFormat(row.score), 24, row.color,
                       HAlign::Right);
        center.y -= kRowSize.height;
    }
}

}  // namespace

DemoServices::DemoServices(MethodTable& methods) {
    methods.defineConstant("AdManager.call_CanShowInterstitialAds", true);
    methods.defineConstant("AdManager.call_IsRewardedAdsAvailable", true);
    methods.define("AdManager.call_ShowInterstitialAds", showInterstitial);
    methods.define("AdManager.call_ShowRewardedAds", showRewardedVideo);
    methods.define("StoreService.showInAppReview", showReview);
    definePlayGames(methods);
}

void DemoServices::definePlayGames(MethodTable& methods) {
    methods.defineConstant("PlayGameService.havePlayGameService", true);
    methods.define("PlayGameService.isSignedIn", [this] { return isSignedIn_; });
    methods.define("PlayGameService.signinPlayGameService", [this] { signIn(); });
    methods.define("PlayGameService.signoutPlayGameService", [this] { setSignedIn(false); });
    // The latest value replaces the one before, even a higher one, and it is gone with this
    // object. Both clubs rank this same gold and differ only in the par of the rivals.
    methods.define("PlayGameService.submitLeaderBoardMoney", [this](double gold) { submittedGold_ = gold; });
    methods.define("PlayGameService.submitLeaderBoardLevel", [this](double level) { submittedLevel_ = level; });
    methods.define("PlayGameService.showLeaderBoardBillionaireClub",
                   [this] { showLeaderboard(say("Hội tỉ phú", "Billionaire club"), submittedGold_, 1e9); });
    methods.define("PlayGameService.showLeaderBoardMillionaireClub",
                   [this] { showLeaderboard(say("Hội triệu phú", "Millionaire club"), submittedGold_, 1e6); });
    methods.define("PlayGameService.showLeaderBoardLevel",
                   [this] { showLeaderboard(say("Cấp cao nhất", "Highest level"), submittedLevel_, 5); });
}

// Running to the end signs the player in. Cancelling goes through setSignedIn(false), so the game
// gets a signed-out report rather than silence.
void DemoServices::signIn() {
    StandIn& sheet =
        StandIn::open("DemoSignIn", say("Đăng nhập", "Sign in"), [this](bool completed) { setSignedIn(completed); });
    sheet.setMessage(say("Đang đăng nhập bằng người chơi thử.\nKhông dùng tài khoản nào cả.",
                         "Signing in as a demo player.\nNo account is involved."));
    sheet.setButtons(say("Hủy", "Cancel"));
    sheet.play(kSignInSeconds);
}

void DemoServices::setSignedIn(bool signedIn) {
    // Set before the report, so that a callback which asks for isSignedIn gets the new answer.
    isSignedIn_ = signedIn;
    reportFromAnotherThread(signedIn ? NativeCallBack::onPlayGameServiceSignedIn
                                     : NativeCallBack::onPlayGameServiceSignedOut);
}

}  // namespace tresk
