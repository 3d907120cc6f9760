/*
 * Makes the boards of the lobby, each from a class and a BoardID of the same name; makeBoard does
 * the work, so a new board here needs an id of its own, and a null result means that init has
 * failed.
 */
#include "app/boards/make_board.h"
#include "lobby/leaderboard_popup.h"
#include "lobby/lobby_info_user_board.h"
#include "lobby/lobby_setting_board.h"
#include "lobby/lobby_shop_table_board.h"
#include "lobby/lobby_ticket_flight_board.h"

namespace tresk::BoardManager {

RefPtr<LobbyTicketFlightBoard> createLobbyTicketFlightBoard() {
    return makeBoard<LobbyTicketFlightBoard>(BoardID::LobbyTicketFlightBoard);
}

RefPtr<LobbyShopTableBoard> createLobbyShopTableBoard() {
    return makeBoard<LobbyShopTableBoard>(BoardID::LobbyShopTableBoard);
}

RefPtr<LobbyInfoUserBoard> createLobbyInfoUserBoard() {
    return makeBoard<LobbyInfoUserBoard>(BoardID::LobbyInfoUserBoard);
}

RefPtr<LeaderboardPopup> createLeaderboardPopup() {
    return makeBoard<LeaderboardPopup>(BoardID::LeaderboardPopup);
}

RefPtr<LobbySettingBoard> createLobbySettingBoard() {
    return makeBoard<LobbySettingBoard>(BoardID::LobbySettingBoard);
}

}  // namespace tresk::BoardManager
