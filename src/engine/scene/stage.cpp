/*
 * Keeps one running scene below a black curtain and an overlay, and changes scenes behind the
 * curtain. replaceScene() only stores the request; startSceneChange() carries it out. While
 * `leaving_` is set a fade is under way, and only the overlay gets input. Every change of
 * `current_` or `leaving_` must be followed by routeInput().
 */
#include "engine/scene/stage.h"

#include "engine/input/input_dispatcher.h"

namespace engine {
namespace {

constexpr int kCurtainZ = 1;
constexpr int kOverlayZ = 2;
constexpr Pins kFillParent{{.start = 0, .end = 0}, {.start = 0, .end = 0}};

}  // namespace

bool Stage::init() {
    curtain_ = addChild(create<LayerColor>(kBlack), kCurtainZ);
    curtain_->setOpacity(0);
    curtain_->setPins(kFillParent);
    overlay_ = addChild(create<Scene>(), kOverlayZ);
    overlay_->setPins(kFillParent);
    onEnter();
    routeInput();
    return true;
}

void Stage::runScene(const RefPtr<Scene>& scene) {
    finishSceneChange();
    if (current_) current_->removeFromParent();
    current_ = scene.get();
    addChild(scene, 0);
    routeInput();
}

void Stage::replaceScene(RefPtr<Scene> scene, float fadeSeconds) {
    next_ = std::move(scene);
    fadeSeconds_ = fadeSeconds;
}

void Stage::startSceneChange() {
    if (!next_) return;
    finishSceneChange();
    // The local reference keeps the scene alive until it is a child.
    const RefPtr<Scene> scene = std::exchange(next_, nullptr);
    if (!current_) return runScene(scene);

    leaving_ = std::exchange(current_, scene.get());
    routeInput();
    // Stays hidden while the old scene darkens. A fade of 0.6 seconds swaps the two after 0.3.
    scene->setVisible(false);
    addChild(scene, 0);
    const auto swapScenes = [this] {
        leaving_->setVisible(false);
        current_->setVisible(true);
    };
    curtain_->run(sequence(fadeIn(fadeSeconds_ / 2), call(swapScenes), fadeOut(fadeSeconds_ / 2),
                           call([this] { finishSceneChange(); })));
}

// Ends a fade at any point, either as its last step or early for another change. The new scene is
// shown here because an early end may come before the swap.
void Stage::finishSceneChange() {
    if (!leaving_) return;
    curtain_->stopAllActions();
    curtain_->setOpacity(0);
    current_->setVisible(true);
    std::exchange(leaving_, nullptr)->removeFromParent();
    routeInput();
}

void Stage::removeScenes() {
    runScene(nullptr);
    overlay_->removeAllChildren();
    next_ = nullptr;
}

void Stage::routeInput() {
    if (current_ && !leaving_) {
        input().setRoots({current_, overlay_});
    } else {
        input().setRoots({overlay_});
    }
}

}  // namespace engine
