#pragma once

#include <string>
#include <vector>

#include "bridge/device_info.h"
#include "core/json.h"
#include "core/singleton.h"

namespace tresk {

/// The client's record of the player: what the server last said, which lives in memory only, and the settings and
/// counters, which are saved as they change.
class UserData : public Singleton<UserData> {
public:
    UserData();

    void obtainDeviceInfo() { deviceInfo_.obtainDeviceInfo(); }

    // From the server

    double getMoney() const { return money_; }
    /// Posts EventID::MoneyChanged, also when the amount is the same.
    void setMoney(double money);
    const std::string& getUserName() const { return userName_; }
    void setUserName(std::string name) { userName_ = std::move(name); }
    const std::string& getAvatarLink() const { return avatarLink_; }
    void setAvatarLink(std::string link) { avatarLink_ = std::move(link); }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getLevelExp() const { return levelExp_; }
    void setLevelExp(int experience) { levelExp_ = experience; }
    int getNextLevelExp() const { return nextLevelExp_; }
    void setNextLevelExp(int experience) { nextLevelExp_ = experience; }
    /// The chosen table's chance of a lucky match.
    float getLuckyValue() const { return luckyValue_; }
    void setLuckyValue(float value) { luckyValue_ = value; }
    bool isEnableInterferingAds() const { return interferingAds_; }
    void setInterferingAdsEnable(bool enable) { interferingAds_ = enable; }

    // Settings

    bool getSoundEffect() const;
    void setSoundEffect(bool on);
    bool getSoundBackground() const;
    void setSoundBackground(bool on);
    /// The music is off only because another app took the audio.
    bool getRestoreSoundBG() const;
    void setRestoreSoundBG(bool restore);
    int getIdPlaceSelected() const;
    void setIdPlaceSelected(int city);
    int getIdTableSelected() const;
    void setIdTableSelected(int table);
    double getBet() const;
    void setBet(double bet);
    int getGameCenterVersion() const;
    void setGameCenterVersion(int version);
    /// -1 until one has been stored.
    int getSuggestUpdateVersionCode() const;
    void setSuggestUpdateVersionCode(int versionCode);
    /// The explanation is shown on every visit, whatever has been noted.
    bool isShowJackpotExplain() const { return true; }
    void setShowJackpotExplain(bool shown);

    /// Saves s_winNumber and s_loseNumber.
    void saveWinOrLoseNumber();
    /// Saves s_totalWatchVideoCount.
    void saveWatchVideoNumber();

    // Features that remote configuration switches

    bool isEnableShowRatingPopup() const;
    bool isEnableGameCenterPopup() const;
    bool isEnableSuggestUpdate() const;
    bool isEnableLocalNotification() const;
    bool isEnableButtonRating() const;
    bool isEventDecorEnabled() const;

    // How often the news is shown

    void updateNewsFunctionVersion();
    void resetNewsShowCounter();
    /// Answering true counts as a showing.
    bool shouldShowDailyNews(int versionCode);
    void updateNewsShowCounter(int versionCode);

    // Mail and reminders

    /// The keys of the letters that have been read, oldest first.
    std::vector<std::string> getMailRead();
    /// Adds keys, forgetting the oldest when there are too many.
    void setMailRead(const std::vector<std::string>& keys);
    /// Rebuilds s_localNotficationData, in the current language, from the server's list.
    void parseLocalNotificationData(const JsonValue& notifications);

private:
    std::string userName_;
    std::string avatarLink_;
    std::vector<std::string> mailRead_;
    DeviceInfo deviceInfo_;
    double money_ = 0;
    float luckyValue_ = 0;
    int level_ = 0;
    int levelExp_ = 0;
    int nextLevelExp_ = 0;
    bool interferingAds_ = true;
};

}  // namespace tresk
