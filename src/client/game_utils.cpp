/*
 * Connects the screens with the platform, the music and a few shared dialogs. Remote settings
 * decide the developer's name, the shared link and the kind of rating prompt, and the code has a
 * fallback for each. The jackpot texts are built from s_jackpotRequire at the moment they are
 * shown, and both go through one helper that dresses up a NotifyPopup.
 */
#include "client/game_utils.h"

#include "bridge/call_to_other_language.h"
#include "bridge/firebase.h"
#include "bridge/remote_config.h"
#include "client/board_manager.h"
#include "client/loading_layer.h"
#include "client/notify_popup.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/yes_no_confirm_popup.h"
#include "core/event_bus.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "server/services/bet_ranges.h"
#include "server/services/svr_jackpot.h"

namespace tresk::GameUtils {
namespace {

constexpr Size kJackpotExplainSize{700, 460};
/// The explanation at a table names the fee and the bet as well.
constexpr Size kJackpotExplainAtTableSize{700, 470};

// A bound of -1 is open, and a range with both bounds open holds nothing. The minimum belongs to
// the range and the maximum does not: from 1000 to 5000, an amount of 1000 is inside and 5000 is
// not, so ranges that meet at a bound do not overlap.
bool holds(const MoneyRangeDefine& range, double gold) {
    const bool hasMin = range.min != -1;
    const bool hasMax = range.max != -1;
    return (hasMin || hasMax) && (!hasMin || gold >= range.min) && (!hasMax || gold < range.max);
}

std::string jackpotMinimumText() {
    return MoneyFormatShortCut(s_jackpotRequire.requireMoneyMinimum, "$");
}

// Without a parent the callback is dropped and never runs, so a caller must not wait for it.
void showExplanation(Node* parent, std::string message, Size size, std::function<void()> callback) {
    if (!parent) return;
    NotifyPopup* popup = NotifyPopup::showOn(*parent, std::move(message), std::move(callback));
    popup->setButtonLable(text(TextId::GotIt));
    popup->setSize(size.width, size.height);
    popup->setEmblem("ui/ImagesCommon/crown_large.png");
}

}  // namespace

std::string getGameName() {
    return "Tresk";
}

std::string getDeveloperName() {
    const std::string name = RemoteConfig::getString("function_developer_name", "");
    // A setting that is present but empty also gives the built-in name.
    return name.empty() ? "Torvani Game" : name;
}

std::string getMoneyRangeName(double gold) {
    // The first range that holds the amount wins, so the order of the table matters where ranges
    // overlap.
    for (const MoneyRangeDefine& range : s_moneyRangeName) {
        if (holds(range, gold)) return range.name;
    }
    // Reached when the amount falls into a gap between the ranges or outside them, or when the
    // table is empty.
    return "Unknown";
}

void shareGame() {
    // The default is a JSON object and not an empty text, so a missing setting does not stop the
    // sharing, while an empty one does.
    const std::string settings = RemoteConfig::getString("function_share_game_json_data", R"({ "data": ""})");
    if (settings.empty()) return;
    const std::string link = JsonHelper::getString(JsonHelper::parseStringToJson(settings), "data");
    CallToOtherLanguage::shareDataToMessenger(getGameName(), text(TextId::ShareMessage, getGameName(), link));
}

void rateInStore() {
    Firebase::logOpenAppRating();
    CallToOtherLanguage::openAppInStore();
}

void askToExit(Node* parent) {
    const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
    question->setContent(text(TextId::ExitQuestion));
    question->setButtonLabel(text(TextId::Exit), text(TextId::No));
    question->setConfirmAction([] { director().end(); });
    // Without a parent this does nothing, and the question is released when the function returns.
    question->attach(parent);
}

void pauseGame() {
    director().pause();
    SoundManager::getInstance().pauseBackgroundMusic();
}

void resumeGame() {
    director().resume();
    SoundManager::getInstance().resumeBackgroundMusic();
}

void checkToRestoreSoundBackground() {
    UserData& user = UserData::getInstance();
    SoundManager& sound = SoundManager::getInstance();
    // Music that is already playing is left alone, and the flag then stays set for a later call.
    if (!user.getRestoreSoundBG() || sound.isMusicActive()) return;
    CallToOtherLanguage::forceToRegisterAudioFocusListenner();
    // Clearing the flag makes the restoration happen once: further calls stop at the check above
    // until the flag is set again.
    user.setRestoreSoundBG(false);
    user.setSoundBackground(true);
    sound.restartBackgroundMusic();
}

void showAdsLoading(Node* parent, float seconds, std::function<void()> callback) {
    if (!parent) parent = director().getRunningScene();
    // With no parent and no running scene the callback is dropped, so whatever should follow the
    // overlay does not happen.
    if (!parent) return;
    LoadingLayer* overlay = LoadingLayer::createInstance();
    overlay->setDelayTime(0);
    overlay->attach(parent);
    overlay->setAutoHide(true);
    overlay->showAdsLoading(seconds, std::move(callback));
}

void showRatingAndReview(int ratingState, const std::string& condition) {
    if (RemoteConfig::getBoolean("function_rating_in_app_review_enable", false)) {
        CallToOtherLanguage::showInAppReview(ratingState, condition);
    } else {
        // Also the way taken when the setting is missing. The event carries both values, so a
        // listener can open the prompt without asking for them again.
        NotificationManager::getInstance().postNotification(EventID::ShowRating, RatingRequest{ratingState, condition});
    }
}

void showJackpotExplain(Node* parent, std::function<void()> callback) {
    const std::string message = text(TextId::JackpotExplain, s_jackpotRequire.consecutive, jackpotMinimumText());
    showExplanation(parent, message, kJackpotExplainSize, std::move(callback));
}

void showJackpotExplain2(Node* parent, std::function<void()> callback, double bet, double fee) {
    // The text takes the fee before the bet, the reverse of the parameters. The arguments must
    // keep the order in which the text uses them.
    const std::string message = text(TextId::JackpotExplainAtTable, MoneyFormatShortCut(fee, "$"),
                                     MoneyFormatShortCut(bet), s_jackpotRequire.consecutive, jackpotMinimumText());
    showExplanation(parent, message, kJackpotExplainAtTableSize, std::move(callback));
}

}  // namespace tresk::GameUtils
