#pragma once

#include <string>
#include <vector>

#include "core/json.h"
#include "core/protocol.h"
#include "engine/scene/node.h"

namespace tresk {

class LobbyScene;

/// Drives one table's row in the shop.
class LobbyTableNew : public Ref {
public:
    /// The server's "table_status", and one that the row alone knows.
    enum class State : int {
        Locked = static_cast<int>(ShopStatus::Locked),
        ForSale = static_cast<int>(ShopStatus::ForSale),
        Owned = static_cast<int>(ShopStatus::Owned),
        Selected,  // owned, and the table that the player will sit at
    };
    using List = std::vector<RefPtr<LobbyTableNew>>;

    /// The rows of the shop that was opened last. They outlive that shop, and may outlive its lobby.
    static void setListTable(List rows);
    /// Null when there is no such row.
    static LobbyTableNew* getLobbyTableByID(int id);
    /// The sprite frame of a table's miniature.
    static std::string miniatureOf(int id);
    /// A table's chance of a lucky match as the player reads it.
    static std::string luckText(float percent);

    LobbyTableNew(LobbyScene* lobby, RefPtr<Node> layout);

    /// Both take an element of the server's "list_tables"; the second reads its status alone.
    void initValue(const JsonValue& table);
    void updateDataFromUnlockCityOrTable(const JsonValue& table);
    void changeLanguage();

    /// The player has tapped the row: picks the table, offers it, or says why it is locked.
    void select();
    /// Picks the table, in place of the one before, if it is owned.
    void unlock();

private:
    void setState(State state);
    bool isAffordable() const;
    void offer();

    static List _listTable;

    WeakPtr<LobbyScene> lobby_;
    RefPtr<Node> layout_;
    int id_ = 0;
    int price_ = 0;
    State state_ = State::Owned;
    float percentLucky_ = 0;
};

}  // namespace tresk
