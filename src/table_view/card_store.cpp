/*
 * Turns a card id into a sprite: loadCardDefine maps ids to picture names, getCardFront stacks
 * those pictures on the blank face, and getFrame keeps the frames it finds for later calls.
 */
#include "table_view/card_store.h"

#include "core/json.h"

namespace tresk {

void CardStore::loadCardDefine(std::string_view fileName) {
    cardIndexMap_.clear();
    const JsonValue document = JsonHelper::getDocumentFromFilename(fileName);
    if (!document.IsObject()) return;
    for (const auto& card : document.GetObject()) {
        cardIndexMap_.emplace(JsonHelper::getInt(card.value, "index", 0),
                              JsonHelper::toStrings(JsonHelper::getValue(card.value, "skin_1")));
    }
}

RefPtr<Sprite> CardStore::getCardFront(int id) {
    RefPtr<Sprite> face = create<Sprite>(getFrame(kBlankFace));
    face->setCascadeColor(true);
    face->setCascadeOpacity(true);
    // operator[] adds an empty list for an unknown id, so the loop adds nothing and the face stays
    // blank.
    for (const std::string& name : cardIndexMap_[id]) {
        if (const RefPtr<SpriteFrame> frame = getFrame(name)) face->addChild(create<Sprite>(frame))->setAnchorPoint({});
    }
    return face;
}

RefPtr<SpriteFrame> CardStore::getFrame(std::string_view name) {
    if (const auto kept = frameCache_.find(name); kept != frameCache_.end()) return kept->second;
    RefPtr<SpriteFrame> frame = spriteFrames().requirePicture(name);
    // A miss is not kept, so a later call looks again and can succeed once a sheet has the
    // picture.
    if (frame) frameCache_.emplace(name, frame);
    return frame;
}

}  // namespace tresk
