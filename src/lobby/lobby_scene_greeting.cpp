/*
 * Chooses what greets the player in the lobby: a bonus, a request for a rating, news or a
 * suggestion to update. onLogInBonus picks the branch, and onCheckRatingPopup must have filled
 * pendingRating_ before it for the rating request to appear. The update check follows the daily
 * and welcome-back rewards, or a greeting that has neither a rating request nor news, and
 * onSuggestUpdate decides whether a version is worth a popup.
 */
#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/message_sender.h"
#include "core/numbers.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "lobby/lobby_scene.h"
#include "popups/change_avatar_popup.h"
#include "popups/daily_bonus_popup.h"
#include "popups/news_popup.h"
#include "popups/suggest_update_popup.h"

namespace tresk {

using namespace JsonHelper;

namespace {

constexpr int kNeverSuggested = -1;
constexpr float kRatingDelay = 1.5f;
constexpr float kAvatarPopupDelay = 1;

void checkForUpdate() {
    if (UserData::getInstance().isEnableSuggestUpdate()) MessageSender::requestCheckSuggestUpdate();
}

}  // namespace

void LobbyScene::onCheckRatingPopup(const JsonValue& reply) {
    // Cleared first, so that a failed reply leaves no earlier request behind. An empty condition
    // means there is nothing to ask.
    pendingRating_ = {};
    if (readResult(reply) != Result::Done) return;
    pendingRating_ = {getInt(reply, "rating_state", 0), getString(reply, "rating_condition")};
}

void LobbyScene::onLogInBonus(const JsonValue& reply) {
    switch (readCode(reply, "result", LogInBonusKind::None)) {
        case LogInBonusKind::None: greetWithoutBonus(); break;
        case LogInBonusKind::Daily: showDailyBonus(reply); break;
        case LogInBonusKind::WelcomeBack: showWelcomeBack(reply); break;
        case LogInBonusKind::FirstStart: showFirstGift(reply); break;
    }
}

void LobbyScene::greetWithoutBonus() {
    if (!pendingRating_.condition.empty()) {
        // Reads pendingRating_ when the delay is over, then clears it so that a later greeting
        // does not ask again.
        const auto askForRating = [this] {
            GameUtils::showRatingAndReview(pendingRating_.state, pendingRating_.condition);
            pendingRating_ = {};
        };
        run(sequence(delay(kRatingDelay), call(askForRating)));
    } else if (!NewsPopup::showNewsPopup(this)) {
        checkForUpdate();
    }
}

void LobbyScene::showDailyBonus(const JsonValue& reply) {
    const RefPtr<DailyBonusPopup> popup = create<DailyBonusPopup>();
    popup->setContent(getDouble(reply, "money", 0), getDouble(reply, "bonus_money", 0),
                      getDouble(reply, "next_bonus_money", 0), [this](double gold, double) {
                          // The new total is applied when the popup calls back, not when the reply
                          // arrives.
                          updateGold(gold);
                          showInterstitialAfterReward("getmoneybonus");
                          checkForUpdate();
                      });
    popup->show(*this);
}

void LobbyScene::showWelcomeBack(const JsonValue& reply) {
    const double bonus = getDouble(reply, "bonus_money", 0);
    showReward(text(TextId::WelcomeBack), bonus, checkForUpdate);
    // Logged as soon as the reward is shown, without waiting for the claim.
    Firebase::logGetMoneyWelcomeBack("lobby", saturate(getDouble(reply, "welcome_back_day", 0)),
                                     static_cast<float>(bonus));
}

void LobbyScene::showFirstGift(const JsonValue& reply) {
    // Copied into the claim handler below, because it runs after this method has returned: first
    // the claim, then a delay of one second.
    const auto offerAvatar = [this] {
        const RefPtr<ChangeAvatarPopup> popup = BoardManager::createChangeAvatarPopup();
        popup->initValue();
        popup->attach(getParent());
    };
    showReward(text(TextId::Welcome, GameUtils::getGameName()), getDouble(reply, "bonus_money", 0),
               [this, offerAvatar] { run(sequence(delay(kAvatarPopupDelay), call(offerAvatar))); });
}

void LobbyScene::onSuggestUpdate(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    if (!user.isEnableSuggestUpdate()) return;
    if (user.getSuggestUpdateVersionCode() == kNeverSuggested) user.setSuggestUpdateVersionCode(s_versionCode);
    const int suggested = getInt(reply, "suggest_version", 0);
    // With version 40 installed and 42 suggested for the first time, -1 becomes 40 and 42 passes
    // both tests. It is then stored, so another reply with 42 stops here, while 43 would be shown.
    if (suggested <= s_versionCode || suggested <= user.getSuggestUpdateVersionCode()) return;

    user.setSuggestUpdateVersionCode(suggested);
    const RefPtr<SuggestUpdatePopup> popup = BoardManager::createSuggestUpdatePopup();
    popup->initValue(TextManager::getInstance().getTextByJson(parseStringToJson(getString(reply, "suggest_content"))));
    popup->attach(this);
}

}  // namespace tresk
