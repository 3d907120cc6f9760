/*
 * Runs the game through a driver that can be destroyed and built again on the same options, and
 * watches it from a callback after each frame. The callback draws a few of the frames, tallies
 * scene changes and granted server messages, and then shows the observer the store together with
 * the frame's last dealing. Quitting destroys the driver before it looks for leaks and reads the
 * store from disk, so the game may not be used again until it has been restarted.
 */
#include "tools/stress/device.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>

#include "client/interface_popup_board.h"
#include "core/json.h"
#include "core/message_id.h"
#include "engine/director.h"
#include "engine/platform/diagnostics.h"
#include "engine/storage/key_value_store.h"
#include "hosts/desktop/stand_in.h"
#include "server/services/svr_user_profile.h"

namespace tresk::stress {
namespace {

/// Drawing is most of a frame's work, so only a sample of the frames is drawn.
constexpr int kFramesPerDrawing = 97;

// A scene missing here makes the lookup after a scene change throw, so a new scene needs a name.
const std::map<SceneID, std::string_view> kSceneNames = {
    {SceneID::Splash, "splash"}, {SceneID::Lobby, "lobby"}, {SceneID::Table, "table"}};

// The kill test looks up by these names what must be saved along with the gold. A name changed
// only here would silently switch that check off.
const std::map<MessageID, std::string_view> kDealings = {
    {MessageID::Results, Device::kMatches},
    {MessageID::JackpotFees, "jackpot fees"},
    {MessageID::JackpotClaimed, "pots won"},
    {MessageID::BuyCityReply, "cities bought"},
    {MessageID::BuyTableReply, "tables bought"},
    {MessageID::LogInBonusReply, "log-in bonuses"},
    {MessageID::HourlyBonusReply, "hourly bonuses"},
    {MessageID::SaviorBonusReply, "free gold"},
    {MessageID::VideoBonusReply, "video gold"},
    {MessageID::VideoRewardClaimReply, "ladder steps"},
    {MessageID::MailboxClaimReply, "letters claimed"},
    {MessageID::ChangeNameReply, "names changed"},
};

/// A push has no result, and a reply has a number or a truth value.
bool isGranted(const JsonValue& message) {
    // The number serves as the default for the truth value, and 1 as the default for the number. A
    // message without a result therefore counts as granted, while a result of 0 or below does not.
    return JsonHelper::getBool(message, "result", JsonHelper::getInt(message, "result", 1) > 0);
}

std::string classOf(const Node& node) {
    // The demangled name is allocated with malloc, so it must be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view qualified = name.get();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

void requireEveryResource() {
    const std::vector<std::string> reports = diagnostics::reports();
    if (!reports.empty()) throw Fault(fmt::to_string(fmt::join(reports, "; ")));
}

}  // namespace

Device::Device(DriverOptions options, Tally& tally, Observer observer)
    : options_(std::move(options)), tally_(tally), observer_(std::move(observer)) {
    start();
}

void Device::start() {
    driver_.emplace(options_);
    driver_->setFrameObserver([this] { afterFrame(); });
    sceneId_ = 0;
}

// The clock is read while the game still runs, so the next start goes on from that time. Live
// objects can be counted only once the driver is gone, as it holds the game's own.
void Device::quit() {
    options_.time = wallClock();
    driver_.reset();
    requireEveryResource();
    if (Ref::liveCount() != 0) throw Fault(fmt::format("{} objects outlived the game", Ref::liveCount()));
    if (observer_) observer_(*KeyValueStore::open(options_.desktop.dataDir).store, {});
}

void Device::restart() {
    quit();
    // Each start gets its own seed, yet the whole series still follows from the first one.
    ++options_.seed;
    start();
}

void Device::setGold(double gold) {
    // The server is given the difference: going from 1200 to 500 passes -700.
    SvrUserProfile::setMoney("test", gold - SvrUserProfile::getMoney());
}

void Device::afterFrame() {
    // Frames are tallied 97 at a time, so the tally may lag by up to 96. The counter runs on
    // through restarts.
    if (++frames_ % kFramesPerDrawing == 0) {
        director().draw();
        requireEveryResource();
        tally_.add(kPlay, "frames", kFramesPerDrawing);
    }
    // The exchange stores the new scene and returns the old one, so a scene is counted once on
    // entry and not on every frame.
    if (std::exchange(sceneId_, driver_->getSceneId()) != driver_->getSceneId()) {
        tally_.add("scenes", kSceneNames.at(static_cast<SceneID>(sceneId_)));
    }
    // The driver remembers these until they are taken, which would pass for a leak.
    driver_->takeJavaCalls();
    driver_->takeOpenedUrls();

    // Messages are read first because the observer must hear of a dealing in the very frame that
    // made it.
    const std::string_view dealing = noteMessages();
    if (observer_) observer_(store(), dealing);
}

// Every granted dealing is tallied, but only the last of a frame is returned. The view points into
// the constant table, so it outlives the messages.
std::string_view Device::noteMessages() {
    std::string_view last;
    for (const std::string& text : driver_->takeMessages()) {
        const JsonValue message = JsonHelper::parseStringToJson(text);
        const auto dealing = kDealings.find(static_cast<MessageID>(JsonHelper::getInt(message, "message_id", 0)));
        if (dealing == kDealings.end() || !isGranted(message)) continue;
        last = dealing->second;
        tally_.add(kPlay, last);
    }
    return last;
}

void Device::notePopups() {
    // Weak pointers let a closed popup drop out, so a new one at the same address is still
    // counted.
    std::erase_if(notedPopups_, [](const WeakPtr<Node>& popup) { return !popup; });
    for (Node* node : driver_->getVisibleNodes()) {
        // Whatever is modal takes the back key.
        if (!node->areKeysEnabled() || std::ranges::count(notedPopups_, node, &WeakPtr<Node>::get) > 0) continue;
        notedPopups_.emplace_back(node);
        if (dynamic_cast<StandIn*>(node)) tally_.add("stand-ins", node->getName());
        if (dynamic_cast<InterfacePopupBoard*>(node)) tally_.add("popups", classOf(*node));
    }
}

}  // namespace tresk::stress
