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

void ResultEffects::showSpecialHand(CardHand special) {
    const auto picture = kSpecialPictures.find(special);
    if (picture == kSpecialPictures.end()) return;
    present(picture->second, main_ ? 0.75f : 0.6f, main_ ? -109 : -85);
    playSound(SoundEvent::ResultBanner);
    run(sequence(delay(0.2f), call([this] { burst(); })));
}

void ResultEffects::showBanner(ResultType type) {
    const auto picture = kBannerPictures.find(type);
    if (picture == kBannerPictures.end()) return;
    present(picture->second, main_ ? 1 : 0.8f, 0);
    if (type != ResultType::LostAllRows) {
        playSound(SoundEvent::ResultBanner);
        burst();
    }
    run(sequence(delay(kBannerSeconds), call([this] { removeSpecialResultEffect(); })));
}

void ResultEffects::removeSpecialResultEffect() {
    run(sequence(fadeOut(0.2f), call([this] { clear(); })));
}

void ResultEffects::clear() {
    stopAllActions();
    removeAllChildren();
    setOpacity(kOpaque);
}

void ResultEffects::present(std::string_view picture, float scale, float y) {
    clear();
    setPositionY(y);
    const RefPtr<Sprite> sprite = create<Sprite>(fmt::format("ui/ImageGPTresk/{}.png", picture));
    sprite->setScale(scale);

    Sprite* pulse = addChild(clone(*sprite));
    pulse->run(sequence(spawn(scaleBy(0.5f, 1.3f), fadeOut(0.5f)), removeSelf()));
    addChild(sprite)->setName(std::string(picture));
}

void ResultEffects::burst() {
    addChild(create<ParticleSystem>(ResultLook::kBigBurst), ResultLook::kBehind);
}

}  // namespace tresk
