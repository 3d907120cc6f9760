/*
 * Answers the requests for the player's profile, in a full and a short form, and the changes of
 * name and avatar. Both forms share addLevelAndAds, so their level members stay alike, and both
 * log the player's gold after the reply has gone out.
 */
#include "core/transport.h"
#include "server/replies/replies.h"
#include "server/services/svr_level.h"
#include "server/services/svr_log.h"
#include "server/services/svr_mailbox.h"
#include "server/services/svr_user_profile.h"

namespace tresk::replies {
namespace {

void addLevelAndAds(JsonObject& reply) {
    reply.add("level", SvrLevel::getLevel())
        .add("level_exp", SvrLevel::getLevelExp())
        .add("next_exp", SvrLevel::getNextLevelExp())
        .add("interfering_ads", SvrUserProfile::getInterferingAdsEnable());
}

}  // namespace

void onRequestUserProfileData(const JsonValue& request) {
    // A request without a version stores 0.
    SvrUserProfile::setVersionCode(JsonHelper::getInt(request, "version_code", 0));
    // Goes out as a message of its own, ahead of the profile.
    sendHourlyBonusData(false);
    // Has to come before mailSummary, which reads the stored list. A request from anywhere but the
    // lobby repeats the letters listed last.
    if (JsonHelper::getString(request, "where") == "lobby") SvrMailbox::_listMailbox = SvrMailbox::getMailboxList();

    Message reply(MessageID::UserProfileReply);
    reply.add("money", SvrUserProfile::getMoney()).add("name", SvrUserProfile::getName());
    addLevelAndAds(reply);
    reply.add("img_path", SvrUserProfile::getAvatar());
    addCatalogues(reply);
    reply.add("mailbox_list", mailSummary());
    ServerManager::sendMessage(reply);
    SvrLog::logEarnSpendMoney();
}

void onRequestUserData(const JsonValue&) {
    Message reply(MessageID::UserDataReply);
    reply.add("money", SvrUserProfile::getMoney())
        .add("name", SvrUserProfile::getName())
        .add("img_path", SvrUserProfile::getAvatar());
    addLevelAndAds(reply);
    ServerManager::sendMessage(reply);
    SvrLog::logEarnSpendMoney();
}

void onRequestChangeName(const JsonValue& request) {
    // A missing name is not refused: the default is stored and sent back, so the client learns
    // which name now holds.
    const std::string name = JsonHelper::getString(request, "name", kDefaultUserName);
    SvrUserProfile::setName(name);
    ServerManager::sendMessage(Message(MessageID::ChangeNameReply).add("result", Result::Done).add("name", name));
}

void onRequestChangeAvatar(const JsonValue& request) {
    // A missing path falls back to the default avatar in the same way.
    const std::string path = JsonHelper::getString(request, "img_path", kDefaultUserAvatar);
    SvrUserProfile::setAvatar(path);
    ServerManager::sendMessage(Message(MessageID::ChangeAvatarReply).add("result", Result::Done).add("img_path", path));
}

}  // namespace tresk::replies
