/*
 * Starts the game's offline server: it prepares the services and then ties each request in kRoutes
 * to its handler. The counters are static, so the match code and the replies can share them
 * without holding the server. First-time data is written by resetUserData, apart from the
 * constructor, and a stored flag keeps that from happening twice.
 */
#include "server/server_offline.h"

#include "bridge/remote_config.h"
#include "core/message_handler.h"
#include "core/run_state.h"
#include "engine/storage/key_value_store.h"
#include "server/replies/replies.h"
#include "server/services/bet_ranges.h"
#include "server/services/svr_jackpot.h"
#include "server/services/svr_level.h"
#include "server/services/svr_rating.h"
#include "server/services/svr_shop.h"
#include "server/services/svr_time_bonus.h"
#include "server/services/svr_user_profile.h"
#include "server/services/svr_video_ads.h"

namespace tresk {

int ServerOffline::_consecutiveWin = 0;
int ServerOffline::_consecutiveLose = 0;
float ServerOffline::_winBetMultiple = 0;
bool ServerOffline::_getBonusGold = false;
int ServerOffline::_matchCountPerOneTimeEnterRoom = 0;
int ServerOffline::_winJackpotRound = 0;
// Static members outlive the server object, so they are listed here for destroyInstance to reset.
// A new counter needs an entry too, or it would keep its value into the next run.
TRESK_RUN_STATE(RunState::Scope::Server, ServerOffline::_consecutiveWin, ServerOffline::_consecutiveLose,
                ServerOffline::_winBetMultiple, ServerOffline::_getBonusGold,
                ServerOffline::_matchCountPerOneTimeEnterRoom, ServerOffline::_winJackpotRound);

namespace {

using namespace replies;

// True once the set-up is done, so a missing or false value means that it still has to run.
constexpr std::string_view kSetUpKey = "first_time_in_game";

// The handlers are free functions with no state of their own, so a plain pointer will do and the
// table can be constexpr.
struct Route {
    MessageID id;
    void (*handler)(const JsonValue& request);
};

// Requests made at a table, such as ReadyRequest and QuitRequest, are not listed, because the
// match manager registers those itself on joining.
constexpr Route kRoutes[] = {
    {MessageID::UserProfileRequest, onRequestUserProfileData},
    {MessageID::TicketRequest, onRequestTicket},
    {MessageID::JoinRequest, onRequestJoinCity},
    {MessageID::BuyCityRequest, onRequestBuyNewCity},
    {MessageID::BuyTableRequest, onRequestBuyNewTable},
    {MessageID::UserDataRequest, onRequestUserData},
    {MessageID::ChangeNameRequest, onRequestChangeName},
    {MessageID::ChangeAvatarRequest, onRequestChangeAvatar},
    {MessageID::VideoBonusRequest, onRequestBonus},
    {MessageID::SaviorBonusRequest, onRequestSaviorBonus},
    {MessageID::SaviorPopupRequest, onRequestSaviorPopup},
    {MessageID::VideoAdsMoneyRequest, onVideoAdsMoney},
    {MessageID::LogInBonusRequest, onLogInBonusMoney},
    {MessageID::LoadSavedMatchRequest, onLoadSavedMatch},
    {MessageID::HourlyBonusRequest, onRequestGetHourlyBonus},
    {MessageID::RatingCheckRequest, onRequestCheckShowRatingPopup},
    {MessageID::RatingSubmitRequest, onRequestRatingSumbit},
    {MessageID::VideoRewardEnableRequest, onRequestIsVideoRewardFunctionEnable},
    {MessageID::VideoRewardInfoRequest, onRequestVideoRewardInfo},
    {MessageID::VideoRewardClaimRequest, onRequestVideoRewardClaim},
    {MessageID::VideoRewardSkipRequest, onRequestVideoRewardSkip},
    {MessageID::SuggestUpdateRequest, onSuggestUpdate},
    {MessageID::MailboxRequest, onMailbox},
    {MessageID::MailboxClaimRequest, onClaimRewardMailbox},
    {MessageID::LocalNotificationRequest, onGetLocalNotificationData},
};

// Writes the shop's cities and tables before the player's own, then the starting state of videos,
// ladder and rating.
void setUpFreshInstall() {
    SvrShop::initCities();
    SvrShop::initTables();
    SvrUserProfile::initUserMoney();
    SvrShop::initUserCities();
    SvrShop::initUserTables();
    SvrVideoAds::initWatchVideos();
    SvrTimeBonus::initVideoRewardDatas();
    SvrRating::initStateRating();
}

}  // namespace

ServerOffline::ServerOffline() {
    SvrLevel::initLevelExp();
    SvrUserProfile::getBetData();
    SvrShop::updateRawCityData();
    SvrShop::updateRawTableData();
    SvrJackpot::initJackpot();
    SvrUserProfile::initMoneyRangeName();
    // Comes last, so no request is answered before the services above are ready. Registering under
    // this object lets the destructor remove the handlers in one call.
    for (const auto& [id, handler] : kRoutes) MessageHandler::getInstance().registerHandleMessage(this, id, handler);
}

ServerOffline::~ServerOffline() {
    MessageHandler::unregisterHandleMessage(this);
}

void ServerOffline::destroyInstance() {
    // The instance goes first, so its handlers are gone when the counters are reset. Calling the
    // Singleton version directly would leave the counters as they were.
    Singleton::destroyInstance();
    RunState::reset(RunState::Scope::Server);
}

void ServerOffline::resetUserData() {
    if (!store().getBool(kSetUpKey, false)) {
        setUpFreshInstall();
        // Set only after the set-up has finished, so if the app stops halfway, the next call runs
        // it again from the start.
        store().setBool(kSetUpKey, true);
    }
    // Stands outside the block above, so it also reaches installs that were set up earlier.
    // Without a configured value the cities are unlocked.
    if (RemoteConfig::getBoolean("function_unlock_all_room", true)) SvrShop::unlockAllCities();
}

}  // namespace tresk
