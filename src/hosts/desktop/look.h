#pragma once

#include <string>

#include "bridge/prelude.h"
#include "engine/ui/text.h"

namespace engine {
class SpriteFrame;
}

/// The colours, shapes and words of what the desktop shows on top of the game. None of it comes from the game's
/// sheets and texts, which may not be loaded at the time.
namespace tresk::look {

inline constexpr Color kNight{0x0d, 0x1b, 0x2e};
inline constexpr Color kPanel{0x1b, 0x35, 0x54};
inline constexpr Color kSteel{0x3d, 0x62, 0x8f};
inline constexpr Color kGold{0xff, 0xb4, 0x32};
inline constexpr Color kCream{0xff, 0xef, 0xd0};

/// The one of the two for the game's current language.
std::string say(std::string_view vietnamese, std::string_view english);

/// A white rectangle with round corners that stretches to any size.
RefPtr<SpriteFrame> roundedFrame();

/// Each adds a child centred on `center`.
Node* addPlate(Node& parent, Vec2 center, Size size, Color color);
/// The text wraps and shrinks within `box`.
Text* addLabel(Node& parent, Vec2 center, Size box, std::string text, float fontSize, Color color,
               HAlign align = HAlign::Center);

}  // namespace tresk::look
