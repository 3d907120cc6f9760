#pragma once

#include <vector>

#include "client/interface_popup_board.h"
#include "popups/game_center_item.h"

namespace tresk {

/// The maker's other games, two to a row. The list itself is kept for the whole run, since the lobby promotes from it.
class GameCenterPopup : public InterfacePopupBoard {
public:
    /// Attaches one to `parent`. While the list is switched off it tells the player so instead, and answers false.
    static bool showOn(Node* parent);

    /// Reads the list again, so that the statuses follow what has been installed meanwhile.
    static void loadItemsData();
    /// Sorted by status.
    static const std::vector<GameCenterData>& getListGameItemsData() { return _listGameItemsData; }
    /// For a package that is not listed, a blank record with that package.
    static GameCenterData getGameCenterData(std::string_view packageId);
    /// The player has not yet opened this version of the list.
    static bool isNew();

    bool init() override;
    void onEnter() override;

private:
    void loadItems();

    static int _versionGameCenter;
    static std::vector<GameCenterData> _listGameItemsData;

    std::vector<RefPtr<GameCenterItem>> items_;
};

}  // namespace tresk
