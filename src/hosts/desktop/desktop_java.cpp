/*
 * Answers the game's static Java calls. Calls to FirebaseRC read the remote configuration, and the
 * others go to a table of named functions that the constructor fills: first the device, then
 * sharing and the store, and last the demo services if they are wanted. The clipboard and the
 * state of the network are reached through the functions in DesktopWorld, so the caller decides
 * what they touch.
 */
#include "hosts/desktop/desktop_java.h"

#include <algorithm>

#include "engine/net/http_client.h"
#include "engine/net/open_url.h"
#include "hosts/desktop/demo_services.h"
#include "hosts/desktop/look.h"
#include "hosts/desktop/remote_values.h"
#include "hosts/desktop/toast.h"

namespace tresk {
namespace {

using look::say;

constexpr const char* kPackageName = "com.torvani.tresk";

/// "vi_VN.UTF-8" gives "vi-VN".
std::string toLanguageTag(const std::string& locale) {
    // Without a dot or an at sign, find_first_of() gives npos and the whole name stays.
    // "de_DE@euro" gives "de-DE", while "C.UTF-8" is cut to "C" and so gives "en".
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") return "en";
    std::ranges::replace(tag, '_', '-');
    return tag;
}

void sayThereIsNoStore() {
    showToast(say("Bản máy tính không có trang trên cửa hàng ứng dụng.", "There is no app store page on the desktop."));
}

}  // namespace

// Members are initialised in the order of their declaration, so world_ is filled before
// remoteValues_. The configuration has to be read from world_, as the parameter has been moved
// from by then.
DesktopJava::DesktopJava(DesktopWorld world)
    : world_(std::move(world)), remoteValues_(std::make_unique<RemoteValues>(world_.remoteConfig)) {
    defineDevice();
    defineSharingAndStore();
    // Comes last, because it replaces the showInAppReview defined just before.
    if (world_.demoServices) demoServices_ = std::make_unique<DemoServices>(methods_);
}

DesktopJava::~DesktopJava() = default;

JavaValue DesktopJava::callStatic(const JavaCall& call) {
    if (call.className != "FirebaseRC") return methods_.call(call);
    // The first argument is the key. If it is missing or not a string, the caller's own fallback
    // is the answer.
    const std::string* key = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args.front());
    return key ? remoteValues_->get(*key, call.fallback) : call.fallback;
}

void DesktopJava::defineDevice() {
    const std::string tag = toLanguageTag(world_.locale);
    // "vi-VN" gives "vi" here and stays whole below. "en" has no hyphen, so both methods answer
    // "en".
    methods_.defineConstant("DeviceInfo.getDeviceLanguage", tag.substr(0, tag.find('-')));
    methods_.defineConstant("DeviceInfo.getDeviceLanguageCountry", tag);
    methods_.defineConstant("AppActivity.checkStartup", true);
    methods_.defineConstant("AppActivity.getVersionCode", TRESK_VERSION_CODE);
    methods_.defineConstant("AppActivity.getVersionName", std::string(TRESK_VERSION));
    methods_.defineConstant("AppActivity.getMyPackageName", std::string(kPackageName));
    // A desktop mixes every program's sound, so the game never has to yield to another's music.
    methods_.defineConstant("AppActivity.willPlayBackgroundMusic", true);
    methods_.define("AppActivity.isPackageInstalled",
                    [](const std::string& package) { return package == kPackageName; });
    // Hands over the function itself, so the network is asked about at each call, unlike the
    // constants above.
    methods_.define("AppActivity.checkInternet", world_.isOnline);
    methods_.define("AppActivity.showAlert", [](const std::string& notice) { showToast(notice); });
}

void DesktopJava::defineSharingAndStore() {
    // Kept as a value because two methods use it. It captures `this` for world_, which lives in
    // the same object as the table.
    const auto copy = [this](const std::string& text) {
        showToast(
            world_.copyToClipboard(text)
                ? say("Đã chép vào bộ nhớ tạm. Hãy dán để chia sẻ.", "Copied to the clipboard. Paste it to share.")
                : say("Không chép được vào bộ nhớ tạm.", "Could not copy to the clipboard."));
    };
    methods_.define("AppActivity.copyToClipboard", copy);
    // The first argument is dropped, and sharing becomes a copy that the player pastes.
    methods_.define("AppActivity.shareDataToMessenger",
                    [copy](const std::string&, const std::string& message) { copy(message); });

    methods_.define("AppActivity.openAppInStore", [] { sayThereIsNoStore(); });
    methods_.define("AppActivity.openAnotherAppInStore", [](const std::string&) { sayThereIsNoStore(); });
    methods_.define("StoreService.showInAppReview", [](int, const std::string&) { sayThereIsNoStore(); });
    methods_.define("AppActivity.openAnotherAppInStoreByLink", [](const std::string& link) {
        // Text that is not a web address never reaches openUrl(); it ends in the same notice as a
        // link that fails to open.
        if (isWebUrl(link) && openUrl(link)) return;
        showToast(say("Không mở được liên kết này trên máy tính.", "This link cannot be opened on the desktop."));
    });
}

}  // namespace tresk
