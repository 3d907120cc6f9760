/*
 * Passes web addresses to the host unchanged, and shows the packaged page as a file address if it
 * can be located; otherwise it returns false.
 */
#include "engine/net/open_url.h"

#include "engine/director.h"
#include "engine/net/http_client.h"
#include "engine/storage/files.h"

namespace engine {

bool openUrl(const std::string& url) {
    const auto& showUrl = director().platform().showUrl;
    if (isWebUrl(url)) {
        showUrl(url);
        return true;
    }
    const auto page = url == kPackagedPrivacyPage ? files().locate(url) : std::nullopt;
    if (page) showUrl("file://" + page->string());
    return page.has_value();
}

}  // namespace engine
