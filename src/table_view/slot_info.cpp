#include "table_view/slot_info.h"

#include "client/user_data.h"

namespace tresk {

void SlotInfo::copyFrom(const UserData& user) {
    setUserName(user.getUserName());
    setAvatarLink(user.getAvatarLink());
    setMoney(user.getMoney());
    level_ = user.getLevel();
    levelCurrentExp_ = user.getLevelExp();
    levelTotalExp_ = user.getNextLevelExp();
}

}  // namespace tresk
