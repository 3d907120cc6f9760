#pragma once

#include "client/interface_popup_board.h"
#include "engine/ui/check_box.h"

namespace tresk {

/// Language and sound, and the ways out of the game: other games, privacy, sharing, rating and exit.
class LobbySettingBoard : public InterfacePopupBoard {
public:
    enum class Origin : int { Lobby = 0, Table = 1 };

    bool init() override;
    void changeLanguage(Language language) override;

    /// From a table the game cannot be exited.
    void initValue(Origin origin);

private:
    void wireButtons();
    /// `choose` gets the state that a tap on the box, or on its label, asks for.
    CheckBox* wireCheckBox(std::string_view name, std::function<void(bool)> choose);
    void showSettings();

    void selectLanguage(Language language);
    void notifyChangeLanguage(Language language);
    void playChangeLanguageEffect();
    void askToExit();
    void openMoreGames();

    CheckBox* vietnameseBox_ = nullptr;
    CheckBox* englishBox_ = nullptr;
    CheckBox* effectsBox_ = nullptr;
    CheckBox* musicBox_ = nullptr;
};

}  // namespace tresk
