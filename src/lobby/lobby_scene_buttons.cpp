#include "bridge/firebase.h"
#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "client/yes_no_confirm_popup.h"
#include "core/message_sender.h"
#include "core/text_manager.h"
#include "engine/director.h"
#include "lobby/lobby_scene.h"

namespace tresk {
namespace {

void rateInStore() {
    Firebase::logOpenAppRating();
    CallToOtherLanguage::openAppInStore();
}

}  // namespace

void LobbyScene::initButtons() {
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"ButtonSetting", [this] { openSettings(); }},        {"ButtonRating", rateInStore},
        {"ButtonFreeGold", [] { offerVideoForGold(); }},      {"ButtonShop", [this] { openShopTable(); }},
        {"ButtonLeaderboard", [this] { openLeaderboard(); }}, {"ButtonMail", MessageSender::requestMailbox},
        {"ButtonGameCenter", [this] { openGameCenter(); }},
    };
    for (const auto& [name, action] : actions) onButtonClick(root_->find<Widget>(name), action);

    auto* player = root_->find<Widget>("PanelInfoUser");
    player->onTouch([this, player](TouchPhase phase) { animatePress(*player, phase, [this] { openProfile(); }); });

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
    leaderboard->setVisible(CallToOtherLanguage::havePlayGameService());
    root_->find("ButtonLeaderboardShadow")->setVisible(leaderboard->isVisible());
    // The row has no gaps.
    if (!leaderboard->isVisible()) rating->setPosition(leaderboard->getPosition());
}

void LobbyScene::showPromotions() {}

void LobbyScene::openShopTable() {}

void LobbyScene::openLeaderboard() {}

void LobbyScene::openGameCenter() {}

void LobbyScene::openSettings() {}

void LobbyScene::openProfile() {
    playSound(SoundEvent::ButtonClick);
}

void LobbyScene::askToExit() {
    const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
    question->setContent(text(TextId::ExitQuestion));
    question->setButtonLabel(text(TextId::Exit), text(TextId::No));
    question->setConfirmAction([] { director().end(); });
    question->attach(getParent());
}

}  // namespace tresk
