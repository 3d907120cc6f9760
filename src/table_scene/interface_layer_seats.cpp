/*
 * Places the seats around the table and passes game events on to them. initSeats reads the
 * layout's markers once, builds a seat node for each display position and then discards the areas
 * it measured; the position getters later answer from the stored markers. seats_ keeps the nodes
 * alive, while setMainSlot and addSlot attach them to root_ and reset detaches them. Callers
 * mostly give seat numbers, which getSlotNode turns into display positions before seats_ is
 * indexed.
 */
#include <fmt/core.h>

#include <algorithm>

#include "client/screen_fit.h"
#include "client/sound_manager.h"
#include "core/event_bus.h"
#include "table_scene/interface_layer.h"

namespace tresk {
namespace {

constexpr const char* kHandMarker = "MarkerHandPos";
constexpr const char* kDealMarker = "MarkerDealCardPos";
constexpr const char* kScoreBoxMarker = "MarkerScoreBox";
constexpr const char* kCrownMarker = "MarkerShowWinConsecutive";

struct SeatPlace {
    const char* area;
    /// From where a newcomer slides in.
    Vec2 entrance;
};
// Indexed by display position, so the order of the rows matters. An entrance is an offset from
// home: at position 1 a newcomer starts 100 units to the left and slides right.
constexpr std::array<SeatPlace, kDisplayPositionCount> kSeatPlaces{{
    {"LayoutSlotMain", {0, 0}},
    {"LayoutSlot1", {-100, 0}},
    {"LayoutSlot2", {0, 100}},
    {"LayoutSlot3", {100, 0}},
}};

constexpr int kTopPosition = 2;
constexpr float kJoinSeconds = 0.4f;

}  // namespace

void GPInterfaceLayer::initSeats() {
    // On the squarer screens the bots' seats shrink a little more than the player's.
    constexpr float kBotSquarestScale = 0.79f;
    constexpr float kBotNarrowScale = 0.81f;
    // The seats sit on the table's rim, and move in only when the screen would cut them off.
    Node* areas = root_->find("LayoutUserSlot4");
    const Size rim = areas->getContentSize();
    // A rim of 1400 in a parent 1280 wide is cut to 1280, while one of 1200 keeps its width.
    areas->setContentSize({std::min(rim.width, areas->getParent()->getContentSize().width), rim.height});

    for (int position = 0; position < kDisplayPositionCount; ++position) {
        const Node* area = areas->find(kSeatPlaces[position].area);
        // Positions are visited in ascending order, and getListSlotDealHandPosition later indexes
        // the collected deal points by position, so the order of this loop must stay.
        for (const char* marker : {kHandMarker, kDealMarker, kScoreBoxMarker, kCrownMarker}) {
            GameUtils::setLayoutPosition(markers_, marker, area);
        }
        const RefPtr<UserSlotNode> seat = seats_[position] = create<UserSlotNode>();
        seat->setName(fmt::format("Seat{}", position));
        // The seat will hang under root_, not under its area, so the area's world position is
        // converted to root_'s space. It is kept as the original position for animations to return
        // to.
        seat->setOriginalPosition(root_->convertToNodeSpace(area->getWorldPosition()));
        seat->setPosition(seat->getOriginalPosition());
        seat->setScale(position == kMainPosition ? screenFitScale()
                                                 : screenFitScale(kBotSquarestScale, kBotNarrowScale));
        seat->initLayout(position);
    }
    // Must come last, since the loop reads the places from the children of this node.
    areas->removeFromParent();
}

void GPInterfaceLayer::onEnter() {
    Layer::onEnter();
    NotificationManager::getInstance().registerNotificationWithData<int>(
        this, EventID::SeatDone, [this](int seat) { getSlotNode(seat).setDone(true); });
}

void GPInterfaceLayer::onExit() {
    NotificationManager::unregisterNotification(this);
    Layer::onExit();
}

// Takes a seat number; updateMoney(int), by contrast, takes a display position and indexes seats_
// directly.
UserSlotNode& GPInterfaceLayer::getSlotNode(int seat) const {
    return *seats_[SlotManager::getSlotOrderIdx(seat)];
}

void GPInterfaceLayer::setMainSlot(SlotInfo& seat) {
    root_->addChild(seats_[kMainPosition])->fill(seat);
}

void GPInterfaceLayer::addSlot(SlotInfo& seat) {
    root_->addChild(&getSlotNode(seat.getSlotIdx()))->fill(seat);
    runUserJoinRoomAnimation(seat.getSlotIdx());
    playSound(SoundEvent::SeatJoin);
}

void GPInterfaceLayer::runUserJoinRoomAnimation(int seat) {
    UserSlotNode& node = getSlotNode(seat);
    // The target is the original position rather than the present one, so a slide that starts
    // while the node is off its place still ends at home.
    const Vec2 home = node.getOriginalPosition();
    node.setOpacity(0);
    node.setPosition(home + kSeatPlaces[SlotManager::getSlotOrderIdx(seat)].entrance);
    node.run(spawn(easeExponentialOut(moveTo(kJoinSeconds, home)), fadeIn(kJoinSeconds)));
}

// The nodes survive removal because seats_ holds references to them, so the next setMainSlot or
// addSlot can attach the same ones again.
void GPInterfaceLayer::reset() {
    for (const RefPtr<UserSlotNode>& seat : seats_) {
        seat->reset();
        seat->removeFromParent();
    }
}

void GPInterfaceLayer::updateMoney() {
    for (int position = 0; position < kDisplayPositionCount; ++position) updateMoney(position);
}

void GPInterfaceLayer::updateMoney(int position) {
    if (position >= 0 && position < kDisplayPositionCount && seats_[position]->isActive()) {
        seats_[position]->updateMoney();
    }
}

void GPInterfaceLayer::updateLevel() {
    for (const RefPtr<UserSlotNode>& seat : seats_) {
        if (seat->isActive()) seat->updateLevel();
    }
}

void GPInterfaceLayer::setAllUserPlaying(bool playing) {
    for (const RefPtr<UserSlotNode>& seat : seats_) {
        if (seat->isActive()) seat->setPlaying(playing);
    }
}

void GPInterfaceLayer::setAllUserDone(bool done) {
    // Empty seats are included here, unlike in setAllUserPlaying, which skips inactive ones.
    for (const RefPtr<UserSlotNode>& seat : seats_) seat->setDone(done);
}

void GPInterfaceLayer::showUserFinalResult(const std::vector<TRResultInfo>& results) {
    for (const TRResultInfo& result : results) {
        getSlotNode(result.seatIndex).showResult(result.betUnits, result.moneyChange);
    }
}

void GPInterfaceLayer::hideUserFinalResult() {
    for (const RefPtr<UserSlotNode>& seat : seats_) seat->hideResult();
}

void GPInterfaceLayer::setUserRank1(int seat, bool on) {
    getSlotNode(seat).setRank1(on);
}

void GPInterfaceLayer::realignUserSlotNodeAfterShowCardOnTable() {
    if (seats_[kTopPosition]->isActive()) seats_[kTopPosition]->stepAside({-50, 0});
}

void GPInterfaceLayer::realignUserSlotNodeAfterMatch() {
    if (seats_[kTopPosition]->isActive()) seats_[kTopPosition]->backToOriginalPosition();
}

const std::vector<Vec2>& GPInterfaceLayer::getListCardHandPosition() const {
    return GameUtils::getLayoutPosition(markers_, kHandMarker);
}

const std::vector<Vec2>& GPInterfaceLayer::getListDealCardPosition() const {
    return GameUtils::getLayoutPosition(markers_, kDealMarker);
}

const std::vector<Vec2>& GPInterfaceLayer::getListScoreBoxPosition() const {
    return GameUtils::getLayoutPosition(markers_, kScoreBoxMarker);
}

const std::vector<Vec2>& GPInterfaceLayer::getListWinConsecutivePosition() const {
    return GameUtils::getLayoutPosition(markers_, kCrownMarker);
}

std::vector<Vec2> GPInterfaceLayer::getListSlotDealHandPosition(const std::vector<int>& positions) const {
    std::vector<Vec2> points;
    points.reserve(positions.size());
    // Points come back in the order asked for: {2, 0} gives the point of position 2, then that of
    // position 0. The values index the list directly, so they must be valid display positions.
    for (const int position : positions) points.push_back(getListDealCardPosition()[position]);
    return points;
}

Vec2 GPInterfaceLayer::getPositionTextMoneyOnScreen(int seat) const {
    return getSlotNode(seat).getPositionTextMoneyOnScreen();
}

}  // namespace tresk
