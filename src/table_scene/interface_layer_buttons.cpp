/*
 * Connects the table's buttons to what they do: some taps go straight to the scene, others are
 * handled here and change the layout under root_. A game speed, whether read from the store or
 * picked by a tap, passes through setGameSpeed, which keeps the caption, the card result rate and
 * the stored value in step. Leaving runs from askToQuit through setQuitState to the scene's
 * onQuit. initButtons must come before updateLayoutRewards, because it creates the ladder button
 * used there.
 */
#include <algorithm>

#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/widgets/feedback.h"
#include "client/yes_no_confirm_popup.h"
#include "core/money.h"
#include "core/text_manager.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "lobby/lobby_setting_board.h"
#include "table_scene/interface_layer.h"
#include "table_scene/tresk_scene.h"
#include "table_view/card_result_node.h"

namespace tresk {
namespace {

constexpr std::string_view kSpeedKey = "gamespeed";
constexpr int kNoticeBounces = 3;
constexpr Color kDisabledTint{150, 150, 150};

struct SpeedSetting {
    GameSpeed speed;
    TextId name;
    float compareRate;
    GameSpeed next;
};
// The next fields form a ring, Normal to Fast to Fastest and back to Normal, so repeated taps
// reach all three. Normal must stay first, because settingOf falls back to the front row.
constexpr std::array kSpeedSettings{
    SpeedSetting{GameSpeed::Normal, TextId::SpeedNormal, GPTRCardResultNode::kNormalSpeedRate, GameSpeed::Fast},
    SpeedSetting{GameSpeed::Fast, TextId::SpeedFast, 0.2f, GameSpeed::Fastest},
    SpeedSetting{GameSpeed::Fastest, TextId::SpeedFastest, 0.13f, GameSpeed::Normal},
};

/// An unknown speed is the normal one.
const SpeedSetting& settingOf(GameSpeed speed) {
    const auto found = std::ranges::find(kSpeedSettings, speed, &SpeedSetting::speed);
    return found != kSpeedSettings.end() ? *found : kSpeedSettings.front();
}

}  // namespace

void GPInterfaceLayer::initButtons() {
    const auto bind = [this](std::string_view name, std::function<void()> action) {
        onButtonClick(root_->find<Widget>(name), std::move(action));
    };
    bind("ButtonCloseState", [this] { askToQuit(); });
    bind("ButtonOpenState", [this] { setQuitState(false); });
    bind("ButtonContinue", [this] { scene_.onContinue(); });
    bind("ButtonChooseBet", [this] { scene_.onChooseBet(); });
    bind("ButtonSpeed", [this] { onSpeedButtonClick(); });
    bind("ButtonFreeGold", [] { offerVideoForGold(); });
    bind("ButtonSettings", [this] { onSettingsButtonClick(); });
    bind("ButtonTutorial", [this] { onTutorialButtonClick(); });

    hourlyBonus_.emplace(*root_, /*pressedZoom=*/true);
    ladderButton_.emplace(*root_, "ButtonFreeGold");
    // The stored number may match no row. setGameSpeed then settles on Normal and writes that back
    // to the store.
    setGameSpeed(static_cast<GameSpeed>(store().getInt(kSpeedKey, 0)));
}

void GPInterfaceLayer::setGameSpeed(GameSpeed speed) {
    const SpeedSetting& setting = settingOf(speed);
    // Taken from the row found, not from the argument, so that _speedType holds a speed the table
    // knows.
    _speedType = setting.speed;
    setCaption(*root_->find("ButtonSpeed"), text(setting.name));
    GPTRCardResultNode::setSpeedRate(setting.compareRate);
    store().setInt(kSpeedKey, static_cast<int>(_speedType));
}

void GPInterfaceLayer::onSpeedButtonClick() {
    setGameSpeed(settingOf(_speedType).next);
}

void GPInterfaceLayer::onTutorialButtonClick() {
    scene_.showTutorial();
    Firebase::logOpenTutorial();
}

void GPInterfaceLayer::onSettingsButtonClick() {
    const RefPtr<LobbySettingBoard> board = BoardManager::createLobbySettingBoard();
    board->initValue(LobbySettingBoard::Origin::Table);
    board->attach(&scene_, kTableBoardZOrder);
}

// Outside a round the quit state is set at once. In a round it waits for the player's yes, and an
// earlier question is removed first so that repeated requests don't stack popups.
void GPInterfaceLayer::askToQuit() {
    if (!scene_.inRound()) return setQuitState(true);

    scene_.removePopup(BoardID::YesNoConfirmPopup);
    const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
    question->setContent(text(TextId::JackpotLeaveQuestion));
    question->setConfirmAction([this] { setQuitState(true); });
    question->attach(&scene_);
}

// One of the two buttons shows at a time: ButtonOpenState takes the quit back, ButtonCloseState
// asks for it. The scene is told when the state is set on, not when it is taken back.
void GPInterfaceLayer::setQuitState(bool on) {
    quitState_ = on;
    root_->find("ButtonOpenState")->setVisible(on);
    root_->find("ButtonCloseState")->setVisible(!on);
    if (on) scene_.onQuit();
}

void GPInterfaceLayer::showNotifyBack(bool on) {
    showNoticeBadge(*root_->find("LayoutButtonQuit"), on, kNoticeBounces);
}

void GPInterfaceLayer::showLayoutContinue(bool show) {
    Node* panel = root_->find("LayoutContinue");
    panel->setVisible(show);
    if (!show) return;
    showLayoutBonus(false);
    // An earlier fade may still be running and would fight the new one over the opacity.
    panel->stopAllActions();
    constexpr float kFadeSeconds = 0.1f;
    panel->setOpacity(0);
    panel->run(fadeIn(kFadeSeconds));
}

void GPInterfaceLayer::setChangeBetEnabled(bool on) {
    auto* button = root_->find<Widget>("ButtonChooseBet");
    button->setEnabled(on);
    button->setColor(on ? kWhite : kDisabledTint);
}

void GPInterfaceLayer::showLayoutRewards(bool show) {
    root_->find("LayoutRewards")->setVisible(show);
    root_->find("LayoutSpeedUp")->setVisible(!show);
}

void GPInterfaceLayer::updateLayoutRewards(bool ladderEnabled, double availableAt) {
    ladderButton_->onVideoRewardEnable(ladderEnabled, availableAt);
    showLayoutRewards(true);
}

void GPInterfaceLayer::onVideoAdsMoney(const JsonValue& reply) {
    const double amount = JsonHelper::getDouble(reply, "ads_money", 0);
    root_->find<Text>("TextBMFreeGold")->setText(GameUtils::MoneyFormat(amount, "+"));
}

}  // namespace tresk
