#pragma once

#include <optional>
#include <vector>

#include "client/interface_scene.h"
#include "core/event_bus.h"
#include "core/json.h"
#include "table_view/result_hosts.h"
#include "table_view/result_info.h"

namespace tresk {

class DealCardLayer;
class GPInterfaceLayer;
class GPTRCardLayer;
class GPTRControlCardLayer;

/// The table: the client's side of one match after another, from asking for the deal to the end of the result show,
/// and what the player may do in between.
class GPTreskScene : public InterfaceScene, public ResultScene {
public:
    /// The next bet chooser cannot be closed: the player goes on or leaves.
    static bool _forceContinue;

    static RefPtr<Scene> createScene(const SceneArgs& terms);

    explicit GPTreskScene(const SceneArgs& terms);

    SceneID getSceneID() const override { return SceneID::Table; }
    void onLoadResourcesAsyncDone() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(KeyEvent& event) override;

    // For the heads-up layer
    void onContinue();
    void onChooseBet();
    /// Leaves at once between matches; during one, says that it will when the match ends.
    void onQuit();
    void showTutorial();
    void openRoundPopup();
    /// A series of jackpot rounds is running: the player has gold in the pot.
    bool inRound() const { return round_.has_value(); }
    double getJackpotMoney() const { return jackpotMoney_; }

    // For the result layer
    void onCompareDone() override;
    void onCardLayerEffectComplete() override;
    bool isJackpot() const override { return jackpot_; }
    bool isWinConsecutiveFound() const override { return round_ && round_->streakFound; }
    bool isResetJackpot() const override { return round_ && round_->streakReset; }
    void updateRoundJackpot() override;
    void updateUserRank1() override;
    void resetJackpot() override;
    void onAllRoundCompleted() override;

private:
    /// Each step that starts, charges or ends something is taken from one stage only, so that a second tap or a late
    /// answer cannot take it twice.
    enum class Stage {
        Waiting,       ///< The next match is about to be asked for.
        Explaining,    ///< It will be, once the jackpot's rules are dismissed.
        Playing,       ///< From that request, after which the server charges for leaving, to the end of the show.
        Interstitial,  ///< The ad after a match.
        Idle,          ///< The player decides: next match, another bet, or more gold.
        ChangingBet,   ///< Leaving the server's table and joining it again.
        Quitting,      ///< The server has been told.
        Leaving,       ///< It has answered; at most an ad stands before the lobby.
    };

    /// The server's latest word on the jackpot series.
    struct JackpotRound {
        int index = 0;
        double pot = 0;
        int holderSeat = -1;
        int streak = 0;
        bool streakFound = false;
        bool streakReset = false;
    };

    // Set-up and dispatch: tresk_scene.cpp
    void buildLayers();
    void listenToServer();
    void listenToEvents();
    void initGame();
    void after(float seconds, std::function<void()> step);
    void setTerms(double bet, float bonusRate);
    void setBonusRate(float rate);
    void handleBotsSeated(const JsonValue& push);
    void handleBonusMultiplier(const JsonValue& push);
    void handleProfile(const JsonValue& reply);
    void handleRatingCheck(const JsonValue& reply);
    void handleNotificationData(const JsonValue& reply);

    // One match: tresk_scene_match.cpp
    void waitToStart(float seconds);
    void startGame();
    void requestMatch();
    void resetGame();
    void reset();
    void putArrangingAway();
    void handleDeal(const JsonValue& push);
    void posDealCardCallback();
    void onDealDone();
    void oneControlCardDone(const CardList& hand);
    void handleBotDone(const JsonValue& push);
    void handleResults(const JsonValue& push);
    void reportResult(int total, double goldChange);
    float betToGold(double bet) const;

    // Between matches, and leaving: tresk_scene_between.cpp
    bool checkShowInterstitialAdmob();
    void onInterstitialEnded(const InterstitialEnd& end);
    void restartInterstitialCount();
    void proceed(bool mayPlay, void (GPTreskScene::*next)());
    bool hasGoldToPlay() const;
    void prepareNewMatch();
    void showOffers(bool show);
    void requestTicket(bool forced);
    void handleTicker(const JsonValue& reply);
    void onContinueClick(double bet);
    void handleRejoinGame(const JsonValue& reply);
    void quit();
    void handleQuitInGame(const JsonValue& reply);
    void leave();

    // The player's gold and the ways to more of it: tresk_scene_gold.cpp
    /// Returns the change. The seat goes on showing the old amount until it is told to update.
    double takeGold(const JsonValue& message);
    void takeLevel(const JsonValue& message);
    void handleUserData(const JsonValue& reply);
    void handleSaviorGoldBonusPopup(const JsonValue& reply);
    void handleSaviorGoldBonus(const JsonValue& reply);
    void handleGoldBonus(const JsonValue& reply);
    void handleVideoAdsMoney(const JsonValue& reply);
    void handleLadderAvailable(const JsonValue& reply);
    void handleLadder(const JsonValue& reply);
    void handleHourlyBonus(const JsonValue& reply);

    // Jackpot rounds: tresk_scene_jackpot.cpp
    void explainJackpot(std::function<void()> onDismissed);
    /// Heights of the notice that asks for more gold, by what refused the round: its fee or the room's minimum.
    static constexpr float kFeeNoticeHeight = 200;
    static constexpr float kMinimumNoticeHeight = 220;
    void showGoldRequired(const JsonValue& refusal, float height);
    void clearCrowns();
    void handleGiveJackpot(const JsonValue& push);
    void handleJackpotState(const JsonValue& push);
    void handleJackpotRound(const JsonValue& push);
    void handleClaimJackpot(const JsonValue& push);
    void handleCheckJackpotMoney(const JsonValue& push);

    GPInterfaceLayer* interfaceLayer_ = nullptr;
    DealCardLayer* dealCardLayer_ = nullptr;
    GPTRCardLayer* cardLayer_ = nullptr;
    GPTRControlCardLayer* controlCardLayer_ = nullptr;

    const CityType cityType_;
    const TableType tableType_;
    const bool jackpot_;
    double betMoney_;
    float bonusRate_;
    Stage stage_ = Stage::Waiting;

    CardList dealtCards_;
    CardHand specialHand_ = CardHand::None;
    std::vector<TRResultInfo> results_;

    bool exitAdEnabled_ = false;
    bool forcedAdShown_ = false;
    /// Its condition is empty unless a prompt waits for the end of the match.
    RatingRequest rating_;

    std::optional<JackpotRound> round_;
    /// The pot as the panel shows it.
    double jackpotMoney_ = 0;
    /// The player's win of the pot, from the server's word until the series is over.
    std::optional<TRJackpotInfo> potWon_;
    bool explainPending_ = true;
};

}  // namespace tresk
