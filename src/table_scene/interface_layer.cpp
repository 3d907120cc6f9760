/*
 * Builds the display around the cards from one layout file and keeps its room texts, lucky-match
 * panel and jackpot panel in step with the match. initLayout must run first, since the other
 * methods look up nodes under root_ or use the panels it creates. Setters store their value before
 * they show it, so changeLanguage can write the same texts again from the members.
 */
#include "table_scene/interface_layer.h"

#include "client/notify_popup.h"
#include "client/screen_fit.h"
#include "client/sound_manager.h"
#include "client/user_data.h"
#include "core/globals.h"
#include "core/money.h"
#include "core/run_state.h"
#include "core/text_manager.h"
#include "engine/ui/text.h"
#include "table_scene/tresk_scene.h"

namespace tresk {
namespace {

constexpr const char* kLayoutFile = "ui/GameplayScene/GPInterfaceLayer.csb";
constexpr const char* kStartRoundTemplate = "LayoutStartRound";
constexpr const char* kCrownTemplate = "LayoutWinConsecutive";

constexpr int kTablePictureCount = 9;
constexpr float kTableScale = 1.2f;
constexpr float kBonusSlideSeconds = 0.7f;
constexpr Size kBonusNoticeSize{650, 350};

// The pictures are numbered from 1 to kTablePictureCount, not from 0.
std::string tablePicture(int number) {
    return fmt::format("background/table/table_{}.png", number);
}

/// At a jackpot table the room's two lines become one, which clears the top seat.
void moveAsideForJackpot(Node& roomInfo) {
    constexpr float kLeftMargin = 240;
    constexpr float kTopMargin = 2;
    constexpr float kSidePadding = 12;
    constexpr float kLinePadding = 4;
    constexpr Size kOneLineSize{350, 34};
    roomInfo.setContentSize(kOneLineSize);
    roomInfo.setPins({.x = {.start = kLeftMargin}, .y = {.end = kTopMargin}});
    roomInfo.find("TextRoom")->setPins({.x = {.start = kSidePadding}, .y = {.end = kLinePadding}});
    roomInfo.find("ImageJackpot")->setVisible(true);
}

}  // namespace

GameSpeed GPInterfaceLayer::_speedType =
    RunState::keptFrom("GPInterfaceLayer::_speedType", _speedType, GameSpeed::Normal, RunState::Scope::Game);

void GPInterfaceLayer::initLayout(Size size) {
    root_ = addLayoutRoot(*this, kLayoutFile);
    Node* content = root_->find("LayoutContent");
    insetForSafeArea(*content);
    fitToScreenRatio(*content, size);
    checkAndEnableEventDecorLayer(*root_, kLayoutFile);
    // The two templates are kept under these names, and the getters at the end look them up by the
    // same constants.
    for (const char* name : {kStartRoundTemplate, kCrownTemplate})
        GameUtils::setLayoutTemplate(templates_, name, root_);

    auto* bonus = root_->find<Widget>("LayoutBonus");
    // The home is read after the content has been inset and fitted, because each later slide is
    // measured from it.
    bonusHome_ = bonus->getPosition();
    onButtonClick(bonus, [this] { explainBonus(); });

    auto* jackpot = root_->find<Widget>("LayoutJackpot");
    // The panel wraps a node of the loaded layout, so it can be made only now and is held as an
    // optional until then.
    jackpot_.emplace(*jackpot);
    onButtonClick(jackpot, [this] { scene_.openRoundPopup(); });
    if (scene_.isJackpot()) moveAsideForJackpot(*root_->find("RoomInfoLayout"));

    initSeats();
    initButtons();
    // This comes last because it uses jackpot_, hourlyBonus_ and ladderButton_, which must all
    // hold a value by then.
    changeLanguage();
}

void GPInterfaceLayer::initTable(TableType table) {
    const int wanted = static_cast<int>(table);
    // A table number outside 1 to 9 falls back to picture 1, so 12 shows table_1.png.
    const int shown = wanted >= 1 && wanted <= kTablePictureCount ? wanted : 1;
    // Each picture takes 12 MB, so only the one in use stays cached.
    for (int number = 1; number <= kTablePictureCount; ++number) {
        if (number != shown) textures().remove(tablePicture(number));
    }

    // Every table shares this layout and differs only in its picture. The layout has a NodeTable
    // of its own, inside the node of that name in the main layout.
    Node* layout = addLayoutRoot(*root_->find("NodeTable"), "ui/GameplayScene/TableLayout/TableLayout1.csb");
    layout->setScale(kTableScale);
    layout->find("NodeTable")->addChild(create<ImageView>(tablePicture(shown)));
}

void GPInterfaceLayer::setRoomName(std::string name) {
    roomName_ = std::move(name);
    showRoomTexts();
}

void GPInterfaceLayer::setBetMoney(double bet) {
    bet_ = bet;
    showRoomTexts();
}

// Both lines are written whichever value changed. Before the setters have run they show an empty
// name and a bet of 0.
void GPInterfaceLayer::showRoomTexts() {
    root_->find<Text>("TextRoom")->setText(text(TextId::Room) + " : " + roomName_);
    root_->find<Text>("TextBet")->setText(text(TextId::Bet) + " : " + GameUtils::MoneyFormat(bet_, "$"));
}

void GPInterfaceLayer::changeLanguage() {
    showRoomTexts();
    root_->find<Text>("TextBonusTitle")->setText(text(TextId::LuckyMatch));
    root_->find<Text>("LabelSpeed")->setText(text(TextId::Speed));
    root_->find<Text>("TextVideoHint")->setText(text(TextId::WatchVideo));
    setCaption(*root_->find("ButtonContinue"), text(TextId::NextMatch));
    setCaption(*root_->find("ButtonChooseBet"), text(TextId::ChangeBet));
    // The speed is set to the value it already has, so the player's choice outlives a change of
    // language.
    setGameSpeed(_speedType);
    jackpot_->changeLanguage();
    hourlyBonus_->changeLanguage();
    ladderButton_->changeLanguage();
}

void GPInterfaceLayer::setBonusRate(float rate) {
    bonusRate_ = rate;
    showLayoutBonus(rate != 1);
    // The text has no decimals, so a rate of 3 reads " x3". At rate 1 it is left alone, and the
    // panel slides out still showing the old rate.
    if (rate != 1) root_->find<Text>("TextBonus")->setText(fmt::format(" x{:.0f}", rate));
}

void GPInterfaceLayer::showLayoutBonus(bool show) {
    // Going from rate 2 to rate 3 changes only the text, without a second slide or sound.
    if (bonusShown_ == show) return;
    bonusShown_ = show;

    // The hidden place lies to the left of home, farther out when the safe area is on: a home x of
    // 100 gives -100 with it and -50 without.
    const Vec2 away = bonusHome_ - Vec2{s_enableSafeArea ? 200.f : 150.f, 0};
    const Action slide = easeExponentialOut(moveTo(kBonusSlideSeconds, show ? bonusHome_ : away));
    Node* panel = root_->find("LayoutBonus");
    // A slide out that is still running ends in hide(), which would make a panel that has just
    // been brought back vanish again.
    panel->stopAllActions();
    if (!show) return panel->run(sequence(slide, hide()));
    panel->setVisible(true);
    // Coming in starts from the hidden place each time, whereas going out starts from wherever the
    // panel is.
    panel->setPosition(away);
    panel->run(slide);
    playSound(SoundEvent::LuckyMatch);
}

void GPInterfaceLayer::explainBonus() {
    const std::string message =
        text(TextId::LuckyExplain, GameUtils::getBonusRateText(bonusRate_), UserData::getInstance().getLuckyValue());
    NotifyPopup::showOn(scene_, message)->setSize(kBonusNoticeSize.width, kBonusNoticeSize.height);
}

Vec2 GPInterfaceLayer::getPositionTextBonus() const {
    return root_->find("TextBonus")->getWorldPosition();
}

void GPInterfaceLayer::showHudLayout(bool show) {
    root_->find("LayoutHud")->setVisible(show);
}

void GPInterfaceLayer::hideLayerForQuit() {
    // Only direct children are switched. The one named "background" is shown even if it was hidden
    // before.
    for (const RefPtr<Node>& child : root_->getChildren()) {
        child->stopAllActions();
        child->setVisible(child->getName() == "background");
    }
}

void GPInterfaceLayer::setRoundJackpot(double money, int round) {
    // The first amount is asked of the scene at this moment, so the scene's jackpot money must be
    // up to date before the call.
    jackpot_->setPot(scene_.getJackpotMoney(), money);
    jackpot_->setRound(round);
}

void GPInterfaceLayer::showEffectJackpotEndRound() {
    jackpot_->presentAt(getContentSize().center() + Vec2{0, 12});
}

// The result is the template that initLayout stored, not a fresh copy made here.
Node* GPInterfaceLayer::getLayoutStartRound() const {
    return GameUtils::getLayoutTemplate(templates_, kStartRoundTemplate);
}

Node* GPInterfaceLayer::getLayoutWinConsecutiveTemplate() const {
    return GameUtils::getLayoutTemplate(templates_, kCrownTemplate);
}

}  // namespace tresk
