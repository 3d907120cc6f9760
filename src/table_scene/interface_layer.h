#pragma once

#include <array>
#include <optional>

#include "client/layout_helpers.h"
#include "client/widgets/hourly_bonus_button.h"
#include "client/widgets/ladder_button.h"
#include "core/game_types.h"
#include "engine/scene/layer.h"
#include "table_scene/jackpot_panel.h"
#include "table_scene/user_slot_node.h"
#include "table_view/result_hosts.h"
#include "table_view/result_info.h"
#include "table_view/slot_manager.h"

namespace tresk {

class GPTreskScene;

/// How fast the hands are compared. The numbers are stored.
enum class GameSpeed : int { Normal = 0, Fast = 2, Fastest = 3 };

/// The heads-up layer: all that the table shows around the cards. It also knows where each seat's cards belong.
/// A `seat` is a seat index, a `position` a display position, and points are in world coordinates.
class GPInterfaceLayer : public Layer, public ResultHud {
public:
    /// The scene is this layer's parent.
    explicit GPInterfaceLayer(GPTreskScene& scene) : scene_(scene) {}

    // The screen and the room: interface_layer.cpp

    void initLayout(Size size);
    void initTable(TableType table);
    void setRoomName(std::string name);
    void setBetMoney(double bet);
    /// Any rate but 1 brings the lucky-match panel in.
    void setBonusRate(float rate);
    Vec2 getPositionTextBonus() const;
    void changeLanguage();
    void showHudLayout(bool show);
    /// Leaves only the backdrop.
    void hideLayerForQuit();

    // Seats: interface_layer_seats.cpp

    void onEnter() override;
    void onExit() override;
    void setMainSlot(SlotInfo& seat);
    void addSlot(SlotInfo& seat);
    /// Empties every seat.
    void reset();
    void updateMoney() override;
    void updateMoney(int position) override;
    void updateLevel() override;
    void setAllUserPlaying(bool playing);
    void setAllUserDone(bool done);
    void showUserFinalResult(const std::vector<TRResultInfo>& results);
    /// The results fade by themselves, but a new deal may come sooner.
    void hideUserFinalResult();
    void setUserRank1(int seat, bool on);
    /// The seat at the top makes room for its cards, and takes it back.
    void realignUserSlotNodeAfterShowCardOnTable();
    void realignUserSlotNodeAfterMatch();

    // By display position
    const std::vector<Vec2>& getListCardHandPosition() const;
    const std::vector<Vec2>& getListDealCardPosition() const;
    const std::vector<Vec2>& getListScoreBoxPosition() const;
    const std::vector<Vec2>& getListWinConsecutivePosition() const override;
    std::vector<Vec2> getListSlotDealHandPosition(const std::vector<int>& positions) const;
    Vec2 getPositionTextMoneyOnScreen(int seat) const override;

    // Buttons: interface_layer_buttons.cpp

    /// What the quit button does; the back key does the same.
    void askToQuit();
    /// The player wants to leave as soon as no match is being played. Setting it tells the scene.
    void setQuitState(bool on);
    bool getQuitState() const { return quitState_; }
    /// Marks the quit button: something new waits in the lobby.
    void showNotifyBack(bool on);
    void showLayoutContinue(bool show);
    void setChangeBetEnabled(bool on);
    /// The rewards take the place of the speed button.
    void showLayoutRewards(bool show);
    void updateLayoutRewards(bool ladderEnabled, double availableAt);
    void onVideoAdsMoney(const JsonValue& reply);
    HourlyBonusButton& hourlyBonus() { return *hourlyBonus_; }

    // The jackpot panel

    void showJackpotRound(bool show) override { jackpot_->show(show); }
    void setRoundJackpot(double money, int round) override;
    void setRoundJackpotUser(SlotInfo* holder) override { jackpot_->setHolder(holder); }
    void setRoundJackpotWinConsecutive(int streak) override { jackpot_->setStreak(streak); }
    void showEffectJackpotEndRound() override;
    void runJackpotBackgroundAnimation(bool on) override { jackpot_->runLights(on); }
    void speedUpJackpotBackgroundAnimation(bool fast) override { jackpot_->speedUpLights(fast); }
    Vec2 getPositionJackpotOnScreen() const override { return jackpot_->getPosition(); }
    Vec2 getPositionJackpotMoneyOnScreen() const override { return jackpot_->getPotPosition(); }
    Vec2 getWinConsecutiveIconPosition(int streak) const override { return jackpot_->getCrownPosition(streak); }
    Node* getLayoutStartRound() const override;
    Node* getLayoutWinConsecutiveTemplate() const override;

private:
    /// Each new table reads it from the store.
    static GameSpeed _speedType;

    void showRoomTexts();
    void showLayoutBonus(bool show);
    void explainBonus();

    void initSeats();
    void runUserJoinRoomAnimation(int seat);
    UserSlotNode& getSlotNode(int seat) const;

    void initButtons();
    void setGameSpeed(GameSpeed speed);
    void onSpeedButtonClick();
    void onSettingsButtonClick();
    void onTutorialButtonClick();

    GPTreskScene& scene_;
    Node* root_ = nullptr;
    LayoutTemplates templates_;
    LayoutPositions markers_;
    /// By display position. A seat is in the scene graph only while somebody sits in it.
    std::array<RefPtr<UserSlotNode>, kDisplayPositionCount> seats_;
    std::optional<JackpotPanel> jackpot_;
    std::optional<HourlyBonusButton> hourlyBonus_;
    std::optional<LadderButton> ladderButton_;

    std::string roomName_;
    double bet_ = 0;
    float bonusRate_ = 1;
    Vec2 bonusHome_;
    /// False also while the panel slides out.
    bool bonusShown_ = false;
    bool quitState_ = false;
};

}  // namespace tresk
