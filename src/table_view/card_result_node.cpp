/*
 * Lays out one seat's cards and plays its side of a comparison. After reset the cards are set,
 * then laid out face down or open, and showResult starts either the row chain, in which revealRow
 * schedules itself for the next row, or the single whole-hand step. Both report points through
 * addScoreCallback_ and finish with ending, where an opponent's node signals that the comparison
 * is over. The chain runs as actions on this node, so stopAllActions in reset and close breaks it
 * off.
 */
#include "table_view/card_result_node.h"

#include "client/sound_manager.h"
#include "core/run_state.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"
#include "rules/game_rule_helper.h"
#include "table_view/card.h"
#include "table_view/result_effects.h"
#include "table_view/result_look.h"

namespace tresk {
namespace {

constexpr float kMainCardHeight = 104;
constexpr float kOtherCardHeight = 80;
/// How much of a card its neighbours in the row and in the column leave showing.
constexpr float kColumnStep = 0.625f;
constexpr float kRowStep = 0.6f;

// Above the resting order of the cards, which is at most a long row's last column: 4 if a long row
// has five cards.
constexpr int kFocusZ = 5;
constexpr int kStripZ = 10;
constexpr int kEffectsZ = 200;
constexpr int kRevealTag = 100;

constexpr Color kStripText{255, 239, 208};
constexpr Color kStripUndecided{77, 77, 77};
constexpr Color kStripWon{85, 166, 24};
constexpr Color kStripLost{187, 53, 57};
constexpr float kStripPadding = 4;
constexpr Vec2 kStripLift{0, 2};

constexpr float kSpreadSeconds = 0.2f;
constexpr float kPopSeconds = 0.07f;
constexpr float kWonGrowth = 1.2f;
/// How long a row's verdict shows, in units of the speed rate.
constexpr float kVerdictTime = 1.2f;
/// An opponent's hand grows while it is compared with the player's.
constexpr float kZoomSeconds = 0.1f;

void soundTier(int row, int points) {
    constexpr std::array kWon{SoundEvent::Row1Won, SoundEvent::Row2Won, SoundEvent::Row3Won};
    constexpr std::array kLost{SoundEvent::Row1Lost, SoundEvent::Row2Lost, SoundEvent::Row3Lost};
    // Zero points sound like a loss. The row picks the entry, so it must be 0, 1 or 2.
    playSound((points > 0 ? kWon : kLost)[row]);
}

constexpr int rowOf(int index) {
    // With five cards to a long row, index 12 is row 2, column 2. The short row comes last, so the
    // same division serves for it.
    return index / kLongRowSize;
}

constexpr int columnOf(int index) {
    return index % kLongRowSize;
}

/// A lower row lies over a higher one, and in a row each card over the one before it.
constexpr int restingZ(int index) {
    // With rows of five, index 4 gets 4 and index 12 gets 2 - 10 = -8, so a whole row stays clear
    // of the next.
    return columnOf(index) - kLongRowSize * rowOf(index);
}

template <class T>
T entryOr(const std::vector<T>& list, int index, T fallback) {
    // Lists may be shorter than the hand or empty; only the upper end is checked, so index must
    // not be negative.
    return index < std::ssize(list) ? list[index] : fallback;
}

}  // namespace

float GPTRCardResultNode::_compareSpeedRate = RunState::keptFrom(
    "GPTRCardResultNode::_compareSpeedRate", _compareSpeedRate, kNormalSpeedRate, RunState::Scope::Game);

bool GPTRCardResultNode::init() {
    constexpr float kMainLabelScale = 0.65f;
    constexpr float kOtherLabelScale = 0.6f;
    for (Card*& card : listCards_) card = addChild(create<Card>());

    imageFocusText_ = addChild(create<ImageView>("ui/ImageGPTresk/BG_text_white.png"), kStripZ);
    imageFocusText_->setName("Strip");
    textResult_ = imageFocusText_->addChild(create<Text>(ResultLook::kFont));
    textResult_->setName("TextCategory");
    textResult_->setColor(kStripText);
    textResult_->setScale(main_ ? kMainLabelScale : kOtherLabelScale);

    effectNode_ = addChild(create<ResultEffects>(main_), kEffectsZ);
    // Must come last, as it uses the cards, the strip and the effects node made above.
    reset();
    return true;
}

void GPTRCardResultNode::reset() {
    cardShown_ = false;
    // Drops the cards along with the result, so both must be set again before the next deal. The
    // callbacks stay.
    resultInfo_ = {};
    stopAllActions();
    setScale(1);
    for (Card* card : listCards_) {
        card->reset();
        card->setVisible(false);
    }
    imageFocusText_->stopAllActions();
    imageFocusText_->setVisible(false);
    effectNode_->clear();
}

// Laying out

float GPTRCardResultNode::cardScale() const {
    // Brings a card to a height of 104 for the player or 80 for the others; positions and strip
    // sizes are derived from it.
    return (main_ ? kMainCardHeight : kOtherCardHeight) / kCardSize.height;
}

Vec2 GPTRCardResultNode::calculateCardPos(int index) const {
    constexpr int kMiddleColumn = kLongRowSize / 2;
    constexpr int kMiddleRow = kRowCount / 2;
    const Size card = kCardSize * cardScale();
    // Row 0 is the lowest, since y grows upwards. With rows of five, index 0 lies 2 x 0.625 = 1.25
    // card widths left of the origin and 0.6 card heights below it.
    return {card.width * kColumnStep * static_cast<float>(columnOf(index) - kMiddleColumn),
            card.height * kRowStep * static_cast<float>(rowOf(index) - kMiddleRow)};
}

void GPTRCardResultNode::prepareCards() {
    for (int index = 0; index < kHandSize; ++index) {
        Card& card = *listCards_[index];
        card.reset();
        // Places without a known card get kNoCard, so bots' hands can be laid out before their
        // cards are known.
        card.setCardIndex(entryOr(resultInfo_.cards, index, Card::kNoCard));
        card.setBack();
        card.setLocalZOrder(restingZ(index));
        card.setVisible(true);
        card.setScale(cardScale());
        card.setPosition(calculateCardPos(index));
    }
}

void GPTRCardResultNode::showCardPlaying() {
    // Leaves cards alone that are already open; only reset allows a new deal.
    if (!cardShown_) prepareCards();
}

void GPTRCardResultNode::showCard(const std::vector<Vec2>& startPositions) {
    if (std::exchange(cardShown_, true)) return;
    prepareCards();
    for (int index = 0; index < kHandSize; ++index) {
        Card& card = *listCards_[index];
        card.open();
        // The targets are the resting place and size from prepareCards, read before the lines
        // below move the card to its start.
        card.run(
            spawn(easeBackOut(moveTo(kSpreadSeconds, card.getPosition())), scaleTo(kSpreadSeconds, card.getScale())));
        card.setPosition({});
        // Any other number of points counts as none, and the cards then spread from the centre at
        // their final size.
        if (startPositions.size() == kHandSize) {
            card.setPosition(convertToNodeSpace(startPositions[index]));
            card.setScale(1);
        }
    }
    highlightCardHandRow();
}

std::span<Card* const> GPTRCardResultNode::cardsOfRow(int row) const {
    return std::span(listCards_).subspan(row * kLongRowSize, kRowSizes[row]);
}

void GPTRCardResultNode::highlightCardHandRow() {
    if (resultInfo_.special != CardHand::None || resultInfo_.cards.size() < kHandSize) return;
    for (int row = 0; row < kRowCount; ++row) {
        const auto first = resultInfo_.cards.begin() + row * kLongRowSize;
        // Relies on the order of CardHand: only four of a kind and the values after it are
        // highlighted.
        if (GameRuleHelper::getCardHand({first, first + kRowSizes[row]}) < CardHand::FourOfAKind) continue;
        for (Card* card : cardsOfRow(row)) card->setHighlightCard(true);
    }
}

void GPTRCardResultNode::close() {
    // The cards have gathered by then.
    constexpr float kClosingSeconds = 2;
    // Also cancels a reveal in progress, so its remaining points and its done callback do not
    // come.
    stopAllActions();
    effectNode_->removeSpecialResultEffect();
    collapseCard();
    run(sequence(delay(kClosingSeconds), call([this] { reset(); })));
}

/// The cards gather in the middle one after another.
void GPTRCardResultNode::collapseCard() {
    constexpr float kStagger = 0.005f;
    constexpr float kGatherSeconds = 0.2f;
    constexpr float kFadeSeconds = 0.1f;
    float start = 0;
    for (Card* card : listCards_) {
        // The delays grow from 0.005 to 13 x 0.005 = 0.065 seconds, so the last card is hidden
        // after about 0.365, well before close resets the node.
        card->run(sequence(delay(start += kStagger), moveTo(kGatherSeconds, {}), fadeOut(kFadeSeconds), hide()));
    }
}

// Comparing

void GPTRCardResultNode::zoom() {
    constexpr float kZoomScale = 1.1f;
    // The scale goes back to 1 in ending.
    run(scaleTo(kZoomSeconds, kZoomScale));
}

void GPTRCardResultNode::showSpecialHandResult(CardHand special) {
    for (Card* card : listCards_) card->setHighlightCard(true);
    effectNode_->showSpecialHand(special);
}

void GPTRCardResultNode::showResultTypeEffect(ResultType type) {
    effectNode_->showBanner(type);
}

void GPTRCardResultNode::showResult(bool wholeHand) {
    if (wholeHand) {
        revealWholeHand();
    } else {
        revealRow(0);
    }
}

void GPTRCardResultNode::revealWholeHand() {
    constexpr float kWholeHandSeconds = 2;
    if (resultInfo_.special != CardHand::None) showSpecialHandResult(resultInfo_.special);
    // The whole hand is reported once, as the sum of its rows, and sounds like the first row.
    reportPoints(resultInfo_.sumOfRowScores(), 0);
    run(sequence(delay(kWholeHandSeconds), ending()));
}

void GPTRCardResultNode::revealRow(int row) {
    constexpr float kPauseAfterRows = 1;
    constexpr float kBannerSeconds = 1;
    // A row's points come this long, and the verdict's time, after the row starts.
    constexpr float kPointsLead = 0.1f;
    // One past the last row ends the chain: a pause, a banner if there is a result type, then
    // ending.
    if (row == kRowCount) {
        const ResultType type = resultInfo_.resultType();
        const Action banner = sequence(call([this, type] { showResultTypeEffect(type); }), delay(kBannerSeconds));
        return run(sequence(delay(kPauseAfterRows), type == ResultType::None ? delay(0) : banner, ending()));
    }

    // Read once, so that cards, strip and points of a row keep the same pace even if the rate
    // changes meanwhile.
    const float speed = _compareSpeedRate;
    const int points = entryOr(resultInfo_.rowScores, row, 0);
    playSound(SoundEvent::RowReveal);
    stepForward(row, points > 0, speed);
    labelRow(row, points > 0, speed);
    // At the normal rate of 0.5 the points come after 0.1 + 1.2 x 0.5 = 0.7 seconds and the next
    // row starts at 1.2.
    run(sequence(delay(kPointsLead + kVerdictTime * speed), call([this, points, row] { reportPoints(points, row); }),
                 delay(speed), call([this, row] { revealRow(row + 1); })));
}

void GPTRCardResultNode::stepForward(int row, bool won, float speed) {
    const float scale = cardScale();
    // A row that is not won runs the same steps with no pop time and an unchanged size.
    const float pop = won ? kPopSeconds : 0;
    int index = row * kLongRowSize;
    for (Card* card : cardsOfRow(row)) {
        card->stopAction(kRevealTag);
        card->setLocalZOrder(kFocusZ);
        // At a rate of 0.5 a won card grows at 0.5, drops back in order at 1.17 and has shrunk by
        // 1.24 seconds. Each action keeps its own z, as index moves on with every card.
        card->run(sequence(delay(speed), scaleTo(pop, won ? scale * kWonGrowth : scale), delay(kVerdictTime * speed),
                           call([card, z = restingZ(index++)] { card->setLocalZOrder(z); }), scaleTo(pop, scale)),
                  kRevealTag);
    }
}

void GPTRCardResultNode::labelRow(int row, bool won, float speed) {
    textResult_->setText(GameRuleHelper::getCardHandAsString(entryOr(resultInfo_.rowHands, row, CardHand::None)));
    fitStrip(row, 1);
    imageFocusText_->setColor(kStripUndecided);
    imageFocusText_->setVisible(true);

    const Action verdict = call([this, row, won] {
        fitStrip(row, won ? kWonGrowth : 1);
        imageFocusText_->setColor(won ? kStripWon : kStripLost);
    });
    imageFocusText_->stopAllActions();
    // A won row's strip waits for the cards' pop, so it widens when they are full size and hides
    // at 1.17 seconds, just as they drop back.
    imageFocusText_->run(
        sequence(delay(won ? speed + kPopSeconds : speed), verdict, delay(kVerdictTime * speed), hide()));
}

/// The strip covers the lowest third of the row, whose cards are `growth` times their usual size.
void GPTRCardResultNode::fitStrip(int row, float growth) {
    const Vec2 first = calculateCardPos(row * kLongRowSize);
    const Vec2 last = calculateCardPos(row * kLongRowSize + kRowSizes[row] - 1);
    const Size card = kCardSize * (cardScale() * growth);
    const Size size{last.x - first.x + card.width, card.height / 3};
    imageFocusText_->setContentSize(size);
    // The strip's centre is a third of a card below the row's centre, so it reaches from a half to
    // a sixth of a card below, before the small lift.
    imageFocusText_->setPosition(Vec2{(first.x + last.x) / 2, first.y - size.height} + kStripLift);
    // The limit applies before the label is scaled, hence the division: a strip 200 wide at scale
    // 0.65 allows 196 / 0.65, about 301.
    textResult_->setMaxWidth((size.width - kStripPadding) / textResult_->getScale());
    textResult_->setPosition(size.center() + kStripLift);
}

void GPTRCardResultNode::reportPoints(int points, int row) {
    if (addScoreCallback_) addScoreCallback_(points);
    // Both nodes of a comparison report points, but only the player's makes a sound, so each row
    // is heard once.
    if (main_) soundTier(row, points);
}

Action GPTRCardResultNode::ending() {
    constexpr float kLingerSeconds = 0.5f;
    // Shrinking back and lingering run together, so this takes 0.5 seconds, not 0.6. The player's
    // node stays silent at the end, which gives one signal for each comparison.
    return sequence(spawn(scaleTo(kZoomSeconds, 1), delay(kLingerSeconds)), call([this] {
                        if (!main_ && showResultDoneCallback_) showResultDoneCallback_();
                    }));
}

}  // namespace tresk
