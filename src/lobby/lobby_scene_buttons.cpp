/*
 * Connects the lobby's buttons and panels to their actions and decides which of them are on show.
 * initButtons has to run first: it looks up the widgets, attaches the handlers and creates the
 * ladder and hourly buttons, which the reply handlers use without checking that they exist. The
 * promotion buttons are filled in later, when a profile has arrived and the game center is
 * enabled.
 */
#include <algorithm>

#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "core/message_sender.h"
#include "core/text_manager.h"
#include "engine/scene/sprite.h"
#include "lobby/leaderboard_popup.h"
#include "lobby/lobby_info_user_board.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_setting_board.h"
#include "lobby/lobby_shop_table_board.h"
#include "popups/game_center_popup.h"

namespace tresk {

void LobbyScene::initButtons() {
    const auto wire = [this](std::string_view name, std::function<void()> action) {
        onButtonClick(root_->find<Widget>(name), std::move(action), ClickSound::AfterAction);
    };
    wire("ButtonSetting", [this] { openSettings(); });
    wire("ButtonRating", GameUtils::rateInStore);
    wire("ButtonFreeGold", [] { offerVideoForGold(); });
    wire("ButtonHelp", [] {});
    wire("ButtonShop", [this] { openShopTable(); });
    wire("ButtonLeaderboard", [this] { openLeaderboard(); });
    wire("ButtonMail", MessageSender::requestMailbox);
    wire("ButtonGameCenter", [this] { openGameCenter(); });

    auto* player = root_->find<Widget>("PanelInfoUser");
    player->onTouch([this, player](TouchPhase phase) { animatePress(*player, phase, [this] { openProfile(); }); });

    // Kept as pointers because promote renames a button, after which its layout name no longer
    // finds it.
    promotionButtons_ = {root_->find<Widget>("ButtonPromoteGame1"), root_->find<Widget>("ButtonPromoteGame2")};
    ladderButton_.emplace(*root_, "ButtonFreeGold");
    hourlyButton_.emplace(*root_, /*pressedZoom=*/false);
    showOptionalButtons();
}

void LobbyScene::showOptionalButtons() {
    const UserData& user = UserData::getInstance();
    Node* rating = root_->find("ButtonRating");
    Node* leaderboard = root_->find("ButtonLeaderboard");
    rating->setVisible(user.isEnableButtonRating());
    root_->find("ButtonGameCenter")->setVisible(user.isEnableGameCenterPopup());
    // The shadow and the rating button's position both depend on this visibility, so it is set
    // before them.
    leaderboard->setVisible(CallToOtherLanguage::havePlayGameService());
    root_->find("ButtonLeaderboardShadow")->setVisible(leaderboard->isVisible());
    // The row has no gaps.
    if (!leaderboard->isVisible()) rating->setPosition(leaderboard->getPosition());
}

void LobbyScene::onTouchLayoutPlaceListener(const Widget& panel, TouchPhase phase) {
    // Each place is asked whether the panel is its own, and phases other than the three below have
    // no effect.
    for (const RefPtr<LobbyPlace>& place : places_) {
        if (!place->checkTouchCity(panel)) continue;
        if (phase == TouchPhase::Began) place->touchBegin();
        if (phase == TouchPhase::Ended) place->touchEnd();
        if (phase == TouchPhase::Cancelled) place->playActionTouchEnd();
    }
}

void LobbyScene::showPromotions() {
    GameCenterPopup::loadItemsData();
    updateGameCenterNotify();
    for (const GameCenterData& game : GameCenterPopup::getListGameItemsData()) {
        // promote makes its button visible, so the next search moves on to the next hidden one.
        // With both buttons hidden and hl values of 1, 0, 1, 1, the first and third games get a
        // button, the second is skipped and the fourth finds none vacant.
        const auto vacant = std::ranges::find(promotionButtons_, false, &Widget::isVisible);
        if (game.hl != 0 && vacant != promotionButtons_.end()) promote(**vacant, game);
    }
}

void LobbyScene::promote(Widget& button, const GameCenterData& game) {
    game.showIcon(*button.find<Sprite>("SpriteGame"), button.getContentSize());
    button.setName(game.packageId);
    button.setVisible(true);
    // Holds the id by value and looks the game up again on a click, so it does not depend on the
    // reference passed to promote.
    const auto openApp = [package = game.packageId] {
        GameCenterPopup::getGameCenterData(package).openInStore();
        Firebase::logOpenApp(package);
    };
    onButtonClick(&button, openApp, ClickSound::AfterAction);
}

void LobbyScene::updateGameCenterNotify() {
    root_->find("ButtonGameCenter")->find("ImageNotify")->setVisible(GameCenterPopup::isNew());
}

void LobbyScene::openShopTable() {
    // The table list comes from the stored profile, so a tap before the first profile does
    // nothing.
    if (profileJson_.IsNull()) return;
    const RefPtr<LobbyShopTableBoard> shop = BoardManager::createLobbyShopTableBoard();
    shop->setLobbyScene(this);
    shop->initValue(JsonHelper::getValue(profileJson_, "list_tables"));
    shop->attach(this);
}

void LobbyScene::openLeaderboard() {
    BoardManager::createLeaderboardPopup()->attach(this);
}

void LobbyScene::openGameCenter() {
    GameCenterPopup::showOn(this);
    // Read again once the popup has been shown, so that the badge does not keep an outdated state.
    updateGameCenterNotify();
}

void LobbyScene::openSettings() {
    const RefPtr<LobbySettingBoard> settings = BoardManager::createLobbySettingBoard();
    settings->initValue(LobbySettingBoard::Origin::Lobby);
    settings->attach(this);
}

void LobbyScene::openProfile() {
    const RefPtr<LobbyInfoUserBoard> profile = BoardManager::createLobbyInfoUserBoard();
    profile->initValue(UserData::getInstance().getUserName());
    profile->attach(this);
    // The user panel is wired through onTouch and not onButtonClick, so the click sound is played
    // here.
    playSound(SoundEvent::ButtonClick);
}

}  // namespace tresk
