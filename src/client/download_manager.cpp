#include "client/download_manager.h"

#include <md5.h>

#include "engine/net/http_client.h"
#include "engine/render/image.h"
#include "engine/storage/files.h"

namespace tresk {
namespace {

/// A picture from elsewhere with a longer side is refused before it is decoded: a few hundred kilobytes can declare
/// 8192 x 8192 pixels, which take hundreds of megabytes once decoded.
constexpr int kLongestSide = 2048;

std::string escapeSpaces(std::string_view url) {
    std::string escaped;
    for (const char& c : url) escaped += c == ' ' ? "%20" : std::string_view(&c, 1);
    return escaped;
}

/// Names the picture in the texture cache and on disk.
std::string keyOf(const std::string& url) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(url.data()), url.size(), digest);
}

std::filesystem::path fileOf(const std::string& key) {
    return files().getWritablePath() / "DownloadFolder" / (key + ".png");
}

std::optional<Image> decode(const std::optional<std::string>& bytes) {
    return bytes ? Image::decode(*bytes, kLongestSide) : std::nullopt;
}

Texture* findCached(const std::string& key) {
    if (Texture* texture = textures().find(key)) return texture;
    const std::optional<Image> saved = decode(readWholeFile(fileOf(key)));
    return saved ? textures().add(key, *saved) : nullptr;
}

}  // namespace

void DownloadManager::downloadImage(Sprite* sprite, std::string_view url, std::string_view placeholder, Size size) {
    forget(sprite);
    if (SpriteFrame* frame = spriteFrames().find(placeholder); frame && sprite) {
        sprite->setFrame(frame);
        sprite->scaleToSize(size);
    }

    const DownloadImageHandler handler{sprite, size};
    const std::string escaped = escapeSpaces(url);
    if (!isWebUrl(escaped)) return handler.finish(nullptr);
    if (Texture* texture = findCached(keyOf(escaped))) return handler.finish(texture);

    requestImageUrl(escaped, handler);
}

void DownloadManager::forget(const Sprite* sprite) {
    for (auto& [url, handlers] : waitingList_) {
        std::erase_if(handlers,
                      [sprite](const DownloadImageHandler& handler) { return handler.sprite.get() == sprite; });
    }
}

void DownloadManager::requestImageUrl(const std::string& url, const DownloadImageHandler& handler) {
    const auto [entry, isFirst] = waitingList_.try_emplace(url);
    entry->second.push_back(handler);
    if (!isFirst) return;
    http().get(url, [url](std::optional<std::string> body) {
        if (DownloadManager* manager = findInstance()) manager->onImageDownloadCompleted(url, std::move(body));
    });
}

/// The picture is decoded and saved in the background, and its texture made on the engine thread. Meanwhile the URL
/// stays in the waiting list, so that later requests for it still wait for this one.
void DownloadManager::onImageDownloadCompleted(const std::string& url, std::optional<std::string> body) {
    if (!body) return finishRequestImageUrl(url, nullptr);
    const std::string key = keyOf(url);
    // A picture that cannot be saved is still shown; the next run fetches it again.
    auto save = [file = fileOf(key)](const Image& image) { image.savePng(file); };
    textures().decodeAsync(key, std::move(*body), kLongestSide, std::move(save), [url](Texture* texture) {
        if (DownloadManager* manager = findInstance()) manager->finishRequestImageUrl(url, texture);
    });
}

void DownloadManager::finishRequestImageUrl(const std::string& url, Texture* texture) {
    if (const auto entry = waitingList_.extract(url)) {
        for (const DownloadImageHandler& handler : entry.mapped()) handler.finish(texture);
    }
}

void DownloadManager::DownloadImageHandler::finish(Texture* texture) const {
    if (!sprite) return;
    if (texture) sprite->setFrame(create<SpriteFrame>(texture));
    sprite->scaleToSize(size);
}

}  // namespace tresk
