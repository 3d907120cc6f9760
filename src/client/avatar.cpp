/*
 * Keeps one sprite for the avatar's whole life and hangs it either straight on the node or in a
 * clipping node cut by a mask. init() has to run first, because it makes that sprite. Web links go
 * to DownloadManager, other names to the local frames, and both ways size the mask with the
 * picture.
 */
#include "client/avatar.h"

#include "client/download_manager.h"
#include "core/url.h"
#include "engine/scene/clipping_node.h"

namespace tresk {
namespace {

constexpr int kClippingTag = 1;

void cascade(Node& node) {
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
}

}  // namespace

Avatar* Avatar::showIn(Node& panel, std::string_view link, int tag) {
    if (Node* earlier = panel.getChildByTag(tag)) earlier->removeFromParent();
    Avatar* avatar = panel.addChild(create<Avatar>(), -1);
    avatar->setTag(tag);
    avatar->setPosition(panel.getContentSize().center());
    avatar->setFrameUrl(link, panel.getContentSize());
    return avatar;
}

bool Avatar::init() {
    cascade(*this);
    picture_ = create<Sprite>();
    setMask(true);
    return true;
}

void Avatar::setMask(bool masked) {
    removeAllChildren();
    if (!masked) {
        mask_ = nullptr;
        addChild(picture_);
        return;
    }
    // The mask is clear where the picture shows.
    mask_ = create<Sprite>("ui/ImagesCommon/avatar_alpha.png");
    // A new mask starts at its file's own size. During init() the picture has no frame yet, and
    // the mask is sized along with the first picture.
    if (picture_->getFrame()) mask_->scaleToSize(picture_->getBoundingBox().size);
    ClippingNode* clipping = addChild(create<ClippingNode>(mask_));
    clipping->setTag(kClippingTag);
    clipping->setInverted(true);
    cascade(*clipping);
    clipping->addChild(picture_);
}

void Avatar::setFrame(std::string_view name, Size size) {
    const RefPtr<SpriteFrame> frame = name.empty() ? nullptr : spriteFrames().findPicture(name);
    // Returning before forget() leaves a download that is under way for this picture untouched.
    if (!frame) return;
    // A picture requested earlier could otherwise arrive later and replace this frame.
    DownloadManager::getInstance().forget(picture_.get());
    picture_->setFrame(frame);
    picture_->scaleToSize(size);
    if (mask_) mask_->scaleToSize(size);
}

void Avatar::setFrameUrl(std::string_view link, Size size) {
    if (!GameUtils::validateURL(link)) return setFrame(link, size);
    DownloadManager::getInstance().downloadImage(picture_.get(), link, {}, size);
    if (mask_) mask_->scaleToSize(size);
}

}  // namespace tresk
