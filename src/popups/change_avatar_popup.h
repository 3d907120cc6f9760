#pragma once

#include <string>
#include <vector>

#include "client/interface_popup_board.h"
#include "engine/ui/text_field.h"
#include "popups/avatar_item.h"

namespace tresk {

/// Edits the player's name and picture. Nothing is sent until the player saves, and the profile changes only through
/// the server's replies.
class ChangeAvatarPopup : public InterfacePopupBoard {
public:
    /// Loads the grid's pictures in the background, so that the popup opens without a stall.
    static void preloadPictures();

    bool init() override;
    /// Fills the popup with the player's name and picture. Call it once, before attaching.
    void initValue();
    void changeLanguage(Language language) override;

private:
    void onDismissed() override;

    void initListAvatar();
    void addAvatarItem(Node& slot, std::string path);
    /// Previews the picture and marks it in the grid.
    void changeAvatar(const std::string& path);
    void onAvatarAction(const AvatarItem& item);

    bool isNameChanged() const;
    bool isAvatarChanged() const;
    void saveChange();
    /// Asks first when there are unsaved changes.
    void leave();

    TextField* nameField_ = nullptr;
    std::vector<RefPtr<AvatarItem>> items_;
    std::string chosenAvatar_;
};

}  // namespace tresk
