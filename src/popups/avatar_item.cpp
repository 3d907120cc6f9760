/*
 * Shows one selectable picture and, after a short press animation, reports the tap to the callback
 * given to initValue().
 */
#include "popups/avatar_item.h"

#include "client/avatar.h"
#include "client/sound_manager.h"
#include "engine/ui/check_box.h"

namespace tresk {
namespace {

constexpr float kDip = 0.1f;
constexpr float kDipSeconds = 0.1f;

}  // namespace

void AvatarItem::initValue(Callback onPicked) {
    onPicked_ = std::move(onPicked);
    cell_->onTouch([this](TouchPhase phase) { onClick(phase); });
}

void AvatarItem::setAvatar(std::string path) {
    path_ = std::move(path);
    Avatar::showIn(*cell_->find("LayoutAvatar"), path_)->setMask(false);
}

void AvatarItem::setChecked(bool checked) {
    auto* mark = cell_->find<CheckBox>("CheckBox");
    mark->setSelected(checked);
    mark->setVisible(checked);
}

// Each phase stops the running animation, and the callback sits at its end, so a new touch before
// then drops the earlier pick. Both scales derive from restScale_, not the current scale, so
// interrupted presses add up to no drift: a cell at 0.8 dips to 0.7 and returns to 0.8.
void AvatarItem::onClick(TouchPhase phase) {
    const Action springBack = easeExponentialOut(scaleTo(kDipSeconds, restScale_));
    cell_->stopAllActions();
    if (phase == TouchPhase::Cancelled) cell_->run(springBack);
    if (phase != TouchPhase::Ended) return;
    cell_->run(sequence(scaleTo(kDipSeconds, restScale_ - kDip), springBack, call([this] {
                            playSound(SoundEvent::ButtonClick);
                            if (onPicked_) onPicked_(*this);
                        })));
}

}  // namespace tresk
