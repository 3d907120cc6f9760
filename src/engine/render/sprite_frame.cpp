/*
 * Turns sprite sheets and single pictures into frames, the named rectangles that nodes draw. A
 * sheet is read into a complete list before the cache's map is touched, so one bad entry keeps out
 * all of its frames. Lookup tries the map first, then the texture cache, then the resource files;
 * a frame made for a plain picture is handed out without being stored, so each such call makes a
 * new one around the shared texture.
 */
#include "engine/render/sprite_frame.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/storage/property_list.h"

namespace engine {
namespace {

/// Four pixel counts among braces and commas.
std::optional<std::array<float, 4>> parseFour(std::string_view text) {
    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // Skips to the next number: "{{2,4},{30,40}}" gives 2, 4, 30 and 40. When none is left the
        // view becomes empty, and from_chars then fails on it.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Written as a negation so that NaN, which from_chars accepts, is refused too.
        if (error != std::errc() || !(number >= 0)) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
    return numbers;
}

RefPtr<SpriteFrame> parseFrame(const std::string& name, pugi::xml_node dict, Texture& texture) {
    const auto place = parseFour(findValue(dict, "frame").child_value());
    if (!place) return nullptr;
    const auto [x, y, width, height] = *place;
    if (x + width > texture.getPixelSize().width || y + height > texture.getPixelSize().height) return nullptr;

    // The slice may be absent, but one that is present and malformed refuses the whole frame.
    std::optional<Insets> slice;
    if (const pugi::xml_node value = findValue(dict, "slice")) {
        const auto borders = parseFour(value.child_value());
        if (!borders) return nullptr;
        const auto [left, top, right, bottom] = *borders;
        // Borders may meet but not overlap: 10 and 10 pass in a frame 20 wide, 10 and 11 do not.
        if (left + right > width || top + bottom > height) return nullptr;
        slice = Insets{left, top, right, bottom};
    }
    return create<SpriteFrame>(name, &texture, Rect{{x, y}, {width, height}}, slice);
}

/// Nothing when the sheet cannot be used, which is reported.
std::optional<std::vector<RefPtr<SpriteFrame>>> readSheet(const std::string& path) {
    const PropertyList sheet(path);
    const pugi::xml_node root = sheet.root();
    if (!root) return std::nullopt;
    const auto damaged = [&](std::string_view problem) {
        diagnostics::reportDamaged(path, problem);
        return std::nullopt;
    };
    const pugi::xml_node entries = findValue(root, "frames");
    const std::string picture = findValue(findValue(root, "metadata"), "textureFileName").child_value();
    if (!entries || picture.empty()) return damaged("not a sprite sheet");
    // The picture is looked for beside the sheet. It is loaded before the frames because their
    // bounds are checked against its size.
    Texture* texture = textures().load(std::filesystem::path(path).replace_filename(picture));
    if (!texture) return std::nullopt;

    std::vector<RefPtr<SpriteFrame>> frames;
    // In a property list a value follows its key as the next sibling.
    for (const pugi::xml_node key : entries.children("key")) {
        const std::string name = key.child_value();
        frames.push_back(parseFrame(name, key.next_sibling(), *texture));
        if (!frames.back()) return damaged("the frame " + name + " has no place in the picture");
    }
    return frames;
}

}  // namespace

// The texture is copied, not moved, because the other arguments read it too and their order of
// evaluation is unspecified.
SpriteFrame::SpriteFrame(RefPtr<Texture> texture)
    : SpriteFrame(texture->getKey(), texture, {{}, texture->getPixelSize()}, std::nullopt) {
    // A JPEG has no alpha.
    const std::string extension = std::filesystem::path(name_).extension().string();
    isOpaque_ = extension == ".jpg" || extension == ".jpeg";
}

SpriteFrame::SpriteFrame(std::string name, RefPtr<Texture> texture, Rect pixels, std::optional<Insets> slice)
    : name_(std::move(name)), texture_(std::move(texture)), pixels_(pixels), slice_(slice) {}

bool SpriteFrameCache::addSheet(const std::string& path) {
    if (sheets_.contains(path)) return true;
    const auto frames = readSheet(path);
    if (!frames) return false;
    // A name that is already taken keeps its earlier frame.
    for (const auto& frame : *frames) frames_.emplace(frame->getName(), frame);
    sheets_.insert(path);
    return true;
}

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

RefPtr<SpriteFrame> SpriteFrameCache::findPicture(std::string_view name) const {
    if (SpriteFrame* frame = find(name)) return frame;
    const std::string path(name);
    Texture* texture = textures().find(path);
    // load() reports a missing file, so existence is checked first to keep this lookup silent.
    if (!texture && files().exists(path)) texture = textures().load(path);
    return texture ? create<SpriteFrame>(texture) : nullptr;
}

RefPtr<SpriteFrame> SpriteFrameCache::requirePicture(std::string_view name) const {
    RefPtr<SpriteFrame> frame = findPicture(name);
    // A file that exists but gave no frame was already reported by load().
    if (!frame && !files().exists(name)) diagnostics::reportMissing("frame", name);
    return frame;
}

}  // namespace engine
