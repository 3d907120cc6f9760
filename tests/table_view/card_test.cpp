/*
 * Checks that card faces are built from the definition file, and that cards pass touches on
 * correctly. The face tests load a definition into the shared CardStore and compare the names of
 * the sprite frames laid over a face. The touch test stacks two cards and taps them during and
 * after a flight.
 */
#include "table_view/card.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"
#include "table_view/card_store.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Cards : public ScreenTest {
protected:
    static std::vector<std::string> overlaysOf(int id) {
        std::vector<std::string> names;
        // An id without a definition still gives a face, only one with nothing laid over it.
        const RefPtr<Sprite> face = CardStore::getInstance().getCardFront(id);
        for (const auto& child : face->getChildren())
            names.push_back(dynamic_cast<Sprite&>(*child).getFrame()->getName());
        return names;
    }
};

TEST_F(Cards, EveryCardOfTheDeckHasAFaceOfItsOwn) {
    CardStore::getInstance().loadCardDefine("card_define.json");
    std::set<std::vector<std::string>> faces;
    // Equal faces fall together in the set, so 52 entries mean that no two cards look alike.
    for (int id = 0; id < 52; ++id) faces.insert(overlaysOf(id));
    EXPECT_EQ(faces.size(), 52);
    EXPECT_THAT(overlaysOf(51),
                testing::IsSupersetOf({"plist/ImageCard/suit_hearts.png", "plist/ImageCard/rank_a_red.png"}));
    EXPECT_THAT(overlaysOf(52), IsEmpty());
}

TEST_F(Cards, ADoubtfulDefinitionGivesWhatItCan) {
    // Lets the store find the file written below by its bare name.
    files().addSearchPath(dataDir.path());
    std::ofstream(dataDir.path() / "cards.json")
        << R"({"no index": {"skin_1": ["unknown.png", 7, "plist/ImageCard/back1.png"]},
                               "again": {"index": 0, "skin_1": ["plist/ImageCard/front.png"]},
                               "no skin": {"index": 1}, "no object": 5})";
    CardStore::getInstance().loadCardDefine("cards.json");
    // The entry without an index counts as card 0. Its unknown image and the number 7 are skipped,
    // and the later entry for index 0 changes nothing.
    EXPECT_THAT(overlaysOf(0), ElementsAre("plist/ImageCard/back1.png"));
    EXPECT_THAT(overlaysOf(1), IsEmpty());

    CardStore::getInstance().loadCardDefine("absent.json");
    // A failed load leaves no definitions behind, not even those of the file before.
    EXPECT_THAT(overlaysOf(0), IsEmpty());
    diagnostics::clear();
}

TEST_F(Cards, ACardInFlightKeepsTouchesFromItsOwnerAndFromTheCardBelow) {
    std::vector<int> touched;
    const auto addCard = [&](int id) {
        Card* card = scene().addChild(create<Card>());
        card->setCardIndex(id);
        card->setTouchEnabled(true);
        card->setTouchCallback([&](Card& self, const Touch&, TouchPhase) {
            touched.push_back(self.getCardIndex());
            // Returning false lets the touch go on to the card below.
            return false;
        });
        return card;
    };
    addCard(1);
    // Card 2 lies on top at the same spot. While it flies it swallows the tap, so card 1 hears
    // nothing either.
    addCard(2)->backToHand(Card::Flight::Level);

    tap({10, 10});
    EXPECT_THAT(touched, IsEmpty());
    wait(0.35f);
    tap({10, 10});
    EXPECT_THAT(touched, ElementsAre(2, 1));
}

}  // namespace
}  // namespace tresk
