#pragma once

#include <vector>

#include "core/singleton.h"
#include "table_view/slot_info.h"

namespace tresk {

/// A seat's display position, or order index, is where it stands on the screen: 0 bottom, 1 left, 2 top, 3 right.
inline constexpr int kDisplayPositionCount = 4;
inline constexpr int kMainPosition = 0;

/// The seats of the table, in the order they were first taken.
class SlotManager : public Singleton<SlotManager> {
public:
    /// The display position of a seat. The first bot faces the player; what is no bot's seat is the player's position.
    static int getSlotOrderIdx(int seat);

    /// Keeps a copy, in place of the record with the same seat index if there is one, and returns that copy.
    SlotInfo* addSlot(const SlotInfo& slot);
    void clearAllSlot() { slots_.clear(); }

    const std::vector<RefPtr<SlotInfo>>& getSlotInfo() const { return slots_; }
    /// Both are null for an empty seat.
    SlotInfo* getSlotInfo(int seat) const;
    SlotInfo* getSlotInfoByOrderIdx(int position) const;

    std::vector<int> getListReadySlotIdx() const;
    /// The display positions of the ready seats, or of those among `seats` that are taken.
    std::vector<int> getListReadySlotOrderIdx() const { return getListReadySlotOrderIdx(getListReadySlotIdx()); }
    std::vector<int> getListReadySlotOrderIdx(const std::vector<int>& seats) const;

private:
    std::vector<RefPtr<SlotInfo>> slots_;
};

}  // namespace tresk
