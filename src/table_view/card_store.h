#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/sprite.h"

namespace tresk {

/// Builds the face of a card: the blank card under the overlays that a data file lists for its id.
class CardStore : public Singleton<CardStore> {
public:
    static constexpr std::string_view kBlankFace = "plist/ImageCard/front.png";
    static constexpr std::string_view kHighlightedFace = "plist/ImageCard/front_special.png";
    static constexpr std::string_view kBack = "plist/ImageCard/back1.png";

    /// Of two entries with the same id the first counts. A missing or broken file leaves every face blank.
    void loadCardDefine(std::string_view fileName);

    /// A new sprite; blank for an id that the file does not describe.
    RefPtr<Sprite> getCardFront(int id);
    /// A frame once handed out outlives its sprite sheet. Null, and reported, when no sheet has it.
    RefPtr<SpriteFrame> getFrame(std::string_view name);
    /// There is one design of back so far.
    static std::string_view getCardBackSpriteNameFromID(int /*backId*/) { return kBack; }

private:
    /// The names of each card's overlays.
    std::map<int, std::vector<std::string>> cardIndexMap_;
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> frameCache_;
};

}  // namespace tresk
