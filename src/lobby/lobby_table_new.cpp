/*
 * Keeps one shop row in step with the server's table data and with the player's choice of table.
 * initValue() fills the row, setState() turns a status into visible widgets, and select() sends a
 * tap to picking, buying or the locked notice. The rows share _listTable, which unlock() walks to
 * take the tick off the previous choice before setting its own. The chosen id and its luck then go
 * to UserData, where the ticket board reads the id.
 */
#include "lobby/lobby_table_new.h"

#include <algorithm>

#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/notify_popup.h"
#include "client/user_data.h"
#include "client/widgets/feedback.h"
#include "client/yes_no_confirm_popup.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/run_state.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"
#include "lobby/lobby_scene.h"

namespace tresk {
namespace {

constexpr Color kLockedTint{170, 170, 170};
constexpr float kQuestionExtraWidth = 40;

}  // namespace

LobbyTableNew::List LobbyTableNew::_listTable =
    RunState::keptFrom("LobbyTableNew::_listTable", _listTable, {}, RunState::Scope::Game);

void LobbyTableNew::setListTable(List rows) {
    _listTable = std::move(rows);
}

LobbyTableNew* LobbyTableNew::getLobbyTableByID(int id) {
    const auto found = std::ranges::find(_listTable, id, [](const auto& row) { return row->id_; });
    return found == _listTable.end() ? nullptr : found->get();
}

std::string LobbyTableNew::miniatureOf(int id) {
    return fmt::format("ui/ImageLobbyScene/image_mini_table_{}.png", id);
}

std::string LobbyTableNew::luckText(float percent) {
    return fmt::format("{:.1f} %", percent);
}

LobbyTableNew::LobbyTableNew(LobbyScene* lobby, RefPtr<Node> layout) : lobby_(lobby), layout_(std::move(layout)) {}

// The status comes last because its badge compares the player's money with price_. The server
// sends the bonus as a fraction and the row keeps a percentage: 0.05 becomes 5 and is shown as
// "5.0 %".
void LobbyTableNew::initValue(const JsonValue& table) {
    id_ = JsonHelper::getInt(table, "table_id", 0);
    price_ = JsonHelper::getInt(table, "table_price", 0);
    percentLucky_ = static_cast<float>(JsonHelper::getDouble(table, "bonus", 0) * 100);
    layout_->find<ImageView>("ImageTable")->setPicture(miniatureOf(id_));
    layout_->find<Text>("TextBMPrice")->setText(GameUtils::MoneyFormat(price_, "$"));
    layout_->find<Text>("TextBMLucky")->setText(luckText(percentLucky_));
    changeLanguage();
    updateDataFromUnlockCityOrTable(table);
}

void LobbyTableNew::updateDataFromUnlockCityOrTable(const JsonValue& table) {
    const State state = readCode(table, "table_status", State::ForSale);
    // The server knows only that a table is owned, which must not cost the selected one its tick.
    if (state != State::Owned || state_ != State::Selected) setState(state);
    // A locked table earns the badge too once the player has the money for it.
    const bool onOffer = state_ == State::Locked || state_ == State::ForSale;
    showNoticeBadge(*layout_, onOffer && isAffordable(), /*bounces=*/1);
}

void LobbyTableNew::changeLanguage() {
    setTexts(*layout_, {{"TextBMDescrible", TextId::LuckyChance}, {"TextBMDescribleCannotBuy", TextId::TableLocked}});
}

// A value outside Locked to Selected is stored but leaves the widgets as they were, and select()
// then does nothing for it. The range tests rely on the order of the codes, with Locked lowest and
// Selected right after Owned.
void LobbyTableNew::setState(State state) {
    state_ = state;
    if (state < State::Locked || state > State::Selected) return;
    const bool locked = state == State::Locked;
    const bool owned = state >= State::Owned;
    layout_->find<Widget>("ButtonListView")->setEnabled(state != State::Selected);
    layout_->find("ImageCheck")->setVisible(state == State::Selected);
    layout_->find("ImageBoxCheck")->setVisible(owned);
    layout_->find("PanelLocked")->setVisible(locked);
    auto* buy = layout_->find<Widget>("ButtonBuy");
    buy->setVisible(!owned);
    buy->setEnabled(!locked);
    buy->setColor(locked ? kLockedTint : kWhite);
}

bool LobbyTableNew::isAffordable() const {
    return UserData::getInstance().getMoney() >= price_;
}

// An owned table can be picked without the lobby, since unlock() checks for it itself. The other
// two cases show a popup on the lobby, so they stop here when it is gone, and offer() can count on
// it.
void LobbyTableNew::select() {
    if (state_ == State::Owned) return unlock();
    if (!lobby_) return;
    if (state_ == State::ForSale) offer();
    if (state_ == State::Locked) NotifyPopup::showOn(*lobby_.get(), text(TextId::TableLocked));
}

// With row 1 Selected and row 2 Owned, a call on row 2 returns row 1 to Owned and ticks row 2. A
// repeated call on row 2 ends at the first check. This row is still Owned during the loop, so the
// loop passes it by.
void LobbyTableNew::unlock() {
    if (state_ != State::Owned) return;
    if (lobby_) lobby_->setLobbyTableSelected(this);
    for (const auto& row : _listTable) {
        if (row->state_ == State::Selected) row->setState(State::Owned);
    }
    setState(State::Selected);
    UserData::getInstance().setIdTableSelected(id_);
    UserData::getInstance().setLuckyValue(percentLucky_);
}

void LobbyTableNew::offer() {
    // The id is captured by value, so the action does not depend on this row still existing when
    // the player answers.
    const auto buy = [id = id_] { MessageSender::requestUnlockTable(id); };
    // There is nothing to confirm: the lobby explains the server's refusal.
    if (!isAffordable()) return buy();
    const RefPtr<YesNoConfirmPopup> question = BoardManager::createYesNoConfirmPopup();
    question->setContent(text(TextId::BuyTableQuestion));
    question->setButtonLabel(text(TextId::Buy), text(TextId::No));
    question->setSize(question->getSize().width + kQuestionExtraWidth, question->getSize().height);
    question->setConfirmAction(buy);
    question->attach(lobby_.get());
}

}  // namespace tresk
