/*
 * Shows the player's letters as rows cloned from one template and carries out what a row's buttons
 * ask for. The popup owns the rows in items_, and each gets a callback into onMailboxAction, which
 * opens a reading page, shares the game, leads to a place in the lobby or opens the store. init
 * has to run before initValue, since the rows are clones of the template it takes out of the
 * layout. On leaving, the letters still in items_ are stored as read.
 */
#include "popups/mailbox_popup.h"

#include <algorithm>

#include "bridge/call_to_other_language.h"
#include "client/board_manager.h"
#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "client/mail_notice.h"
#include "client/user_data.h"
#include "core/message_sender.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "popups/mailbox_content_popup.h"

namespace tresk {
namespace {

// Pairs the place a letter names with the host method that opens it. goTo walks this table, so a
// further lobby place needs only a further entry here.
constexpr std::pair<std::string_view, void (MailboxHost::*)()> kLobbyPlaces[] = {
    {"shop_table", &MailboxHost::openShopTable},
    {"game_center", &MailboxHost::openGameCenter},
    {"leader_board", &MailboxHost::openLeaderboard},
};

}  // namespace

bool MailboxPopup::init() {
    if (!loadContent("ui/Common/MailboxPopup.csb")) return false;
    onButtonClick(find<Button>("ButtonClose"), [this] { close(); });
    rowTemplate_ = find<Widget>("LayoutMailBoxItem");
    // rowTemplate_ holds a reference of its own, so the template survives its removal from the
    // layout.
    rowTemplate_->removeFromParent();
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void MailboxPopup::onExit() {
    InterfacePopupBoard::onExit();
    // The marks are stored before the host looks again; in the other order it would still judge by
    // the old ones.
    setMailboxRead();
    if (host_) host_->checkNewMail();
}

void MailboxPopup::changeLanguage(Language) {
    root_->find<Text>("LabelTitle")->setText(text(TextId::MailboxTitle));
    root_->find<Text>("LabelEmpty")->setText(text(TextId::MailboxEmpty));
}

void MailboxPopup::initValue(const JsonValue& mailboxList, MailboxHost* host) {
    host_ = host;
    auto* list = root_->find<ListView>("ListViewContent");
    for (const JsonValue& letter : JsonHelper::elements(mailboxList)) {
        // The reference points into items_ and may dangle after the next emplace_back, so it must
        // not be kept beyond this pass.
        const RefPtr<MailboxItem>& item = items_.emplace_back(create<MailboxItem>(clone(*rowTemplate_)));
        list->addItem(item->getLayout());
        item->initValue(letter, [this](const MailboxItem& chosen) { onMailboxAction(chosen); });
    }
    root_->find("LabelEmpty")->setVisible(items_.empty());
}

void MailboxPopup::removeMailboxItems(const std::vector<LetterKey>& letters) {
    const auto keyOf = [](const RefPtr<MailboxItem>& item) { return LetterKey(item->getType(), item->getId()); };
    for (const LetterKey& letter : letters) {
        // Type and id are compared together, so letters of different types may share an id. A key
        // without a row is skipped.
        const auto found = std::ranges::find(items_, letter, keyOf);
        if (found == items_.end()) continue;
        (*found)->getLayout()->removeFromParent();
        items_.erase(found);
    }
}

void MailboxPopup::onMailboxAction(const MailboxItem& item) {
    using enum MailboxItem::Kind;
    switch (item.getKind()) {
        case Read: showLetter(item); break;
        case Share: GameUtils::shareGame(); break;
        case Function: goTo(item.getData()); break;
        case Update:
            close(true);
            CallToOtherLanguage::openAppInStore();
            break;
        case Reward:
        case Unknown: break;
    }
}

void MailboxPopup::showLetter(const MailboxItem& item) {
    const RefPtr<MailboxContentPopup> page = BoardManager::createMailboxContentPopup();
    page->initValue(item.getTitle(), item.getFullContent());
    page->attach(this);
}

// An empty place leaves the mailbox open; other text closes it, even when nothing matches. For
// example, "shop_table" skips the ticket request, matches the first entry of kLobbyPlaces and
// calls openShopTable() before the close. Without a host, a lobby place only closes the popup.
void MailboxPopup::goTo(std::string_view place) {
    if (place.empty()) return;
    if (place == "play" || place == "quick_play") {
        const UserData& user = UserData::getInstance();
        MessageSender::requestOpenTicket(user.getIdPlaceSelected(), user.getIdTableSelected());
    }
    for (const auto& [name, openPlace] : kLobbyPlaces) {
        if (place == name && host_) (host_->*openPlace)();
    }
    close(true);
}

void MailboxPopup::setMailboxRead() {
    std::vector<std::string> keys;
    keys.reserve(items_.size());
    for (const RefPtr<MailboxItem>& item : items_) keys.push_back(mailReadKey(item->getType(), item->getId()));
    UserData::getInstance().setMailRead(keys);
}

}  // namespace tresk
