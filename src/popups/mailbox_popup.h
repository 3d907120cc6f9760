#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/interface_popup_board.h"
#include "popups/mailbox_item.h"

namespace tresk {

/// What the mailbox needs of the lobby.
class MailboxHost {
public:
    virtual void openShopTable() = 0;
    virtual void openGameCenter() = 0;
    virtual void openLeaderboard() = 0;
    /// Brings the mail button's mark up to date.
    virtual void checkNewMail() = 0;

protected:
    ~MailboxHost() = default;
};

/// The list of the player's letters. However it is left, every letter in it then counts as read.
class MailboxPopup : public InterfacePopupBoard {
public:
    /// A letter's type and id.
    using LetterKey = std::pair<std::string, std::string>;

    bool init() override;
    void onExit() override;
    void changeLanguage(Language) override;

    /// Adds a row for each letter, below those already shown. The host outlives the popup.
    void initValue(const JsonValue& mailboxList, MailboxHost* host);
    /// Removes the first row of each key.
    void removeMailboxItems(const std::vector<LetterKey>& letters);

private:
    void onMailboxAction(const MailboxItem& item);
    void showLetter(const MailboxItem& item);
    void goTo(std::string_view place);
    void setMailboxRead();

    RefPtr<Widget> rowTemplate_;
    MailboxHost* host_ = nullptr;
    std::vector<RefPtr<MailboxItem>> items_;
};

}  // namespace tresk
