#include "table_view/slot_manager.h"

#include <algorithm>
#include <array>

namespace tresk {

int SlotManager::getSlotOrderIdx(int seat) {
    constexpr std::array<int, kDisplayPositionCount> kPositionOfSeat{kMainPosition, 2, 1, 3};
    return seat >= 0 && seat < kDisplayPositionCount ? kPositionOfSeat[seat] : kMainPosition;
}

SlotInfo* SlotManager::addSlot(const SlotInfo& slot) {
    const RefPtr<SlotInfo> copy = create<SlotInfo>(slot);
    const auto held = std::ranges::find(slots_, slot.getSlotIdx(), &SlotInfo::getSlotIdx);
    if (held == slots_.end()) {
        slots_.push_back(copy);
    } else {
        *held = copy;
    }
    return copy.get();
}

SlotInfo* SlotManager::getSlotInfo(int seat) const {
    const auto held = std::ranges::find(slots_, seat, &SlotInfo::getSlotIdx);
    return held == slots_.end() ? nullptr : held->get();
}

SlotInfo* SlotManager::getSlotInfoByOrderIdx(int position) const {
    for (const RefPtr<SlotInfo>& slot : slots_) {
        if (getSlotOrderIdx(slot->getSlotIdx()) == position) return slot.get();
    }
    return nullptr;
}

std::vector<int> SlotManager::getListReadySlotIdx() const {
    std::vector<int> seats;
    for (const RefPtr<SlotInfo>& slot : slots_) {
        if (slot->isReady()) seats.push_back(slot->getSlotIdx());
    }
    return seats;
}

std::vector<int> SlotManager::getListReadySlotOrderIdx(const std::vector<int>& seats) const {
    std::vector<int> positions;
    for (const int seat : seats) {
        if (getSlotInfo(seat)) positions.push_back(getSlotOrderIdx(seat));
    }
    return positions;
}

}  // namespace tresk
