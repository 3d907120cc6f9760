/*
 * Sets up the lobby and connects it to the server, the event bus and the platform. init registers
 * a handler for each kind of reply and builds the screen; onEnter then subscribes to events,
 * starts the music, sends the opening requests and prepares the ads. The replies fill the screen
 * later, through handlers that are members of the same class. onExit withdraws replies and events
 * together, and preload can be run earlier to warm up pictures, layout and fonts.
 */
#include "lobby/lobby_scene.h"

#include "bridge/remote_config.h"
#include "client/ads_manager.h"
#include "client/game_utils.h"
#include "client/layout_helpers.h"
#include "client/screen_fit.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/message_handler.h"
#include "core/message_sender.h"
#include "core/run_state.h"
#include "core/text_manager.h"
#include "engine/render/texture.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/layout_loader.h"
#include "popups/change_avatar_popup.h"
#include "popups/rating_popup.h"

namespace tresk {
namespace {

constexpr char kLayout[] = "ui/LobbyScene/LobbyScene.csb";
constexpr char kBackdrop[] = "background/lobby.jpg";

// Pairs each text with the font it is to be measured in; preload walks this list.
constexpr std::pair<const char*, TextId> kFirstTexts[] = {
    {"fonts/bold.fnt", TextId::WatchVideo},      {"fonts/bold.fnt", TextId::MoreGames},
    {"fonts/bold.fnt", TextId::TableShopTitle},  {"fonts/bold.fnt", TextId::HourlyBonus},
    {"fonts/bold.fnt", TextId::ClaimNow},        {"fonts/bold.fnt", TextId::LadderButton},
    {"fonts/title.fnt", TextId::CityTwoPlayers}, {"fonts/title.fnt", TextId::CityJackpot},
    {"fonts/body.fnt", TextId::Welcome},
};

/// Up to this window width the cities get a share of it; beyond, they keep the layout's width.
constexpr float kWideWindow = 1200;
// A window 1000 wide gives the cities 620, or 750 when the screen counts as narrow.
constexpr float kCitiesShare = 0.62f;
constexpr float kCitiesShareWhenNarrow = 0.75f;

constexpr int kDefaultMatchesBetweenAds = 3;
constexpr int kRatingOpenAtLobby = 1;

// With music switched on it starts again from the top; otherwise the decision is left to
// checkToRestoreSoundBackground.
void startMusic() {
    if (UserData::getInstance().getSoundBackground()) {
        SoundManager::getInstance().restartBackgroundMusic();
    } else {
        GameUtils::checkToRestoreSoundBackground();
    }
}

/// The order matters: the profile and the rating check must be known when the log-in bonus picks the greeting.
void sendEntryRequests() {
    const UserData& user = UserData::getInstance();
    MessageSender::requestUserProfile("lobby", s_versionCode);
    // The rating check is sent just to players who have come back from a table and for whom the
    // prompt is enabled, so a first visit to the lobby never asks for it.
    if (LobbyScene::_backFromGameScene && user.isEnableShowRatingPopup()) {
        MessageSender::requestCheckShowRatingPopup(kRatingOpenAtLobby);
    }
    MessageSender::requestVideoAdsMoney();
    MessageSender::requestLogInBonus();
    MessageSender::requestVideoRewardEnable();
    if (user.isEnableLocalNotification()) MessageSender::requestLocalNotificationData();
}

// The ads are initialised even without a connection, but rewarded ones are fetched just when there
// is one. Otherwise the player gets an alert.
void prepareAds() {
    AdsManager::getInstance().initAds();
    if (CallToOtherLanguage::checkInternet()) {
        AdsManager::getInstance().fetchRewardedAds();
    } else {
        CallToOtherLanguage::showAlert(text(TextId::NoInternet));
    }
}

}  // namespace

bool LobbyScene::_backFromGameScene = false;
TRESK_RUN_STATE(RunState::Scope::Game, LobbyScene::_backFromGameScene);

RefPtr<Scene> LobbyScene::createScene() {
    return sceneHolding(create<LobbyScene>());
}

void LobbyScene::preload() {
    // The layout is loaded once the backdrop's load has called back, and its result is dropped:
    // the load is made for what it leaves prepared.
    textures().loadAsync(kBackdrop, [](Texture*) { loadLayout(kLayout); });
    ChangeAvatarPopup::preloadPictures();
    // A font measures each pair of letters the first time it meets it.
    for (const auto& [font, id] : kFirstTexts) create<Text>(font, text(id));
}

bool LobbyScene::init() {
    // The handlers are in place before onEnter sends its requests, so no reply can arrive without
    // one.
    registerReplies();
    initScreen();
    return true;
}

void LobbyScene::onEnter() {
    InterfaceScene::onEnter();
    registerEvents();
    startMusic();
    // Falls back to 3 when the remote configuration has no value of its own.
    s_showInterstitial = RemoteConfig::getInteger("function_ads_show_ingame_frequency", kDefaultMatchesBetweenAds);
    sendEntryRequests();
    prepareAds();
}

// Handlers and event callbacks hold a bare pointer to this scene, so they have to be gone before
// it is destroyed. Each call removes everything registered under the scene, so a new entry in
// kHandlers needs no extra line here.
void LobbyScene::onExit() {
    InterfaceScene::onExit();
    MessageHandler::unregisterHandleMessage(this);
    NotificationManager::unregisterNotification(this);
}

void LobbyScene::registerReplies() {
    // To handle another reply, add its id and a member function with this signature; the loop
    // below does the rest.
    static constexpr std::pair<MessageID, void (LobbyScene::*)(const JsonValue&)> kHandlers[] = {
        {MessageID::UserProfileReply, &LobbyScene::onProfileInit},
        {MessageID::UserDataReply, &LobbyScene::onUserData},
        {MessageID::BuyCityReply, &LobbyScene::onUnlockCity},
        {MessageID::BuyTableReply, &LobbyScene::onUnlockTable},
        {MessageID::ChangeNameReply, &LobbyScene::onChangeUserName},
        {MessageID::ChangeAvatarReply, &LobbyScene::onChangeUserAvatar},
        {MessageID::TicketReply, &LobbyScene::onTicket},
        {MessageID::JoinReply, &LobbyScene::onJoinGame},
        {MessageID::VideoBonusReply, &LobbyScene::onGoldBonus},
        {MessageID::SaviorBonusReply, &LobbyScene::onSaviorGoldBonus},
        {MessageID::SaviorPopupReply, &LobbyScene::onSaviorGoldBonusPopup},
        {MessageID::VideoAdsMoneyReply, &LobbyScene::onVideoAdsMoney},
        {MessageID::LogInBonusReply, &LobbyScene::onLogInBonus},
        {MessageID::HourlyBonusReply, &LobbyScene::onHourlyBonusData},
        {MessageID::RatingCheckReply, &LobbyScene::onCheckRatingPopup},
        {MessageID::VideoRewardEnableReply, &LobbyScene::onVideoRewardEnable},
        {MessageID::VideoRewardInfoReply, &LobbyScene::onVideoRewardInfo},
        {MessageID::SuggestUpdateReply, &LobbyScene::onSuggestUpdate},
        {MessageID::MailboxReply, &LobbyScene::onMailbox},
        {MessageID::MailboxClaimReply, &LobbyScene::onClaimMailboxReward},
        {MessageID::LocalNotificationReply, &LobbyScene::onGetLocalNotificationData},
    };
    for (const auto& [id, handler] : kHandlers) {
        // The lambda copies the member pointer under a new name, since the loop's own binding ends
        // with each turn while the handler is called much later.
        MessageHandler::getInstance().registerHandleMessage(
            this, id, [this, handle = handler](const JsonValue& reply) { (this->*handle)(reply); });
    }
}

void LobbyScene::registerEvents() {
    NotificationManager& events = NotificationManager::getInstance();
    events.registerNotification(this, EventID::LanguageChanged, [this] { changeLanguage(); });
    events.registerNotification(this, EventID::MoneyChanged, [this] { onGoldChanged(); });
    // Remembers the sign-out in the persistent store. It touches nothing of the scene and so
    // captures nothing.
    events.registerNotification(this, EventID::SignedOut, [] { store().setBool("pgsignout", true); });
    events.registerNotificationWithData<InterstitialEnd>(this, EventID::InterstitialEnded, [this](const auto& ended) {
        // Interstitials end in other places too; just the one shown under the name "exitgame"
        // leads on to the exit question.
        if (ended.name == "exitgame") GameUtils::askToExit(getParent());
    });
    registerRatingEvents(*this);
}

// The order counts. root_ must be set before anything is looked up in it, and initButtons has to
// come before changeLanguage, which dereferences the promotion buttons, hourlyButton_ and
// ladderButton_ without a check.
void LobbyScene::initScreen() {
    root_ = addLayoutRoot(*this, kLayout);
    goldLabel_ = root_->find<TextBMFont>("TextBMMoneyUser");
    insetForSafeArea(*root_->find("TopPanel"));
    insetForSafeArea(*root_->find("PanelBottom"));
    initButtons();
    checkAndEnableEventDecorLayer(*root_, kLayout);
    changeLanguage();
    fitToScreen();
}

void LobbyScene::fitToScreen() {
    for (const char* group : {"TopRight", "TopCenter", "TopLeft", "BottomRight", "BottomLeft", "CenterRight"}) {
        // The groups are scaled one by one and not through the root, so the root's own size stays
        // as the width used below.
        root_->find(group)->setScale(screenFitScale());
    }
    const float width = root_->getContentSize().width;
    // A window of exactly 1200 still gets the share, 744. A narrow screen gets its share at any
    // width.
    if (!isNarrowScreen() && width > kWideWindow) return;
    Node* cities = root_->find("PanelChoosePlace");
    cities->setContentSize(
        {width * (isNarrowScreen() ? kCitiesShareWhenNarrow : kCitiesShare), cities->getContentSize().height});
}

// Runs at set-up and again on each LanguageChanged event, so a text that is set elsewhere and not
// here keeps the old language. The hourly and ladder buttons renew their own texts.
void LobbyScene::changeLanguage() {
    root_->find<Text>("TextVideoHint")->setText(text(TextId::WatchVideo));
    root_->find<Text>("LabelGameCenter")->setText(text(TextId::MoreGames));
    setCaption(*root_->find("ButtonShop"), text(TextId::TableShopTitle));
    for (Widget* button : promotionButtons_) setCaption(*button, text(TextId::Install));
    hourlyButton_->changeLanguage();
    ladderButton_->changeLanguage();
}

}  // namespace tresk
