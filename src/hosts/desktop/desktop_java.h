#pragma once

#include <functional>
#include <memory>
#include <string>

#include "hosts/desktop/method_table.h"

namespace tresk {

class DemoServices;
class RemoteValues;

/// What the desktop's Java side takes from the world around it. The defaults touch nothing outside the process.
/// Links are shown through the engine's Platform::showUrl.
struct DesktopWorld {
    std::function<bool()> isOnline = [] { return true; };
    /// False when the text could not be copied.
    std::function<bool(const std::string&)> copyToClipboard = [](const std::string&) { return true; };
    /// A POSIX locale name, such as "vi_VN.UTF-8".
    std::string locale = "C";
    /// A JSON object, or empty for none.
    std::string remoteConfig;
    bool demoServices = false;
};

/// Answers the game's Java calls on a desktop, truthfully: there are no ads, no Play Games and no store, and analytics
/// go nowhere. With `demoServices`, stand-ins play those parts. It can be made before the director.
class DesktopJava : public JavaVm {
public:
    explicit DesktopJava(DesktopWorld world);
    ~DesktopJava() override;

    JavaValue callStatic(const JavaCall& call) override;

private:
    void defineDevice();
    void defineSharingAndStore();

    DesktopWorld world_;
    MethodTable methods_;
    std::unique_ptr<RemoteValues> remoteValues_;
    std::unique_ptr<DemoServices> demoServices_;
};

}  // namespace tresk
