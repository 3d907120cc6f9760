/*
 * Shows the server's offers to a player without gold and sends the request for the free gift.
 * show() checks the reply, finds the popup already in the scene or adds one, and passes the offers
 * one by one to fillRow(), which sets the gift's or the video's button by the offer's type. The
 * ladder's button is a member built in init() once the layout is loaded, and the language and
 * ladder calls rely on it being there.
 */
#include "popups/get_money_to_play_popup.h"

#include "client/ad_offers.h"
#include "client/board_manager.h"
#include "client/layout_helpers.h"
#include "core/message_sender.h"
#include "core/money.h"
#include "core/protocol.h"
#include "core/text_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace tresk {

using namespace JsonHelper;

namespace {

void onViewAdsButtonClick() {
    offerVideoForGold(VideoOffer::OutOfGoldPopup);
}

}  // namespace

void GetMoneyToPlayPopup::show(Node& scene, const JsonValue& reply, int zOrder) {
    // A reply with any other result neither opens a popup nor changes one that is open.
    if (readResult(reply) != Result::Done) return;
    // An open popup is refilled in place. An offer type that is absent from the new reply leaves
    // its button as it was.
    GetMoneyToPlayPopup* popup = findIn(scene);
    if (!popup) popup = scene.addChild(BoardManager::createGetMoneyToPlayPopupBoard(), zOrder);
    for (const JsonValue& offer : getArray(reply, "savior_list")) popup->fillRow(offer);
}

GetMoneyToPlayPopup* GetMoneyToPlayPopup::findIn(const Node& scene) {
    // The search goes by the board's tag, so the popup must carry that tag to be found; the cast
    // gives null both when no child has it and when the child is of another class.
    return dynamic_cast<GetMoneyToPlayPopup*>(scene.getChildByTag(static_cast<int>(BoardID::GetMoneyToPlayPopup)));
}

bool GetMoneyToPlayPopup::init() {
    if (!loadContent("ui/Common/GetMoneyPopup.csb")) return false;
    // Neither the back key nor a touch outside may close the popup, which leaves the two buttons
    // that request the gift.
    setCloseOnBack(false);
    setCloseOnTouchOutside(false);
    onButtonClick(find<Button>("ButtonGetGold"), [this] { onGetGoldButtonClick(); });
    onButtonClick(find<Button>("ButtonClose"), [this] { onGetGoldButtonClick(); });
    onButtonClick(find<Button>("ButtonViewAds"), onViewAdsButtonClick, ClickSound::AfterAction);
    // Needs the loaded layout, and must come before changeLanguage(), which uses the ladder's
    // button without checking that it exists.
    ladderButton_.emplace(*root_, "ButtonViewAds");
    changeLanguage(TextManager::getInstance().getLanguageType());
    return true;
}

void GetMoneyToPlayPopup::changeLanguage(Language) {
    root_->find<Text>("TextContent")->setText(text(TextId::OutOfGold));
    root_->find<Text>("TextGoldHint")->setText(text(TextId::ClaimNow));
    root_->find<Text>("TextVideoHint")->setText(text(TextId::WatchVideo));
    ladderButton_->changeLanguage();
}

void GetMoneyToPlayPopup::setEnableFreeGold(bool enabled) {
    find<Button>("ButtonGetGold")->setEnabled(enabled);
}

void GetMoneyToPlayPopup::setTextOfGetGold(const std::string& amount) {
    // Both buttons contain a label of the same name, so the label is looked up inside its button
    // and not from the popup's root.
    for (const char* button : {"ButtonGetGold", "ButtonClose"}) find(button)->find<Text>("LabelGold")->setText(amount);
}

void GetMoneyToPlayPopup::setEnableViewAds(bool enabled) {
    auto* button = find<Button>("ButtonViewAds");
    button->setEnabled(enabled);
    // The tint is set both ways, because a later offer can enable the button again.
    button->setColor(enabled ? kWhite : kGreyedOutTint);
}

void GetMoneyToPlayPopup::setTextOfViewAds(std::string amount) {
    find<Text>("LabelViewAds")->setText(std::move(amount));
}

void GetMoneyToPlayPopup::offerVideo(bool enabled, double gold) {
    setEnableViewAds(enabled);
    setTextOfViewAds(GameUtils::MoneyFormat(gold, "+"));
}

void GetMoneyToPlayPopup::onVideoRewardEnable(bool enabled, double availableAt) {
    ladderButton_->onVideoRewardEnable(enabled, availableAt);
}

void GetMoneyToPlayPopup::fillRow(const JsonValue& offer) {
    // An offer without a status counts as unavailable, so its button shows the amount but is
    // disabled.
    const bool available = readCode(offer, "savior_status", SaviorStatus::Unavailable) == SaviorStatus::Available;
    const double gold = getDouble(offer, "free_money", 0);
    // An offer without a type is taken for the free gift.
    switch (readCode(offer, "savior_type", SaviorType::FreeGold)) {
        case SaviorType::FreeGold:
            setEnableFreeGold(available);
            setTextOfGetGold(GameUtils::MoneyFormat(gold, "+"));
            break;
        case SaviorType::Video:
            // Also behind the ladder's button, which gives way to it should the ladder be switched off.
            offerVideo(available, gold);
            if (getBool(offer, "video_reward_enable", false)) {
                onVideoRewardEnable(true, getDouble(offer, "video_reward_available_at", 0));
            }
            break;
    }
}

void GetMoneyToPlayPopup::onGetGoldButtonClick() {
    // The server pays every request, and the buttons can still be hit while the popup fades.
    if (getState() != State::Open) return;
    MessageSender::requestGoldBonus();
    close();
}

}  // namespace tresk
