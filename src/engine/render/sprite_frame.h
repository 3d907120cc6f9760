#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// A rectangle of a texture. Frames never change, so any number of nodes can share one.
class SpriteFrame : public Ref {
public:
    /// The whole texture.
    explicit SpriteFrame(RefPtr<Texture> texture);
    /// `pixels` is measured from the texture's top left; `slice` is the border, in pixels, that does not stretch.
    SpriteFrame(std::string name, RefPtr<Texture> texture, Rect pixels, std::optional<Insets> slice);

    const std::string& getName() const { return name_; }
    const Texture& getTexture() const { return *texture_; }
    Rect getPixels() const { return pixels_; }
    const std::optional<Insets>& getSlice() const { return slice_; }
    /// Every pixel of it is solid, so that nothing drawn before it shows through.
    bool isOpaque() const { return isOpaque_; }
    /// In design units.
    Size getSize() const { return pixels_.size / kPictureScale; }

private:
    std::string name_;
    RefPtr<Texture> texture_;
    Rect pixels_;
    std::optional<Insets> slice_;
    bool isOpaque_ = false;
};

/// The frames of every loaded sprite sheet, by name.
class SpriteFrameCache {
public:
    /// Loads the sheet's texture too, unless the texture cache has it. A damaged sheet is reported and adds nothing.
    bool addSheet(const std::string& path);

    /// Null, and no report, when no sheet has the frame.
    SpriteFrame* find(std::string_view name) const;
    /// The frame of that name, else the picture file of that path; null, and no report, when there is neither.
    RefPtr<SpriteFrame> findPicture(std::string_view name) const;
    /// findPicture() for a picture that ought to exist: its absence is reported.
    RefPtr<SpriteFrame> requirePicture(std::string_view name) const;

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frames_;

    std::set<std::string> sheets_;
};

SpriteFrameCache& spriteFrames();

}  // namespace engine
