#pragma once

#include <string>

#include "client/interface_popup_board.h"
#include "core/json.h"

namespace tresk {

/// The player's profile: name, avatar, gold, level, match record and the Play Games sign-in.
class LobbyInfoUserBoard : public InterfacePopupBoard {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void changeLanguage(Language language) override;

    /// Shows the name and, as they are now, the rest of the player's data.
    void initValue(std::string name);

private:
    void showRecord();
    void showAvatar();
    void showSignedIn(bool signedIn);
    void openEditor();
    void onChangeUserName(const JsonValue& reply);
    void onChangeUserAvatar(const JsonValue& reply);
};

}  // namespace tresk
