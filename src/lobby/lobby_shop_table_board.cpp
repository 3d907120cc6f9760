/*
 * Fills the table shop from the server's list: initValue() clones one layout row per element and
 * gives each to a LobbyTableNew that drives it. setLobbyScene() has to come first, because the
 * rows take the lobby when they are created. A tap arrives as a list index and goes straight to
 * rows_, so the list and rows_ must keep growing in step.
 */
#include "lobby/lobby_shop_table_board.h"

#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/event_bus.h"
#include "core/text_manager.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "lobby/lobby_scene.h"

namespace tresk {

bool LobbyShopTableBoard::init() {
    if (!loadContent("ui/Common/LobbyShopTableBoard.csb")) return false;
    onButtonClick(find<Widget>("ButtonClose"), [this] { close(); });
    find<ListView>("ListViewContent")->onItemSelected([this](int index) { selectedItemListViewEvent(index); });
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

// The ticket board listens for this event and asks for a fresh ticket.
void LobbyShopTableBoard::onExit() {
    InterfacePopupBoard::onExit();
    NotificationManager::getInstance().postNotification(EventID::TableShopClosed);
}

void LobbyShopTableBoard::changeLanguage(Language) {
    setTexts(*root_, {{"TextBMTitle", TextId::TableShopTitle}});
    for (const auto& row : rows_) row->changeLanguage();
}

void LobbyShopTableBoard::setLobbyScene(LobbyScene* lobby) {
    lobby_ = lobby;
}

void LobbyShopTableBoard::initValue(const JsonValue& tables) {
    auto* list = find<ListView>("ListViewContent");
    const RefPtr<Node> rowLayout = loadLayout("ui/Common/LobbyShopTableItem.csb");
    for (const JsonValue& table : JsonHelper::elements(tables)) {
        const RefPtr<Node> item = rowLayout->find("Root")->cloneTree();
        list->addItem(item);
        rows_.push_back(create<LobbyTableNew>(lobby_.get(), item));
        rows_.back()->initValue(table);
    }
    LobbyTableNew::setListTable(rows_);
    // getLobbyTableByID() searches the shared list, so setListTable() has to run first. unlock()
    // ticks the row only if it is Owned.
    const int selectedId = UserData::getInstance().getIdTableSelected();
    if (LobbyTableNew* row = LobbyTableNew::getLobbyTableByID(selectedId)) row->unlock();
}

void LobbyShopTableBoard::selectedItemListViewEvent(int index) {
    playSound(SoundEvent::ButtonClick);
    rows_[index]->select();
}

}  // namespace tresk
