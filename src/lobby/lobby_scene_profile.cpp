/*
 * Applies the player's profile to the lobby and keeps the gold, level, cities and badges in step
 * with later replies. onProfileInit stores values in UserData and then draws from them, and it
 * keeps a copy of the reply in profileJson_, from which the shop badge and table rows are
 * refreshed afterwards. Gold changes after that go through updateGold, which returns the previous
 * total so that callers can work out the gain. The city panels are rebuilt from each profile,
 * together with the places that answer their touches.
 */
#include <algorithm>
#include <map>

#include "bridge/firebase.h"
#include "client/avatar.h"
#include "client/game_utils.h"
#include "client/my_actions_manager.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "core/globals.h"
#include "core/numbers.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "engine/ui/slider.h"
#include "lobby/lobby_scene.h"
#include "lobby/lobby_table_new.h"

namespace tresk {

using namespace JsonHelper;

namespace {

/// A city that has no panel is not offered.
const std::map<CityType, std::string_view> kCityPanels = {
    {CityType::TwoPlayers, "PanelRoom2"},
    {CityType::FourPlayers, "PanelRoom4"},
    {CityType::Jackpot, "PanelRoomJackpot"},
};

constexpr float kFirstCityDelay = 0.5f;
constexpr float kNextCityDelay = 0.125f;
constexpr float kUnfoldSeconds = 0.6f;
constexpr float kDipDelay = 1.2f;
constexpr float kDipSeconds = 0.3f;
constexpr float kDipScale = 0.95f;

/// The panels unfold one after another, and then all dip together.
void unfold(Node& panel, std::size_t order) {
    // A second profile can arrive while the panels are still moving, and the old actions would
    // then compete with the new ones for the scale.
    panel.stopAllActions();
    panel.setVisible(true);
    // Zero width at full height, so the panel opens sideways.
    panel.setScale(0, 1);
    // Orders 0, 1 and 2 start after 0.5, 0.625 and 0.75 seconds.
    panel.run(sequence(delay(kFirstCityDelay + kNextCityDelay * static_cast<float>(order)),
                       easeExponentialOut(scaleTo(kUnfoldSeconds, 1))));
    // Runs beside the unfolding as a separate action. Its delay leaves out the order, which is why
    // the panels dip at the same moment.
    panel.run(sequence(delay(kDipDelay), easeExponentialOut(scaleTo(kDipSeconds, kDipScale)),
                       easeExponentialOut(scaleTo(kDipSeconds, 1))));
}

int levelPercent(int experience, int needed) {
    // 30 of 120 gives 25. The cast comes before the multiplication, so a large experience cannot
    // overflow an int, and a need of zero or less gives 0 instead of a division by zero.
    return needed > 0 ? saturate(static_cast<float>(experience) * 100 / static_cast<float>(needed)) : 0;
}

void noteLuckyValue(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    for (const JsonValue& table : getArray(reply, "list_tables")) {
        // Only the selected table counts: a bonus of 0.05 is stored as 5. If the list does not
        // hold that table, the earlier value stays.
        if (getInt(table, "table_id", 0) != user.getIdTableSelected()) continue;
        user.setLuckyValue(static_cast<float>(getDouble(table, "bonus", 0) * 100));
    }
}

void noteAdsPermission(const JsonValue& reply) {
    // A reply that does not mention the ads leaves them enabled.
    UserData::getInstance().setInterferingAdsEnable(getBool(reply, "interfering_ads", true));
}

void reportPlayer() {
    const UserData& user = UserData::getInstance();
    Firebase::logUserProperties(s_versionName, GameUtils::getMoneyRangeName(user.getMoney()), user.getLevel(),
                                s_winNumber, s_loseNumber);
    CallToOtherLanguage::submitLeaderboardMoney(user.getMoney());
    CallToOtherLanguage::submitLeaderboardLevel(user.getLevel());
}

}  // namespace

void LobbyScene::onProfileInit(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    showName(reply);
    // Stored before the rest, because the shop badge and the report at the end read the gold from
    // UserData.
    user.setMoney(getDouble(reply, "money", 0));
    MyActionsManager::createActionMoneyChange(goldLabel_, 0, user.getMoney());
    showAvatar(reply);
    showLevel(reply);
    showCities(reply);
    noteLuckyValue(reply);
    // The copy must be in place before updateShopNotify, which reads the tables from it and not
    // from the reply.
    profileJson_ = copyDocument(reply);
    updateShopNotify();
    // checkNewMail looks at the stored list, so the list is stored first.
    keepMailbox(reply);
    checkNewMail();
    if (user.isEnableGameCenterPopup()) showPromotions();
    noteAdsPermission(reply);
    reportPlayer();
}

void LobbyScene::onUserData(const JsonValue& reply) {
    updateGold(reply);
    noteAdsPermission(reply);
}

void LobbyScene::onChangeUserName(const JsonValue& reply) {
    if (readResult(reply) == Result::Done) showName(reply);
}

void LobbyScene::onChangeUserAvatar(const JsonValue& reply) {
    // After a refusal the avatar on show and the stored link stay as they were.
    if (readResult(reply) == Result::Done) showAvatar(reply);
}

void LobbyScene::showName(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    user.setUserName(getString(reply, "name"));
    root_->find<TextBMFont>("TextBMNameUser")->setText(user.getUserName());
}

void LobbyScene::showAvatar(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    user.setAvatarLink(getString(reply, "img_path"));
    Avatar::showIn(*root_->find("PanelAvatar"), user.getAvatarLink());
}

void LobbyScene::showLevel(const JsonValue& reply) {
    UserData& user = UserData::getInstance();
    user.setLevel(getInt(reply, "level", 0));
    user.setLevelExp(getInt(reply, "level_exp", 0));
    user.setNextLevelExp(getInt(reply, "next_exp", 0));
    root_->find<Text>("TextLevel")->setText(fmt::format("Lv. {}", user.getLevel()));
    root_->find<Slider>("LevelSlider")->setPercent(levelPercent(user.getLevelExp(), user.getNextLevelExp()));
}

void LobbyScene::showCities(const JsonValue& reply) {
    // A panel's buttons point to its place, so no panel may stay on show when its place goes.
    for (const auto& [id, name] : kCityPanels) root_->find(name)->setVisible(false);
    places_.clear();
    for (const JsonValue& city : getArray(reply, "list_cities")) {
        const auto id = static_cast<CityType>(getInt(city, "city_id", 0));
        // Skipped before anything is created, so an unknown city takes up neither a place nor a
        // turn in the unfolding.
        if (!kCityPanels.contains(id)) continue;
        auto* panel = root_->find<Widget>(kCityPanels.at(id));
        panel->onTouch([this, panel](TouchPhase phase) { onTouchLayoutPlaceListener(*panel, phase); });
        // The size before the push is the panel's order: 0 for the first city offered, 1 for the
        // second.
        unfold(*panel, places_.size());
        places_.push_back(create<LobbyPlace>(*this, *panel));
        places_.back()->initValue(id, readCode(city, "city_status", ShopStatus::ForSale), getString(city, "city_name"),
                                  getLong(city, "city_price", 1));
    }
    // Handed over once the list is complete, so that lookups by id find the new places and not the
    // cleared ones.
    LobbyPlace::setListPlace(places_);
}

double LobbyScene::updateGold(double gold) {
    UserData& user = UserData::getInstance();
    // Read before the new total overwrites it, as both the counting animation and the caller need
    // the old one.
    const double before = user.getMoney();
    user.setMoney(gold);
    MyActionsManager::createActionMoneyChange(goldLabel_, before, gold);
    return before;
}

double LobbyScene::updateGold(const JsonValue& reply) {
    return updateGold(getDouble(reply, "money", 0));
}

void LobbyScene::onGoldChanged() {
    if (profileJson_.IsNull()) return;
    updateShopNotify();
    for (const JsonValue& table : getArray(profileJson_, "list_tables")) {
        LobbyTableNew* row = LobbyTableNew::getLobbyTableByID(getInt(table, "table_id", 0));
        // A table without a row is passed over; the stored profile still holds its data.
        if (row) row->updateDataFromUnlockCityOrTable(table);
    }
    for (const RefPtr<LobbyPlace>& place : places_) {
        place->showBuyNotify(UserData::getInstance().getMoney() >= static_cast<double>(place->getPrice()));
    }
}

void LobbyScene::updateShopNotify() {
    const auto affordable = [gold = UserData::getInstance().getMoney()](const JsonValue& table) {
        // The price may equal the gold: with 5000 in hand, a table at 5000 lights the badge and
        // one at 5001 does not. A table without a status counts as for sale.
        return readCode(table, "table_status", ShopStatus::ForSale) == ShopStatus::ForSale &&
               getDouble(table, "table_price", 0) <= gold;
    };
    showNoticeBadge(*root_->find("ButtonShop"), std::ranges::any_of(getArray(profileJson_, "list_tables"), affordable));
}

}  // namespace tresk
