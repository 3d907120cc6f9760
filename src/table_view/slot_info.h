#pragma once

#include <string>

#include "bridge/prelude.h"
#include "engine/ref.h"

namespace tresk {

class UserData;

/// What the client knows of one seat at the table. The SlotManager may replace or drop a record at any time, so
/// whoever keeps one holds it by RefPtr.
class SlotInfo : public Ref {
public:
    /// Takes the player's name, avatar, gold, level and experience.
    void copyFrom(const UserData& user);

    // Setting one of these four also sets needUpdate().
    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string name) { change(userName_, std::move(name)); }
    const std::string& getAvatarLink() const { return avatarLink_; }
    void setAvatarLink(std::string link) { change(avatarLink_, std::move(link)); }
    double getMoney() const { return money_; }
    void setMoney(double money) { change(money_, money); }
    /// The seat takes part in the coming deal.
    bool isReady() const { return ready_; }
    void setReady(bool ready) { change(ready_, ready); }

    /// The seat's widget has something new to show.
    bool needUpdate() const { return needUpdate_; }
    void setNeedUpdate(bool need) { needUpdate_ = need; }

    /// The seat index: 0 is the player, 1 to 3 are the bots.
    int getSlotIdx() const { return slotIdx_; }
    void setSlotIdx(int seat) { slotIdx_ = seat; }
    bool isMain() const { return main_; }
    void setMain(bool main) { main_ = main; }
    /// The seat has arranged its cards in this match.
    bool isDone() const { return done_; }
    void setDone(bool done) { done_ = done; }

    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getLevelCurrentExp() const { return levelCurrentExp_; }
    void setLevelCurrentExp(int exp) { levelCurrentExp_ = exp; }
    int getLevelTotalExp() const { return levelTotalExp_; }
    void setLevelTotalExp(int exp) { levelTotalExp_ = exp; }

private:
    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        needUpdate_ = true;
    }

    std::string userName_;
    std::string avatarLink_;
    double money_ = 0;
    int slotIdx_ = -1;
    int level_ = 0;
    int levelCurrentExp_ = 0;
    int levelTotalExp_ = 0;
    bool ready_ = false;
    bool needUpdate_ = false;
    bool main_ = false;
    bool done_ = false;
};

}  // namespace tresk
