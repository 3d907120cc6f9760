#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The one resource that openUrl() accepts in place of a web address.
inline constexpr std::string_view kPackagedPrivacyPage = "privacy.html";

/// Shows an http or https address, or the packaged page, in the browser. Anything else is refused.
bool openUrl(const std::string& url);

}  // namespace engine
