#pragma once

#include <string_view>

#include "bridge/prelude.h"
#include "engine/scene/sprite.h"

namespace tresk {

/// A player's picture, centred on the node and cut round unless the mask is switched off.
class Avatar : public Node {
public:
    /// Fills the panel with a new avatar, behind the panel's other children and in place of its child with the tag.
    static Avatar* showIn(Node& panel, std::string_view link, int tag = 0);

    bool init() override;

    void setMask(bool masked);
    /// `name` is a sprite frame or a picture file; an unknown one changes nothing.
    void setFrame(std::string_view name, Size size);
    /// Downloads a web address, and takes anything else as a name.
    void setFrameUrl(std::string_view link, Size size);

    const Sprite& getPicture() const { return *picture_; }

private:
    RefPtr<Sprite> picture_;
    RefPtr<Sprite> mask_;
};

}  // namespace tresk
