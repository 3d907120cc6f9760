/*
 * Loads the list of games from remote config into static storage and builds a popup that shows it
 * in rows of two. Creating a popup reads the list again before making the cells, so their statuses
 * are current; the static list outlives the popup and serves lookups by package. The list's
 * version is compared with the one stored for the player to tell whether there is something new,
 * and entering the popup stores the current version.
 */
#include "popups/game_center_popup.h"

#include <algorithm>

#include "bridge/call_to_other_language.h"
#include "bridge/firebase.h"
#include "bridge/remote_config.h"
#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/run_state.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr std::size_t kColumns = 2;
constexpr float kCellGap = 10;

void onGameCenterItemClick(const GameCenterData& game) {
    playSound(SoundEvent::ButtonClick);
    // Logs the status the record got when the list was last read, before the player leaves for the
    // store.
    Firebase::logGameCenterAction(game.packageId, static_cast<int>(game.status));
    game.openInStore();
}

RefPtr<Layout> makeRow(Size size) {
    RefPtr<Layout> row = create<Layout>();
    row->setContentSize(size);
    row->setCascadeOpacity(true);
    return row;
}

}  // namespace

int GameCenterPopup::_versionGameCenter =
    RunState::keptFrom("GameCenterPopup::_versionGameCenter", _versionGameCenter, 0, RunState::Scope::Game);
std::vector<GameCenterData> GameCenterPopup::_listGameItemsData =
    RunState::keptFrom("GameCenterPopup::_listGameItemsData", _listGameItemsData, {}, RunState::Scope::Game);

bool GameCenterPopup::showOn(Node* parent) {
    if (!UserData::getInstance().isEnableGameCenterPopup()) {
        CallToOtherLanguage::showAlert(text(TextId::FeatureUnavailable));
        return false;
    }
    BoardManager::createGameCenterPopup()->attach(parent);
    return true;
}

void GameCenterPopup::loadItemsData() {
    const std::string json = RemoteConfig::getStringData("function_game_center_data", "list_games_data.json");
    // Without data the list and version from the previous load stay in place.
    if (json.empty()) return;
    const std::string ownPackage = CallToOtherLanguage::getMyPackageName();
    const JsonValue list = JsonHelper::parseStringToJson(json);
    _versionGameCenter = JsonHelper::getInt(list, "version", 0);
    _listGameItemsData.clear();
    for (const JsonValue& entry : JsonHelper::getArray(list, "games")) {
        GameCenterData game = GameCenterData::fromJson(entry, ownPackage);
        // An entry needs a name or a package to be kept; it is dropped when it has neither.
        if (!game.name.empty() || !game.packageId.empty()) _listGameItemsData.push_back(std::move(game));
    }
    // Being stable, the sort keeps games of equal status in the order of the JSON.
    std::ranges::stable_sort(_listGameItemsData, {}, &GameCenterData::status);
}

GameCenterData GameCenterPopup::getGameCenterData(std::string_view packageId) {
    const auto found = std::ranges::find(_listGameItemsData, packageId, &GameCenterData::packageId);
    // The blank record has the status CanInstall and no store link, so openInStore() on it goes by
    // the package.
    return found == _listGameItemsData.end() ? GameCenterData{.packageId = std::string(packageId)} : *found;
}

bool GameCenterPopup::isNew() {
    return UserData::getInstance().getGameCenterVersion() < _versionGameCenter;
}

bool GameCenterPopup::init() {
    if (!loadContent("ui/Common/GameCenterPopup.csb")) return false;
    find<Text>("LabelTitle")->setText(text(TextId::MoreGamesTitle));
    onButtonClick(find<Button>("ButtonClose"), [this] { close(); });
    // Must precede loadItems(), which builds the cells from the static list.
    loadItemsData();
    loadItems();
    return true;
}

void GameCenterPopup::onEnter() {
    InterfacePopupBoard::onEnter();
    // Done on entering, not in init(), so a popup that is created but never shown leaves the list
    // marked as new.
    UserData::getInstance().setGameCenterVersion(_versionGameCenter);
}

void GameCenterPopup::loadItems() {
    auto* list = find<ListView>("ListViewContent");
    const RefPtr<Widget> blankCell = loadLayout("ui/Common/GameCenterItem.csb")->find<Widget>("Root");
    const Size cellSize = blankCell->getContentSize();
    const Size rowSize{list->getContentSize().width, cellSize.height + kCellGap};

    for (const GameCenterData& game : _listGameItemsData) {
        // Taken before the new item is added: for the third game items_ holds two, so the column
        // is 0 and a new row begins.
        const auto column = static_cast<float>(items_.size() % kColumns);
        if (column == 0) list->addItem(makeRow(rowSize));
        Widget* cell = list->getItems().back()->addChild(clone(*blankCell));
        // With cells 300 wide, x is 310 - 150 = 160 in the first column and 620 - 150 = 470 in the
        // second, which leaves the gap of 10 between them.
        cell->setPosition({(cellSize.width + kCellGap) * (column + 1) - cellSize.width / 2, rowSize.height / 2});
        items_.emplace_back(create<GameCenterItem>(game, onGameCenterItemClick))->initLayout(cell);
    }

    // A short list gets a lower popup.
    const float rowsHeight = rowSize.height * std::max(static_cast<float>(list->getItems().size()), 1.f);
    // An empty list counts as one row. In a list 600 high with rows of 200, two rows leave 400 of
    // height used and 200 to take off the popup; from three rows on nothing is taken off.
    const float spare = std::max(list->getContentSize().height - rowsHeight, 0.f);
    setSize(getSize().width, getSize().height - spare);
}

}  // namespace tresk
