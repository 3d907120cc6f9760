/*
 * Puts a single arranging layer into the scene for tests to deal to and touch. The layer is built
 * while the members are initialised, reads the card definitions first and reports every finished
 * hand into `submitted`.
 */
#pragma once

#include <gmock/gmock.h>

#include "table_view/card_store.h"
#include "tests/rules/cards.h"
#include "tests/support/arranging_screen.h"
#include "tests/support/screen_test.h"

namespace tresk {

/// The arranging layer alone in a scene.
class ArrangingTest : public ScreenTest {
protected:
    /// Longer than any flight of a card.
    static constexpr float kSettleSeconds = 0.45f;

    void deal(const CardList& ids) {
        layer.setCardOnHand(ids);
        layer.showPlayingLayout(true);
    }

    void settle() { wait(kSettleSeconds); }
    Vec2 centerOf(std::string_view name) { return layer.find(name)->getWorldBounds().center(); }

    std::vector<CardList> submitted;
    // Has to stay above `screen`, which is constructed from it.
    GPTRControlCardLayer& layer = addLayer();
    ArrangingScreen screen{layer};

private:
    GPTRControlCardLayer& addLayer() {
        // Tests compare label texts such as "Pair / +1", so the language is fixed.
        TextManager::getInstance().setLanguageType(Language::English);
        CardStore::getInstance().loadCardDefine("card_define.json");
        GPTRControlCardLayer* added = scene().addChild(create<GPTRControlCardLayer>());
        added->initLayout(director().getWinSize());
        added->setControlCardDoneCallback([this](const CardList& hand) { submitted.push_back(hand); });
        return *added;
    }
};

}  // namespace tresk
