/*
 * Carries reports from any thread to the engine thread. Each public method wraps its effect in a
 * function and gives it to handOver(), which posts it through s_receiver; there it waits on the
 * instance's timers and then calls the ads manager, the message sender or the event bus. The
 * constructor opens this path and the destructor closes it.
 */
#include "client/native_callback.h"

#include <mutex>

#include "client/ads_manager.h"
#include "core/event_bus.h"
#include "core/message_sender.h"

namespace tresk {
namespace {

constexpr float kReportDelay = 0.1f;
constexpr float kPlayGamesDelay = 0.5f;
/// The store does not tell what the player chose.
constexpr int kReviewStars = 5;

/// All that other threads touch. The lock keeps the teardown from passing a report that is being handed over.
std::mutex s_receiverMutex;
// Null while there is no instance, which makes handOver() drop the report. Read and written only
// under the lock.
Scheduler* s_receiver = nullptr;

void setReceiver(Scheduler* receiver) {
    const std::scoped_lock lock(s_receiverMutex);
    s_receiver = receiver;
}

void post(EventID id, const EventData& data = {}) {
    NotificationManager::getInstance().postNotification(id, data);
}

}  // namespace

NativeCallBack::NativeCallBack() {
    setReceiver(&scheduler());
}

NativeCallBack::~NativeCallBack() {
    setReceiver(nullptr);
}

void NativeCallBack::interstitialHide(std::string place, bool closed) {
    handOver(kReportDelay,
             [place = std::move(place), closed] { AdsManager::getInstance().callbackInterstitial(place, closed); });
}

void NativeCallBack::watchVideoCompleted(int source) {
    handOver(kReportDelay, [source] {
        // There is no default case, so a number that matches neither source falls through and
        // requests nothing.
        switch (static_cast<VideoAdsRequestSourceEnum>(source)) {
            case VideoAdsRequestSourceEnum::FreeGold: return MessageSender::requestBonusMoneyWatchVideo();
            case VideoAdsRequestSourceEnum::SkipLadderWait: return MessageSender::requestVideoRewardSkip();
        }
    });
}

void NativeCallBack::onPlayGameServiceSignedIn() {
    handOver(kPlayGamesDelay, [] { post(EventID::SignedIn, "signin"); });
}

void NativeCallBack::onPlayGameServiceSignedOut() {
    handOver(kPlayGamesDelay, [] { post(EventID::SignedOut, "signout"); });
}

void NativeCallBack::completedAppReview() {
    handOver(kReportDelay, [] {
        MessageSender::requestRatingSubmit(kReviewStars);
        post(EventID::ReviewCompleted);
    });
}

void NativeCallBack::handOver(float delaySeconds, std::function<void()> effect) {
    // Held until the effect is posted, not just for the null test. The destructor needs the same
    // lock to clear s_receiver, so it cannot finish while the scheduler is in use here.
    const std::scoped_lock lock(s_receiverMutex);
    if (!s_receiver) return;
    s_receiver->runOnEngineThread([delaySeconds, effect = std::move(effect)] {
        // The instance may have been destroyed between the posting and this run, and timers_ would
        // have gone with it.
        if (!findInstance()) return;
        // Without a key, so that two rewards close together are both paid.
        getInstance().timers_.schedule({}, {.repeats = 0, .delay = delaySeconds}, [effect](float) { effect(); });
    });
}

}  // namespace tresk
