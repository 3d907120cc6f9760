/*
 * Shows a picture for a special hand or for the outcome of a round, with a pulse, a sound and a
 * burst of particles. Both entry points look the picture up and pass it to present, which clears
 * the node before it adds anything. A banner removes itself after a while, whereas a special hand
 * stays until it is removed, cleared or replaced. The delayed steps run as actions on this node,
 * so clear cancels them too.
 */
#include "table_view/result_effects.h"

#include <fmt/core.h>

#include <map>

#include "client/sound_manager.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "table_view/result_look.h"

namespace tresk {
namespace {

const std::map<CardHand, std::string_view> kSpecialPictures{{CardHand::SixPairs, "6doi"},
                                                            {CardHand::ThreeStraight, "3sanh"},
                                                            {CardHand::ThreeFlush, "3thung"},
                                                            {CardHand::DragonStraight, "sanhrong"}};

const std::map<ResultType, std::string_view> kBannerPictures{
    {ResultType::WonAllRows, "thang3"}, {ResultType::LostAllRows, "thua3"}, {ResultType::Sweep, "thangtrang"}};

constexpr float kBannerSeconds = 2;

}  // namespace

/// The main seat's result is drawn larger than the others'; a special hand's name sits below the cards' middle.
void ResultEffects::showSpecialHand(CardHand special) {
    constexpr float kMainScale = 0.75f;
    constexpr float kOtherScale = 0.6f;
    constexpr float kMainY = -109;
    constexpr float kOtherY = -85;
    constexpr float kBurstDelay = 0.2f;
    const auto picture = kSpecialPictures.find(special);
    // A hand without a picture leaves whatever is on show untouched.
    if (picture == kSpecialPictures.end()) return;
    present(picture->second, main_ ? kMainScale : kOtherScale, main_ ? kMainY : kOtherY);
    playSound(SoundEvent::ResultBanner);
    // Has to be scheduled after present, whose call to clear stops all actions on this node.
    run(sequence(delay(kBurstDelay), call([this] { burst(); })));
}

void ResultEffects::showBanner(ResultType type) {
    constexpr float kMainScale = 1;
    constexpr float kOtherScale = 0.8f;
    const auto picture = kBannerPictures.find(type);
    if (picture == kBannerPictures.end()) return;
    present(picture->second, main_ ? kMainScale : kOtherScale, 0);
    // Losing all rows gets the banner alone, without sound or burst.
    if (type != ResultType::LostAllRows) {
        playSound(SoundEvent::ResultBanner);
        burst();
    }
    // The banner stands for 2 seconds and then takes 0.2 more to fade.
    run(sequence(delay(kBannerSeconds), call([this] { removeSpecialResultEffect(); })));
}

void ResultEffects::removeSpecialResultEffect() {
    constexpr float kFadeSeconds = 0.2f;
    run(sequence(fadeOut(kFadeSeconds), call([this] { clear(); })));
}

void ResultEffects::clear() {
    // Without this, a removal or burst still waiting from an earlier result would strike the next
    // one.
    stopAllActions();
    removeAllChildren();
    // A fade leaves the node transparent, and the next picture would not be seen.
    setOpacity(kOpaque);
}

/// A copy of the picture grows and fades as it first shows.
void ResultEffects::present(std::string_view picture, float scale, float y) {
    constexpr float kPulseSeconds = 0.5f;
    constexpr float kPulseGrowth = 1.3f;
    clear();
    setPositionY(y);
    const RefPtr<Sprite> sprite = create<Sprite>(fmt::format("ui/ImageGPTresk/{}.png", picture));
    sprite->setScale(scale);

    // Added before the picture itself, so the picture is drawn over it. At scale 0.75 the copy
    // grows to 0.75 * 1.3 = 0.975 in half a second and then removes itself.
    Sprite* pulse = addChild(clone(*sprite));
    pulse->run(sequence(spawn(scaleBy(kPulseSeconds, kPulseGrowth), fadeOut(kPulseSeconds)), removeSelf()));
    addChild(sprite)->setName(std::string(picture));
}

void ResultEffects::burst() {
    addChild(create<ParticleSystem>(ResultLook::kBigBurst), ResultLook::kBehind);
}

}  // namespace tresk
