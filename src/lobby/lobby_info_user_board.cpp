/*
 * Shows the player's profile in a popup and keeps it current while it is on screen. init wires the
 * buttons and sets the fixed texts, and initValue then fills in the figures from UserData and the
 * global win and loss counts. Between onEnter and onExit the board listens for name and avatar
 * replies and for sign-in events; a successful reply is stored in UserData as well as shown, while
 * the sign-in events just switch between two panels.
 */
#include "lobby/lobby_info_user_board.h"

#include "client/avatar.h"
#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/money.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"
#include "popups/change_avatar_popup.h"

namespace tresk {

bool LobbyInfoUserBoard::init() {
    if (!loadContent("ui/Common/LobbyUserInfoBoard.csb")) return false;
    onButtonClick(find<Widget>("PanelAvatar"), [this] { openEditor(); });
    onButtonClick(find<Widget>("ButtonEdit"), [this] { openEditor(); });
    onButtonClick(find<Widget>("ButtonSignIn"), CallToOtherLanguage::signinPlayGameService);
    onButtonClick(find<Widget>("ButtonSignOut"), CallToOtherLanguage::signoutPlayGameService);
    onButtonClick(find<Widget>("ButtonClose"), [this] { close(); });
    onButtonClick(find<Widget>("ButtonConfirm"), [this] { close(); });

    // Without the service its row is hidden and the board shrinks by the row's height: a board 600
    // high with a row of 120 becomes 480 high.
    if (!CallToOtherLanguage::havePlayGameService()) {
        Node* signIn = find("LayoutPlayGameService");
        signIn->setVisible(false);
        setSize(getSize().width, getSize().height - signIn->getContentSize().height);
    }
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void LobbyInfoUserBoard::onEnter() {
    InterfacePopupBoard::onEnter();
    MessageHandler& messages = MessageHandler::getInstance();
    messages.registerHandleMessage(this, MessageID::ChangeNameReply,
                                   [this](const JsonValue& reply) { onChangeUserName(reply); });
    messages.registerHandleMessage(this, MessageID::ChangeAvatarReply,
                                   [this](const JsonValue& reply) { onChangeUserAvatar(reply); });
    NotificationManager& events = NotificationManager::getInstance();
    events.registerNotification(this, EventID::SignedIn, [this] { showSignedIn(true); });
    events.registerNotification(this, EventID::SignedOut, [this] { showSignedIn(false); });
}

// The callbacks registered in onEnter hold a bare pointer to this board, so each has to be
// withdrawn here before the board can go away.
void LobbyInfoUserBoard::onExit() {
    InterfacePopupBoard::onExit();
    NotificationManager::unregisterNotification(this, EventID::SignedIn);
    NotificationManager::unregisterNotification(this, EventID::SignedOut);
    MessageHandler::unregisterHandleMessage(this);
}

void LobbyInfoUserBoard::changeLanguage(Language) {
    setTexts(*root_, {{"TextTitle", TextId::ProfileTitle},
                      {"LabelTotalTitle", TextId::ProfileMatches},
                      {"LabelTotalWinTitle", TextId::ProfileWins},
                      {"LabelTotalWinRateTitle", TextId::ProfileWinRate},
                      {"TitleSigned", TextId::SignedIn},
                      {"TitleNotSign", TextId::NotSignedIn},
                      {"ButtonSignIn", TextId::SignIn},
                      {"ButtonSignOut", TextId::SignOut},
                      {"ButtonEdit", TextId::Edit}});
}

// Needs a successful init, because it looks its labels up in the loaded layout. The name comes
// from the caller, while money, level and avatar are read from UserData.
void LobbyInfoUserBoard::initValue(std::string name) {
    const UserData& user = UserData::getInstance();
    find<Text>("TextUsername")->setText(std::move(name));
    showAvatar();
    find<Widget>("ButtonConfirm")->setEnabled(false);
    find("ButtonConfirm")->setColor(kGreyedOutTint);
    showRecord();
    find<Text>("LabelMoney")->setText(GameUtils::MoneyFormat(user.getMoney(), "$"));
    find<Text>("LabelLevel")->setText(fmt::format("Lv. {}", user.getLevel()));
    // Later changes arrive through the events of onEnter; this sets the state that holds at the
    // start. It is skipped where init has hidden the row.
    if (CallToOtherLanguage::havePlayGameService()) showSignedIn(CallToOtherLanguage::isPlayGameServiceSignedIn());
}

void LobbyInfoUserBoard::showRecord() {
    // Widening the first count before the addition has the sum taken in 64 bits.
    const std::int64_t matches = std::int64_t{s_winNumber} + s_loseNumber;
    // With 3 wins and 1 loss this gives 300 / 4, shown as "75.00%". A player without matches gets
    // 0 instead of a division by zero.
    const float winRate = matches > 0 ? static_cast<float>(s_winNumber) * 100 / static_cast<float>(matches) : 0;
    find<Text>("LabelTotal")->setText(std::to_string(matches));
    find<Text>("LabelTotalWin")->setText(std::to_string(s_winNumber));
    find<Text>("LabelTotalWinRate")->setText(fmt::format("{:.2f}%", winRate));
}

void LobbyInfoUserBoard::showAvatar() {
    Avatar::showIn(*find("PanelAvatar"), UserData::getInstance().getAvatarLink());
}

// The two panels are always set to opposite visibility, so exactly one of them is switched on.
void LobbyInfoUserBoard::showSignedIn(bool signedIn) {
    find("SignedIn")->setVisible(signedIn);
    find("NotSigned")->setVisible(!signedIn);
}

void LobbyInfoUserBoard::openEditor() {
    // The editor is attached to this board's parent, which makes it a sibling of the profile and
    // not a child. The local reference holds it until attach has run.
    const RefPtr<ChangeAvatarPopup> editor = BoardManager::createChangeAvatarPopup();
    editor->initValue();
    editor->attach(getParent());
}

void LobbyInfoUserBoard::onChangeUserName(const JsonValue& reply) {
    // A refused change leaves both the stored name and the label as they were.
    if (readResult(reply) != Result::Done) return;
    const std::string name = JsonHelper::getString(reply, "name");
    UserData::getInstance().setUserName(name);
    find<Text>("TextUsername")->setText(name);
}

void LobbyInfoUserBoard::onChangeUserAvatar(const JsonValue& reply) {
    if (readResult(reply) != Result::Done) return;
    // The link must be stored first, because showAvatar takes it from UserData and not from the
    // reply.
    UserData::getInstance().setAvatarLink(JsonHelper::getString(reply, "img_path"));
    showAvatar();
}

}  // namespace tresk
