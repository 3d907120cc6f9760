/*
 * Keeps one spinner layer alive through s_instance, so it survives being taken off a parent and
 * can be attached again. show() reveals it at once or after delay_, and both ways end in appear(),
 * which starts the timed hide if that is on. The waits, the hides and the ad callback all run as
 * actions on the layer, so show() cancels them together.
 */
#include "client/loading_layer.h"

#include "client/board_id.h"
#include "client/layout_helpers.h"

namespace tresk {
namespace {

constexpr float kAutoHideSeconds = 10;
constexpr float kHalfTurnSeconds = 0.75f;
/// Covers the moment between asking for an ad and its appearing.
constexpr float kLingerSeconds = 0.5f;

RefPtr<LoadingLayer> s_instance;

}  // namespace

LoadingLayer* LoadingLayer::createInstance() {
    if (!s_instance) s_instance = create<LoadingLayer>();
    return s_instance.get();
}

LoadingLayer* LoadingLayer::getInstance() {
    return s_instance.get();
}

void LoadingLayer::destroyInstance() {
    if (s_instance) s_instance->hide();
    s_instance = nullptr;
}

bool LoadingLayer::init() {
    spinner_ = addLayoutRoot(*this, "ui/Common/LoadingLayer.csb")->find("sprite");
    setVisible(false);
    setTouchEnabled(true);
    setKeysEnabled(true);
    return true;
}

void LoadingLayer::attach(Node* parent) {
    parent->addChild(this, kPopupZOrder);
}

void LoadingLayer::show() {
    // Drops a hide left over from an earlier showing, which would cut this one short.
    stopAllActions();
    if (delay_ <= 0) return appear();
    run(sequence(delay(delay_), call([this] { appear(); })));
}

void LoadingLayer::showAdsLoading(float seconds, std::function<void()> callback) {
    // Has to come before the sequence is run, since show() stops every action on the layer.
    show();
    if (!callback) return;
    run(sequence(delay(seconds), call(std::move(callback)), delay(kLingerSeconds), call([this] { hide(); })));
}

void LoadingLayer::hide() {
    if (!getParent()) return;
    removeFromParent();
    setVisible(false);
}

void LoadingLayer::onKeyReleased(KeyEvent& event) {
    if (event.key == Key::Back) event.stopPropagation();
}

void LoadingLayer::appear() {
    // A delay serves one showing: after setDelayTime(2) the first show() waits two seconds and the
    // next does not wait.
    delay_ = 0;
    setVisible(true);
    if (autoHide_) run(sequence(delay(kAutoHideSeconds), call([this] { hide(); })));
    spinner_->stopAllActions();
    spinner_->run(repeatForever(rotateBy(kHalfTurnSeconds, 180)));
}

}  // namespace tresk
