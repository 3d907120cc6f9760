#pragma once

#include <functional>

#include "bridge/prelude.h"
#include "engine/scene/layer.h"

namespace tresk {

/// The spinner that covers the screen, and keeps touches and the back key from it, while an ad is about to show.
/// There is one, moved to wherever it is needed.
class LoadingLayer : public Layer {
public:
    static LoadingLayer* createInstance();
    /// Null until it has been created.
    static LoadingLayer* getInstance();
    static void destroyInstance();

    bool init() override;

    void attach(Node* parent);
    /// Whether it gives up after ten seconds. On at first.
    void setAutoHide(bool autoHide) { autoHide_ = autoHide; }
    /// Seconds before the next show() takes effect.
    float getDelayTime() const { return delay_; }
    void setDelayTime(float seconds) { delay_ = seconds; }

    void show();
    /// Shows, runs the callback after `seconds`, and hides shortly after that.
    void showAdsLoading(float seconds, std::function<void()> callback);
    void hide();

    bool hitTest(Vec2) const override { return true; }
    void onKeyReleased(KeyEvent& event) override;

private:
    void appear();

    Node* spinner_ = nullptr;
    float delay_ = 0;
    bool autoHide_ = true;
};

}  // namespace tresk
