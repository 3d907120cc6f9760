/*
 * Builds the plates and labels that the desktop's overlays are made of, and picks their language.
 * One white picture, drawn in code and kept among the textures, backs the plates; each plate tints
 * it and stretches it to its own size.
 */
#include "hosts/desktop/look.h"

#include <algorithm>

#include "core/text_manager.h"
#include "engine/render/image.h"
#include "engine/ui/image_view.h"

namespace tresk::look {
namespace {

/// In pixels. The picture is a disc with a little straight edge in the middle of each side.
constexpr float kCornerRadius = 32;
constexpr int kPictureSide = 72;
constexpr float kHeadlineSize = 26;

Image drawRoundedSquare() {
    Image image{kPictureSide, kPictureSide};
    // Distance from the middle beyond the straight part, which reaches 36 - 32 = 4 pixels to
    // either side. Pixel 0 gives 35.5 - 4 = 31.5; pixels 32 to 39 give 0.
    const auto beyondStraightEdge = [](int pixel) {
        const float fromMiddle = std::abs(static_cast<float>(pixel) + 0.5f - kPictureSide / 2.f);
        return std::max(fromMiddle - (kPictureSide / 2.f - kCornerRadius), 0.f);
    };
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            // Fades over one pixel at the rim. Halfway along a side, pixel 0 gives 31.5 - 31.5 = 0
            // and is clear, while pixel 1 gives 1 and is opaque. In the corners the result is
            // negative and is clamped to clear.
            const float inside = kCornerRadius - 0.5f - std::hypot(beyondStraightEdge(x), beyondStraightEdge(y));
            const auto alpha = static_cast<std::uint8_t>(std::clamp(inside, 0.f, 1.f) * kOpaque);
            image.pixels.insert(image.pixels.end(), {kWhite.r, kWhite.g, kWhite.b, alpha});
        }
    }
    return image;
}

}  // namespace

std::string say(std::string_view vietnamese, std::string_view english) {
    // Vietnamese is the answer both for any language but English and while there is no text
    // manager yet.
    const TextManager* texts = TextManager::findInstance();
    return std::string(texts && texts->getLanguageType() == Language::English ? english : vietnamese);
}

RefPtr<SpriteFrame> roundedFrame() {
    const std::string key = "desktop:rounded";
    Texture* texture = textures().find(key);
    if (!texture) texture = textures().add(key, drawRoundedSquare());
    return create<SpriteFrame>(key, texture, Rect{{}, texture->getPixelSize()},
                               Insets{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius});
}

Node* addPlate(Node& parent, Vec2 center, Size size, Color color) {
    ImageView* plate = parent.addChild(create<ImageView>());
    plate->setFrame(roundedFrame());
    plate->setContentSize(size);
    plate->setPosition(center);
    plate->setColor(color);
    // Lets a fade of the plate take its labels and inner plates along, which the toasts rely on.
    plate->setCascadeOpacity(true);
    return plate;
}

Text* addLabel(Node& parent, Vec2 center, Size box, std::string text, float fontSize, Color color, HAlign align) {
    FontStyle font{.size = fontSize};
    if (fontSize >= kHeadlineSize) font.face = "Roboto-Bold.ttf";
    Text* label = parent.addChild(create<Text>(font, std::move(text)));
    label->setFormat({.font = font, .box = box, .wrap = true, .align = align});
    label->setPosition(center);
    label->setColor(color);
    return label;
}

}  // namespace tresk::look
