/*
 * Plays the end of a match: cards turn up, the player's hand is compared with the others in turn,
 * and the points become gold. setResult() must come before showResult(), which starts a chain:
 * showNextResult() starts a comparison, a result node reports its end to onCompareResultDone(),
 * and that leads to the next one. When the records run out, onCompareAllResultDone() plays the
 * closing steps and hands back to the scene. The chain shares resultIndex_ and one action tag,
 * while the main score box gathers the points.
 */
#include "table_view/card_layer.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/screen_fit.h"
#include "client/sound_manager.h"
#include "core/event_bus.h"
#include "core/numbers.h"
#include "engine/ui/text.h"
#include "table_view/card_result_node.h"
#include "table_view/result_look.h"
#include "table_view/score_box_node.h"

namespace tresk {
namespace {

// Shared by the steps of the presentation, so that clear() or a new showResult() can stop
// whichever one is pending.
constexpr int kPresentationTag = 123123;

constexpr float kLookAtCardsSeconds = 2;
constexpr float kDoublingSeconds = 1;
constexpr float kSweepSeconds = 2;
constexpr float kGoldFlightSeconds = 4;
constexpr float kBeatSeconds = 0.5f;

constexpr Vec2 kScoreBoxRise{0, 50};

// Guards the arrays of nodes and boxes, which are indexed by orderIdx.
bool hasDisplayPosition(const TRResultInfo& record) {
    return record.orderIdx >= 0 && record.orderIdx < kDisplayPositionCount;
}

bool hasSwept(const TRResultInfo& record) {
    // A factor of 1 would change no points, so any other value counts as a sweep.
    return record.bonusAllWin != 1;
}

/// What multiplying the points adds to them.
int extraPoints(double points, double factor) {
    // Six points at factor 2 add 6, and -4 points add -4, so the sign of the points is kept.
    return saturate(points * factor - points);
}

}  // namespace

void GPTRCardLayer::initLayout(Size size, const std::vector<Vec2>& handPositions,
                               const std::vector<Vec2>& scorePositions) {
    // Dividing by the scale cancels it out on screen: at 0.8, a width of 800 becomes 1000 and
    // still covers 800. The scale must be set before the loop, because convertToNodeSpace()
    // depends on it.
    setContentSize(size / screenFitScale());
    setScale(screenFitScale());

    for (int position = 0; position < kDisplayPositionCount; ++position) {
        const auto placeFrom = [&](const std::vector<Vec2>& places) {
            // A position missing from the list falls back to the zero point instead of reading
            // past the end.
            return convertToNodeSpace(position < std::ssize(places) ? places[position] : Vec2{});
        };
        ScoreBoxNode* box = scoreBoxes_[position] = addChild(create<ScoreBoxNode>(), 1);
        box->setName(fmt::format("ScoreBox{}", position));
        box->setBasePosition(placeFrom(scorePositions));
        box->reset();

        // Hands lie deeper as the position grows, and all lie below the score boxes at depth 1.
        auto* node = resultNodes_[position] =
            addChild(create<GPTRCardResultNode>(position == kMainPosition), -position);
        node->setName(fmt::format("Hand{}", position));
        node->setPosition(placeFrom(handPositions));
        // Links each hand to the box of its own position; the end of a showing goes to the layer,
        // which decides what comes next.
        node->setAddScoreCallback([box](int points) { box->addScore(points); });
        node->setShowResultDoneCallback([this] { onCompareResultDone(); });
    }
}

void GPTRCardLayer::onEnter() {
    Layer::onEnter();
    NotificationManager::getInstance().registerNotification(this, EventID::SeatDone,
                                                            [] { playSound(SoundEvent::SeatDone); });
}

void GPTRCardLayer::onExit() {
    Layer::onExit();
    NotificationManager::unregisterNotification(this);
}

// During a match

void GPTRCardLayer::showUserPlaying() {
    for (const int position : SlotManager::getInstance().getListReadySlotOrderIdx()) {
        if (position != kMainPosition) resultNodes_[position]->showCardPlaying();
    }
}

void GPTRCardLayer::showMainUserCardOnTable(const CardList& hand) {
    mainNode().setListCardIndex(hand);
    mainNode().showCard(slotPositions_);
    playSound(SoundEvent::CardsDown);
}

void GPTRCardLayer::showMainUserSpecialHandResult(CardHand special, const CardList& hand) {
    showMainUserCardOnTable(hand);
    mainNode().showSpecialHandResult(special);
}

void GPTRCardLayer::clear() {
    // Without this, a pending step would go on to play over the cleared table.
    stopAction(kPresentationTag);
    for (GPTRCardResultNode* node : resultNodes_) node->reset();
    for (ScoreBoxNode* box : scoreBoxes_) box->reset();
}

// The comparisons

void GPTRCardLayer::setResult(std::vector<TRResultInfo> results) {
    results_ = std::move(results);
    // Later code uses orderIdx as an index without checking it again, so records outside the range
    // must go here.
    std::erase_if(results_, std::not_fn(hasDisplayPosition));
    // Fixes the order of the comparisons by position; records with equal positions keep their
    // given order.
    std::ranges::stable_sort(results_, {}, &TRResultInfo::orderIdx);
}

void GPTRCardLayer::showResult() {
    stopAction(kPresentationTag);
    run(sequence(call([this] { turnCardsUp(); }), delay(kLookAtCardsSeconds), call([this] {
                     showMainScoreBox();
                     showNextResult();
                 })),
        kPresentationTag);
}

void GPTRCardLayer::turnCardsUp() {
    for (const TRResultInfo& record : results_) {
        GPTRCardResultNode& node = *resultNodes_[record.orderIdx];
        node.stopAllActions();
        node.setResultInfo(record);
        node.showCard();
        scoreBoxes_[record.orderIdx]->reset();
    }
    playSound(SoundEvent::CardsDown);
    // showNextResult() raises the index before using it, so record 0 is turned up but gets no
    // comparison of its own.
    resultIndex_ = 0;
}

void GPTRCardLayer::showMainScoreBox() {
    constexpr float kRiseDelay = 0.25f;
    constexpr float kRiseSeconds = 0.5f;
    ScoreBoxNode& box = mainBox();
    box.setOpacity(0);
    // Lowers the box by the same offset that moveBy() adds again, so it ends where it stood: from
    // 300 it drops to 250 and rises back to 300.
    box.setPosition(box.getPosition() - kScoreBoxRise);
    box.setVisible(true);
    box.run(sequence(delay(kRiseDelay), spawn(easeBackOut(moveBy(kRiseSeconds, kScoreBoxRise)), fadeIn(kRiseSeconds))));
}

void GPTRCardLayer::showNextResult() {
    // With three records this compares 1 and 2, then finishes at 3. With one record or none it
    // goes straight to the closing steps.
    if (++resultIndex_ >= results_.size()) return onCompareAllResultDone();

    const TRResultInfo& record = results_[resultIndex_];
    std::vector<int> playerScores = record.rowScores;
    // The player's points in each row mirror the opponent's: 2, -1, 3 becomes -2, 1, -3.
    for (int& points : playerScores) points = -points;
    mainNode().setScore(std::move(playerScores));
    // Started as a tagged action, so that clear() can still cancel it.
    run(call([this, position = record.orderIdx] { compareWith(*resultNodes_[position]); }), kPresentationTag);
}

void GPTRCardLayer::compareWith(GPTRCardResultNode& opponent) {
    // Both hands must get the same flag, so that they are shown in the same way, either whole or
    // by rows.
    const bool wholeHand = !opponent.shouldShowCompare();
    mainNode().showResult(wholeHand);
    opponent.showResult(wholeHand);
    opponent.zoom();
}

void GPTRCardLayer::onCompareResultDone() {
    // A report that comes when no record is current, or a result without a special type, needs no
    // extra points and moves straight on.
    if (resultIndex_ >= results_.size() || results_[resultIndex_].resultType() == ResultType::None) {
        return showNextResult();
    }
    const TRResultInfo& record = results_[resultIndex_];
    // Row scores belong to the opponent, hence the minus. If they sum to -5 with a multiplier of
    // 2, the opponent's extra is -5 and the player gains 5 more.
    const Action doubling = call([this, extra = -extraPoints(record.sumOfRowScores(), record.multiplier)] {
        mainBox().addScore(extra);
        playSound(SoundEvent::Row1Won);
    });
    run(sequence(doubling, delay(kDoublingSeconds), call([this] { showNextResult(); })), kPresentationTag);
}

void GPTRCardLayer::onCompareAllResultDone() {
    std::vector<Action> steps;
    // Takes the first sweep in order of position; without one, the closing steps start with the
    // cards.
    if (const auto sweeper = std::ranges::find_if(results_, hasSwept); sweeper != results_.end()) {
        // Copies the record, so the delayed step does not depend on results_ staying unchanged.
        steps.push_back(sequence(delay(kBeatSeconds), call([this, record = *sweeper] { showWinAllHands(record); }),
                                 delay(kSweepSeconds)));
    }
    steps.push_back(sequence(call([this] { closeCards(); }), delay(kBeatSeconds), call([this] {
                                 convertPointToMoney();
                                 scene_.onCompareDone();
                             })));
    // The gold moves in actions of the box itself, which this sequence does not wait for. The long
    // pause leaves room for the flip, the linger of up to 2 seconds and the flight.
    steps.push_back(delay(mainBox().getCurrentScore() != 0 ? kGoldFlightSeconds : kBeatSeconds));
    steps.push_back(call([this] { interfaceLayer_.updateLevel(); }));
    steps.push_back(scene_.isJackpot() ? jackpotSteps() : delay(kBeatSeconds));
    steps.push_back(call([this] { scene_.onCardLayerEffectComplete(); }));
    run(sequence(std::move(steps)), kPresentationTag);
}

void GPTRCardLayer::showWinAllHands(const TRResultInfo& sweeper) {
    // The player's sweep multiplies every point; a bot's, only what the player has lost to that bot.
    const double points = sweeper.isMain ? mainBox().getCurrentScore() : sweeper.totalScore;
    resultNodes_[sweeper.orderIdx]->showResultTypeEffect(ResultType::Sweep);
    // Adds only the difference, as the box already holds the points: a player's 12 at factor 2
    // gets 12 more.
    mainBox().addScore(extraPoints(points, sweeper.bonusAllWin));
    playSound(SoundEvent::Row1Won);
}

void GPTRCardLayer::closeCards() {
    for (GPTRCardResultNode* node : resultNodes_) node->close();
}

// Points into gold

void GPTRCardLayer::convertPointToMoney() {
    const int points = mainBox().getCurrentScore();
    // The bonus step is for wins only, and a rate of 1 would change nothing.
    const bool multiplied = points > 0 && bonusRate_ != 1;
    // The common end of both paths below. The money display is updated here, so it starts counting
    // when the box is done.
    const Action arrive = call([this] {
        mainBox().reset();
        playSound(SoundEvent::TakeOff);
        interfaceLayer_.updateMoney();
    });

    // How long the gold shows in the box before it flies to the player; longer while a bonus joins it.
    constexpr float kMoneyShowSeconds = 1;
    constexpr float kBonusShowSeconds = 2;
    playSound(SoundEvent::GoldCount);
    // Without points there is nothing to flip or fly; the box waits a second and goes straight to
    // the end.
    if (points == 0) return mainBox().run(sequence(delay(kMoneyShowSeconds), arrive));
    // The bonus label runs its own action, so the box has to wait while it jumps across and its
    // amount is added.
    const Action linger = multiplied ? sequence(call([this] { moveBonusToMoney(); }), delay(kBonusShowSeconds))
                                     : delay(kMoneyShowSeconds);
    mainBox().run(sequence(flipToMoney(points), linger, flyToPlayer(), arrive));
}

Action GPTRCardLayer::flipToMoney(int points) {
    constexpr float kFlipDelay = 0.125f;
    constexpr float kHalfFlipSeconds = 0.2f;
    // A win gets its multiplier in a step of its own. A loss has no such step, so it shows at once what was really
    // taken: the multiplier included, and no more than the player had.
    const double money = points < 0 ? claimedMoney_ : betMoney_ * points;
    const Action turnOver = call([this, points, money] {
        // At 90 degrees the box is edge-on, so the text can change unseen. Going on from -90 to 0
        // brings the new text round the right way instead of mirrored.
        mainBox().setRotationY(-90);
        mainBox().changeScoreToMoney(money);
        if (points > 0) playSound(SoundEvent::MatchWon);
    });
    return sequence(delay(kFlipDelay), rotateYTo(kHalfFlipSeconds, 90), turnOver, rotateYTo(kHalfFlipSeconds, 0));
}

/// The box swings out to the right on its way and swells in the first half of the flight.
Action GPTRCardLayer::flyToPlayer() const {
    constexpr float kFlightSeconds = 0.4f;
    constexpr float kSwing = 70;
    constexpr float kCurve = 0.2f;
    constexpr float kSwell = 1.4f;
    constexpr float kSinkingScale = 1.1f;
    const Vec2 from = mainBox().getPosition();
    const Vec2 to = convertToNodeSpace(textMoneyPosition_);
    // Both control points share this x. From (100, 300) to (400, 100) they are (170, 300) and
    // (170, 140), the second being a fifth of the height difference away from the target's y.
    const float swing = from.x + kSwing;
    return sequence(
        spawn(bezierTo(kFlightSeconds, {swing, from.y}, {swing, to.y + kCurve * (from.y - to.y)}, to),
              sequence(easeCubicOut(scaleTo(kFlightSeconds / 2, kSwell)), easeCubicIn(scaleTo(kFlightSeconds / 2, 1)))),
        ResultLook::sinkIntoSeat(kSinkingScale));
}

void GPTRCardLayer::moveBonusToMoney() {
    constexpr float kLabelScale = 1.3f;
    constexpr float kJumpSeconds = 0.5f;
    constexpr float kJumpHeight = 200;
    // The label is a child of the layer, like the box, so the box's position can serve directly as
    // the target of the jump.
    Text* label = addChild(ResultLook::createBonusLabel(bonusRate_), mainBox().getLocalZOrder());
    label->setScale(kLabelScale);
    label->setPosition(convertToNodeSpace(textBonusPosition_));
    // The box takes on the bonus only when the label lands, after half a second, well within the
    // linger of 2 seconds.
    label->run(sequence(jumpTo(kJumpSeconds, mainBox().getPosition(), kJumpHeight, 1),
                        call([this] { mainBox().convertScoreToMoney(bonusRate_, claimedMoney_); }), removeSelf()));
}

}  // namespace tresk
