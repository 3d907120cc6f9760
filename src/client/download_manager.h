#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/sprite.h"

namespace tresk {

/// Puts pictures from the web onto sprites. It tries the texture cache, then its folder of saved pictures, and only
/// then the network, where one request serves every sprite that waits for the address. A picture longer than 2048
/// pixels on a side counts as damaged, saved or fetched: it is refused from its headers, before it is decoded.
class DownloadManager : public Singleton<DownloadManager> {
public:
    /// Shows the placeholder frame, if there is one, until the picture arrives, and keeps it if none does; either is
    /// scaled to `size`. Only http and https are fetched. Without a sprite it only fills the caches.
    void downloadImage(Sprite* sprite, std::string_view url, std::string_view placeholder, Size size);
    /// A picture that is still on its way no longer goes to this sprite.
    void forget(const Sprite* sprite);

private:
    struct DownloadImageHandler {
        RefPtr<Sprite> sprite;
        Size size;

        /// Null for a failure.
        void finish(Texture* texture) const;
    };

    void requestImageUrl(const std::string& url, const DownloadImageHandler& handler);
    void onImageDownloadCompleted(const std::string& url, std::optional<std::string> body);
    void finishRequestImageUrl(const std::string& url, Texture* texture);

    std::map<std::string, std::vector<DownloadImageHandler>> waitingList_;
};

}  // namespace tresk
