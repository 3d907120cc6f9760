/*
 * Shows a message and a claim button captioned with the amount of gold, and ignores back and
 * outside touches, so the player leaves by the button, which runs the caller's callback and then
 * closes the popup.
 */
#include "popups/reward_popup.h"

#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "client/sound_manager.h"
#include "client/widgets/feedback.h"
#include "core/money.h"
#include "engine/ui/text.h"

namespace tresk {

void RewardPopup::show(Node& parent, std::string message, double gold, std::function<void()> onClaim) {
    const RefPtr<RewardPopup> popup = BoardManager::createRewardPopup();
    popup->attach(&parent);
    popup->setContent(std::move(message));
    popup->setRewardContent(GameUtils::MoneyFormat(gold, "+"));
    popup->setClaimRewardCallback(std::move(onClaim));
}

bool RewardPopup::init() {
    if (!loadContent("ui/Common/RewardPopup.csb")) return false;
    setCloseOnBack(false);
    setCloseOnTouchOutside(false);
    claimButton_ = find<Button>("ButtonGetGold");
    onButtonClick(claimButton_, [this] { onGetRewardButtonClick(); });
    find("ImageRays")->run(turnSlowly());
    playSound(SoundEvent::RewardPopup);
    return true;
}

void RewardPopup::setContent(std::string message) {
    find<Text>("TextContent")->setText(std::move(message));
}

// Needs claimButton_, so init() must have run first.
void RewardPopup::setRewardContent(std::string reward) {
    setCaption(*claimButton_, std::move(reward));
    claimButton_->setEnabled(true);
}

// The callback runs before the popup is closed, and may be empty. Disabling the button keeps a
// further press from running it again.
void RewardPopup::onGetRewardButtonClick() {
    playSound(SoundEvent::Reward);
    if (onClaim_) onClaim_();
    claimButton_->setEnabled(false);
    close();
}

}  // namespace tresk
