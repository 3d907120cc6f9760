#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "client/interface_scene.h"
#include "client/widgets/hourly_bonus_button.h"
#include "client/widgets/ladder_button.h"
#include "core/event_bus.h"
#include "core/json.h"
#include "engine/ui/text.h"
#include "lobby/lobby_place.h"
#include "popups/mailbox_popup.h"

namespace tresk {

class LobbyTableNew;
struct GameCenterData;

/// The hub between matches: the player, the cities, the bonuses and the way to every board. It asks the server for
/// everything when it enters and fills itself from the replies.
class LobbyScene : public InterfaceScene, public MailboxHost {
public:
    /// The player has left a table at least once in this run.
    static bool _backFromGameScene;

    static RefPtr<Scene> createScene();
    /// Does ahead of time what would stall the first lobby. The texts must be loaded.
    static void preload();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    SceneID getSceneID() const override { return SceneID::Lobby; }

    /// Does nothing until the profile has arrived.
    void openShopTable() override;
    void openLeaderboard() override;
    void openGameCenter() override;
    void checkNewMail() override;

    /// The shop row that was picked last; null once another shop has been opened.
    LobbyTableNew* getLobbyTableSelected() const { return lobbyTableSelected_.get(); }
    void setLobbyTableSelected(WeakPtr<LobbyTableNew> table) { lobbyTableSelected_ = std::move(table); }

private:
    // Set-up: lobby_scene.cpp
    void registerReplies();
    void registerEvents();
    void initScreen();
    void fitToScreen();
    void changeLanguage();

    // Buttons: lobby_scene_buttons.cpp
    void initButtons();
    void showOptionalButtons();
    void onTouchLayoutPlaceListener(const Widget& panel, TouchPhase phase);
    void showPromotions();
    void promote(Widget& button, const GameCenterData& game);
    void updateGameCenterNotify();
    void openSettings();
    void openProfile();

    // The player and the cities: lobby_scene_profile.cpp
    void onProfileInit(const JsonValue& reply);
    void onUserData(const JsonValue& reply);
    void onChangeUserName(const JsonValue& reply);
    void onChangeUserAvatar(const JsonValue& reply);
    void showName(const JsonValue& reply);
    void showAvatar(const JsonValue& reply);
    void showLevel(const JsonValue& reply);
    void showCities(const JsonValue& reply);
    /// Counts the gold label to the new balance, and returns the former one.
    double updateGold(double gold);
    double updateGold(const JsonValue& reply);
    void onGoldChanged();
    void updateShopNotify();

    // Tickets and purchases: lobby_scene_travel.cpp
    void onTicket(const JsonValue& reply);
    void onJoinGame(const JsonValue& reply);
    void showJackpotMinimum(const JsonValue& reply);
    void onUnlockCity(const JsonValue& reply);
    void onUnlockTable(const JsonValue& reply);
    /// The gold before the purchase, or nothing when it was refused.
    std::optional<double> settlePurchase(const JsonValue& reply);

    // What greets the player: lobby_scene_greeting.cpp
    void onCheckRatingPopup(const JsonValue& reply);
    void onLogInBonus(const JsonValue& reply);
    void greetWithoutBonus();
    void showDailyBonus(const JsonValue& reply);
    void showWelcomeBack(const JsonValue& reply);
    void showFirstGift(const JsonValue& reply);
    void onSuggestUpdate(const JsonValue& reply);

    // Free gold and mail: lobby_scene_rewards.cpp
    void showReward(std::string message, double gold, std::function<void()> onClaim);
    void onHourlyBonusData(const JsonValue& reply);
    void onVideoAdsMoney(const JsonValue& reply);
    void onGoldBonus(const JsonValue& reply);
    void onSaviorGoldBonus(const JsonValue& reply);
    void onSaviorGoldBonusPopup(const JsonValue& reply);
    void onVideoRewardEnable(const JsonValue& reply);
    void onVideoRewardInfo(const JsonValue& reply);
    void onMailbox(const JsonValue& reply);
    void onClaimMailboxReward(const JsonValue& reply);
    void keepMailbox(const JsonValue& reply);
    void onGetLocalNotificationData(const JsonValue& reply);

    Widget* root_ = nullptr;
    TextBMFont* goldLabel_ = nullptr;
    /// Held here because each takes the name of the app that it promotes.
    std::array<Widget*, 2> promotionButtons_{};
    std::optional<HourlyBonusButton> hourlyButton_;
    std::optional<LadderButton> ladderButton_;
    std::vector<RefPtr<LobbyPlace>> places_;
    WeakPtr<LobbyTableNew> lobbyTableSelected_;

    /// The last reply that listed the tables: the profile or a purchase. Null until the profile has arrived.
    JsonValue profileJson_;
    JsonValue mailboxJson_;
    /// The rating prompt that is due; none while its condition is empty.
    RatingRequest pendingRating_;
};

}  // namespace tresk
