#include "client/widgets/ladder_button.h"

#include <fmt/format.h>

#include "client/layout_helpers.h"
#include "client/widgets/feedback.h"
#include "core/message_sender.h"
#include "core/text_manager.h"
#include "core/time.h"
#include "engine/ui/text.h"

namespace tresk {
namespace {

constexpr float kSquashSeconds = 0.4f;

/// `scale` is the box's own, at rest.
void setPulsing(Node& button, Vec2 scale, bool pulsing) {
    Node* box = button.find("ImageBox");
    box->stopAllActions();
    box->setScale(scale.x, scale.y);
    if (pulsing) box->run(wobble(kSquashSeconds, scale));
    for (Node* glow : {button.find("ImageGlow0"), button.find("ImageGlow1")}) {
        glow->stopAllActions();
        glow->setVisible(pulsing);
        if (pulsing) glow->run(turnSlowly());
    }
}

}  // namespace

LadderButton::LadderButton(Node& root, std::string_view videoButtonName)
    : button_(root.find<Widget>("ButtonVideoBonusReward")), videoButton_(root.find(videoButtonName)) {
    const Node* box = button_->find("ImageBox");
    boxScale_ = {box->getScaleX(), box->getScaleY()};
    button_->setVisible(false);
    onButtonClick(button_, MessageSender::requestVideoRewardInfo, ClickSound::AfterAction);
    changeLanguage();
}

void LadderButton::onVideoRewardEnable(bool enabled, double availableAt) {
    button_->setVisible(enabled);
    videoButton_->setVisible(!enabled);
    setPulsing(*button_, boxScale_, false);
    if (!enabled || availableAt < 0) return;
    const auto now = [] { return static_cast<double>(GameUtils::getCurrentTime()); };
    const auto isDue = [availableAt, now] { return now() >= availableAt; };
    if (isDue()) return setPulsing(*button_, boxScale_, true);

    // Frames stop while the game is in the background and the wall clock does not, so the clock is watched. A wait
    // that an earlier state began runs on: each moment has a watch of its own.
    std::string key = fmt::format("stepDue{}", availableAt);
    button_->schedule(key, {}, [button = button_, scale = boxScale_, isDue, now, toldAt = now(), key](float) {
        // A clock set back since the state came would leave the box waiting out the lead that the clock had, so the
        // server is asked again; only once the box is on screen, as the table shows its rewards panel with the answer.
        if (now() < toldAt) {
            if (!button->isShown()) return;
            button->unschedule(key);
            return MessageSender::requestVideoRewardEnable();
        }
        if (!isDue()) return;
        button->unschedule(key);
        setPulsing(*button, scale, true);
    });
}

void LadderButton::changeLanguage() {
    button_->find<Text>("TextBMMesage")->setText(text(TextId::LadderButton));
}

}  // namespace tresk
