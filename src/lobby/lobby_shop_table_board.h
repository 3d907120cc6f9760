#pragma once

#include "client/interface_popup_board.h"
#include "lobby/lobby_table_new.h"

namespace tresk {

/// The shop in which tables are bought and the one to play at is picked. Leaving it posts EventID::TableShopClosed.
class LobbyShopTableBoard : public InterfacePopupBoard {
public:
    bool init() override;
    void onExit() override;
    void changeLanguage(Language language) override;

    /// Comes before initValue().
    void setLobbyScene(LobbyScene* lobby);
    /// `tables` is the server's "list_tables".
    void initValue(const JsonValue& tables);

private:
    void selectedItemListViewEvent(int index);

    WeakPtr<LobbyScene> lobby_;
    LobbyTableNew::List rows_;
};

}  // namespace tresk
