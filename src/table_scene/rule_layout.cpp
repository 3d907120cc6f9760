/*
 * Builds the two rules pages. init loads the layout, and the ordinary page also gets its example
 * hand there; onEnter then writes the captions and rates through fill. The tables tie label names
 * in the layout to text ids and hand categories, so a label renamed in the layout has to be
 * renamed here as well.
 */
#include "table_scene/rule_layout.h"

#include "client/layout_helpers.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"
#include "rules/game_rule_helper.h"
#include "table_view/card.h"

namespace tresk {
namespace {

struct Caption {
    const char* label;
    TextId text;
};

/// A line of a table: the labels "LabelCollection..." and "LabelRate...".
struct Line {
    // Kept apart from rate because the two label names can differ: one line uses
    // "LabelCollection2Fullhouse" but "LabelRate2FullHouse".
    const char* collection;
    const char* rate;
    TextId name;
    CardHand category;
    // Counted from 0, one less than the digit in the label: "3Others" has row 2. The whole-hand
    // lines leave it at 0.
    int row = 0;
};

constexpr Caption kRowCaptions[] = {
    {"LabelTitle", TextId::RulesTitle},    {"LabelOrder", TextId::RulesOrder},
    {"LabelTierTitle", TextId::RulesRow},  {"LabelCollectionTitle", TextId::RulesCombination},
    {"LabelRateTitle", TextId::RulesRate}, {"LabelTier3", TextId::RulesRow3},
    {"LabelTier2", TextId::RulesRow2},     {"LabelTier1", TextId::RulesRow1},
};

// The lines named Others take their rate from HighCard in their own row.
constexpr Line kRowLines[] = {
    {"3ThreeOfAKind", "3ThreeOfAKind", TextId::ThreeOfAKind, CardHand::ThreeOfAKind, 2},
    {"3Others", "3Others", TextId::RulesOthers, CardHand::HighCard, 2},
    {"2RoyalStraightFlush", "2RoyalStraightFlush", TextId::RoyalStraightFlush, CardHand::RoyalStraightFlush, 1},
    {"2StraightFlush", "2StraightFlush", TextId::StraightFlush, CardHand::StraightFlush, 1},
    {"2FourOfAKind", "2FourOfAKind", TextId::FourOfAKind, CardHand::FourOfAKind, 1},
    {"2Fullhouse", "2FullHouse", TextId::FullHouse, CardHand::FullHouse, 1},
    {"2Others", "2Others", TextId::RulesOthers, CardHand::HighCard, 1},
    {"1RoyalStraightFlush", "1RoyalStraightFlush", TextId::RoyalStraightFlush, CardHand::RoyalStraightFlush, 0},
    {"1StraightFlush", "1StraightFlush", TextId::StraightFlush, CardHand::StraightFlush, 0},
    {"1FourOfAKind", "1FourOfAKind", TextId::FourOfAKind, CardHand::FourOfAKind, 0},
    {"1Others", "1Others", TextId::RulesOthers, CardHand::HighCard, 0},
};

constexpr Caption kSpecialCaptions[] = {
    {"LabelSpecialTitle", TextId::RulesSpecialHands},
    {"LabelSpecialNote", TextId::RulesSpecialNote},
    {"LabelCollectionTitle", TextId::RulesCombination},
    {"LabelRateTitle", TextId::RulesRate},
};

constexpr Line kSpecialLines[] = {
    {"DragonStraight", "DragonStraight", TextId::DragonStraight, CardHand::DragonStraight},
    {"ThreeFlush", "ThreeFlush", TextId::ThreeFlushes, CardHand::ThreeFlush},
    {"ThreeStraight", "ThreeStraight", TextId::ThreeStraights, CardHand::ThreeStraight},
    {"SixPair", "SixPair", TextId::SixPairs, CardHand::SixPairs},
};

/// Kings full of fours, a straight to the ten and a pair of aces.
constexpr int kExampleHand[kHandSize] = {47, 46, 44, 11, 9, 32, 30, 25, 23, 16, 51, 48, 2};
constexpr float kExampleCardStep = 80;

/// The rates come from the rules themselves, so that a page always shows what is paid.
void fill(Node& page, std::span<const Caption> captions, std::span<const Line> lines) {
    for (const auto& [label, id] : captions) page.find<Text>(label)->setText(text(id));
    for (const Line& line : lines) {
        // FourOfAKind is asked for twice, with row 1 and with row 0, so the row is part of the
        // lookup.
        const int rate = GameRuleHelper::getCombineScore(toInt(line.category), line.row);
        page.find<Text>(fmt::format("LabelCollection{}", line.collection))->setText(text(line.name));
        page.find<Text>(fmt::format("LabelRate{}", line.rate))->setText(fmt::format("x{}", rate));
    }
}

void layOutExample(Node& page) {
    // One pointer runs through all the rows without going back, so kExampleHand must list the
    // cards row by row, and kRowSizes must not add up to more than kHandSize.
    const int* id = kExampleHand;
    for (int row = 0; row < kRowCount; ++row) {
        Node* holder = page.find(fmt::format("ExampleRow{}", row + 1));
        for (int column = 0; column < kRowSizes[row]; ++column) {
            Card* card = holder->addChild(create<Card>());
            card->setFront(*id++);
            // Columns start at 0, so the third card of a row sits at 160.
            card->setPositionX(kExampleCardStep * static_cast<float>(column));
        }
    }
}

}  // namespace

bool RuleLayout::init() {
    setCascadeOpacity(true);
    layOutExample(*addLayoutRoot(*this, "ui/Common/RuleLayout.csb"));
    return true;
}

// The text is written here rather than in init, so a page entered again after a change of language
// shows the new one.
void RuleLayout::onEnter() {
    Layout::onEnter();
    fill(*this, kRowCaptions, kRowLines);
}

bool RuleLayoutSpecial::init() {
    setCascadeOpacity(true);
    addLayoutRoot(*this, "ui/Common/RuleLayoutSpecial.csb");
    return true;
}

void RuleLayoutSpecial::onEnter() {
    Layout::onEnter();
    fill(*this, kSpecialCaptions, kSpecialLines);
}

}  // namespace tresk
