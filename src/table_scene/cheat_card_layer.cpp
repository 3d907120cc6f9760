/*
 * Builds a grid with a button for each card and turns clicks, a check box and typed ids into
 * requests for the player's seat. The requests all leave through one helper, and nothing here
 * keeps track of which cards were asked for. The layer itself stays put while its inner panel is
 * shown and hidden.
 */
#include "table_scene/cheat_card_layer.h"

#include <fmt/core.h>

#include "client/layout_helpers.h"
#include "client/screen_fit.h"
#include "core/json.h"
#include "core/message_sender.h"
#include "core/protocol.h"
#include "engine/ui/check_box.h"
#include "engine/ui/text_field.h"
#include "rules/card.h"
#include "table_view/card.h"

namespace tresk {
namespace {

constexpr Vec2 kGridOrigin{35, 200};
constexpr float kGridGap = 3;
constexpr float kFaceInset = 5;

// This reference keeps the layer alive even while it has no parent.
RefPtr<CheatCardLayer> instance;

void request(CheatCardType type, int cardId = Card::kNoCard) {
    MessageSender::requestCheatCards(kPlayerSeat, type, cardId);
}

}  // namespace

CheatCardLayer& CheatCardLayer::getInstance() {
    if (!instance) instance = create<CheatCardLayer>();
    return *instance;
}

void CheatCardLayer::destroyInstance() {
    // The global is emptied first, while the temporary reference holds the layer until it has left
    // its parent. The next getInstance then builds a new one.
    if (instance) std::exchange(instance, nullptr)->removeFromParent();
}

bool CheatCardLayer::init() {
    setKeysEnabled(true);
    root_ = addLayoutRoot(*this, "ui/Common/CheatCardLayer.csb");
    insetForSafeArea(*root_);
    panel_ = root_->find("LayoutCheatCard");
    root_->find<Widget>("ButtonCheatCard")->onClick([this] { onCheatCardButton(); });
    root_->find<Widget>("ButtonClose")->onClick([this] { panel_->setVisible(false); });
    root_->find<Widget>("ButtonApply")->onClick([this] { onApplyButton(); });
    root_->find<Widget>("ButtonClearCheat")->onClick([] { request(CheatCardType::ClearAll); });
    root_->find<CheckBox>("CheckBoxFirstMove")->onToggle([](bool on) {
        // For this type the card id field carries the state of the box, not a card.
        request(CheatCardType::FirstMove, on ? 1 : 0);
    });
    initCardsButton();
    panel_->setVisible(false);
    return true;
}

/// A column for each rank, a row for each suit.
void CheatCardLayer::initCardsButton() {
    // The reference keeps the pattern alive once it is detached, so that it can be cloned for the
    // whole deck.
    const RefPtr<Widget> pattern = root_->find<Widget>("ButtonCard");
    pattern->removeFromParent();
    const Size size = pattern->getContentSize();
    for (int id = 0; id < kDeckSize; ++id) {
        Widget* button = panel_->addChild(clone(*pattern));
        // If the pattern is 60 wide, rank 2 stands at x = 35 + 2 * 63 = 161.
        button->setPosition(kGridOrigin +
                            Vec2{(size.width + kGridGap) * static_cast<float>(SvrCard::convertRank(id)),
                                 (size.height + kGridGap) * static_cast<float>(SvrCard::convertSuit(id))});
        button->setTag(id);
        button->find<Text>("TextIndex")->setText(std::to_string(id));
        button->onClick([id] { request(CheatCardType::Add, id); });

        // The order of -1 puts the face below the index text.
        Card* face = button->addChild(create<Card>(), -1);
        face->setFront(id);
        face->setScale((size.width - kFaceInset) / kCardSize.width);
        face->setPosition(size.center());
    }
}

void CheatCardLayer::onCheatCardButton() {
    root_->find<Text>("TextUserId")->setText(fmt::format("UserId: {}", kPlayerSeat));
    panel_->setVisible(true);
    // Opening the panel also sends a request, with kNoCard as its id.
    request(CheatCardType::Add);
}

void CheatCardLayer::onApplyButton() {
    // The brackets turn typed text such as "5, 12" into a JSON array, and each id in it goes out
    // as its own request.
    const JsonValue ids = JsonHelper::parseStringToJson("[" + root_->find<TextField>("TextField")->getText() + "]");
    for (const int id : JsonHelper::toInts(ids)) request(CheatCardType::Add, id);
}

void CheatCardLayer::onKeyReleased(KeyEvent& event) {
    // A hidden panel lets keys pass. An open one swallows them all, so Back closes only the panel.
    if (!panel_->isVisible()) return;
    event.stopPropagation();
    if (event.key == Key::Back) panel_->setVisible(false);
}

}  // namespace tresk
