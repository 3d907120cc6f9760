/*
 * Draws one seat and animates its changes. initLayout() must run first, since the other methods
 * use the nodes it looks up; fill() then binds a seat record and shows its values without
 * animation. Later updateMoney() and updateLevel() read that record again and let a named timer
 * move the display towards it. Thinking dots and sideways moves run as tagged actions on the node
 * itself, so each can be stopped without disturbing the other, while reset() stops them all.
 */
#include "table_scene/user_slot_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "client/avatar.h"
#include "client/layout_helpers.h"
#include "core/money.h"
#include "core/numbers.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "table_view/slot_manager.h"

namespace tresk {
namespace {

enum ActionTag { kThinkingTag = 100, kMoveTag = 101 };

/// The seat on the right has a mirrored layout.
constexpr int kRightPosition = 3;

constexpr const char* kMoneyTimer = "changeMoney";
// Both the number of steps and the steps per second, so a count takes about one second whatever
// the amount.
constexpr int kMoneySteps = 30;
constexpr const char* kLevelTimer = "changeLevelExp";
constexpr int kFullBar = 1000;
// At 60 steps a second, an empty bar of 1000 units takes 143 steps to fill, about 2.4 seconds.
constexpr int kBarStep = 7;
constexpr float kBarStepSeconds = 1.f / 60;
constexpr float kBumpScale = 1.1f;

constexpr int kDotCount = 3;
constexpr float kDotSeconds = 0.3f;
constexpr float kFlashSeconds = 0.07f;
constexpr float kResultSeconds = 7;

struct ResultColors {
    Color panel;
    Color text;
};
constexpr ResultColors kGainColors{{255, 180, 50}, {66, 41, 0}};
constexpr ResultColors kNoGainColors{{67, 67, 67}, {242, 242, 242}};

}  // namespace

void UserSlotNode::initLayout(int position) {
    const char* file = position == kMainPosition ? "ui/Common/MainUserInfoLayout.csb" : "ui/Common/UserInfoLayout.csb";
    root_ = addLayoutRoot(*this, file, position == kRightPosition ? "Root1" : "Root");
    avatarBox_ = root_->find("LayoutAvatar");
    textMoney_ = root_->find<Text>("TextMoney");
    dotsBox_ = root_->find("LayoutDot");
    // These three are looked up as optional because not every layout has them; code that uses them
    // checks for null.
    panelResult_ = root_->findOptional("PanelResult");
    textLevel_ = root_->findOptional<Text>("TextLevel");
    levelBar_ = root_->findOptional<Slider>("LevelSlider");
    if (levelBar_) levelBar_->setMaxPercent(kFullBar);

    // Depth -2 leaves room for the flash, which flashAvatar() puts at -1, just over the avatar.
    avatar_ = avatarBox_->addChild(create<Avatar>(), -2);
    avatar_->setPosition(avatarBox_->getContentSize().center());
    setCascadeOpacity(true);
    reset();
}

void UserSlotNode::fill(SlotInfo& seat) {
    // Stops the timers of the previous record before the new one is shown, or they would go on
    // writing old values.
    reset();
    slotInfo_ = &seat;
    seat.setNeedUpdate(true);
    root_->find<Text>("TextUsername")->setText(seat.getUserName());
    avatar_->setFrameUrl(seat.getAvatarLink(), avatarBox_->getContentSize());
    setMoney(seat.getMoney());
    setProgress(Progress::of(seat));
    setVisible(true);
}

void UserSlotNode::reset() {
    unschedule(kMoneyTimer);
    unschedule(kLevelTimer);
    stopAllActions();
    setVisible(false);
    setRank1(false);
    // Also ends the thinking dots, since setDone() begins with setPlaying(false).
    setDone(false);
    hideResult();
}

void UserSlotNode::updateMoney() {
    if (!slotInfo_ || !slotInfo_->needUpdate()) return;
    constexpr float kBumpSeconds = 0.5f;
    countMoneyTo(slotInfo_->getMoney());
    textMoney_->stopAllActions();
    textMoney_->run(sequence(easeElasticOut(scaleTo(kBumpSeconds, kBumpScale)), scaleTo(kBumpSeconds, 1)));
}

// Ends any running count and records the amount as the resting value. countMoneyTo() finishes
// through here, so its timer stops itself.
void UserSlotNode::setMoney(double money) {
    unschedule(kMoneyTimer);
    shownMoney_ = money;
    showMoney(money);
}

void UserSlotNode::showMoney(double money) {
    textMoney_->setText(GameUtils::MoneyFormat(money, "$"));
}

// Interpolates from shownMoney_, which stays fixed until the count ends. From 100 to 400, step 0
// shows 100, step 15 shows 250, and the call that finds step at 30 settles on exactly 400.
void UserSlotNode::countMoneyTo(double target) {
    if (target == shownMoney_) return setMoney(target);
    schedule(kMoneyTimer, {.interval = 1.f / kMoneySteps}, [this, target, step = 0](float) mutable {
        if (step == kMoneySteps) return setMoney(target);
        showMoney(shownMoney_ + (target - shownMoney_) * step++ / kMoneySteps);
    });
}

UserSlotNode::Progress UserSlotNode::Progress::of(const SlotInfo& seat) {
    // Scales earned experience to the bar: 30 of 120 gives 250 of 1000. The lower limit of 1
    // avoids a division by zero, and the cast keeps the fraction.
    return {seat.getLevel(),
            static_cast<double>(seat.getLevelCurrentExp()) * kFullBar / std::max(seat.getLevelTotalExp(), 1)};
}

void UserSlotNode::updateLevel() {
    if (!slotInfo_ || !levelBar_) return;
    // The target is captured here, so a later change of the record shows only after another call.
    schedule(kLevelTimer, {.interval = kBarStepSeconds},
             [this, target = Progress::of(*slotInfo_)](float) { stepProgressTowards(target); });
}

void UserSlotNode::setProgress(Progress progress) {
    progress_ = progress;
    if (levelBar_) levelBar_->setPercent(saturate(progress.bar));
    if (textLevel_) textLevel_->setText(fmt::format("Lv. {}", progress.level));
}

// Advances the bar by one tick, passing through each level on the way. From level 2 at 990 to
// level 3 at 10, the bar goes to 997 and 1004, then the level rises and the bar restarts at 0 and
// moves to 7; the next step would pass 10, so it lands on the target. A target behind the present
// progress is taken at once.
void UserSlotNode::stepProgressTowards(Progress target) {
    if (progress_.level < target.level && progress_.bar >= kFullBar) {
        setProgress({progress_.level + 1, 0});
        if (textLevel_) {
            constexpr float kBumpSeconds = 0.2f;
            textLevel_->stopAllActions();
            textLevel_->run(sequence(scaleTo(kBumpSeconds, kBumpScale), scaleTo(kBumpSeconds, 1)));
        }
    }
    if (progress_.level > target.level || (progress_.level == target.level && progress_.bar + kBarStep > target.bar)) {
        unschedule(kLevelTimer);
        setProgress(target);
    } else {
        setProgress({progress_.level, progress_.bar + kBarStep});
    }
}

void UserSlotNode::setPlaying(bool playing) {
    // Stopped by tag, so that a move started by stepAside() carries on.
    stopAction(kThinkingTag);
    showDots(0);
    if (!playing) return;

    dotsBox_->setVisible(true);
    dotsBox_->find("ImageDone")->setVisible(false);
    dotsBox_->find("Bubble")->setVisible(true);
    std::vector<Action> cycle;
    // Each count appears after its own delay, so a full round of one, two, three and no dots takes
    // 1.2 seconds.
    for (const int count : {1, 2, 3, 0}) {
        cycle.push_back(sequence(delay(kDotSeconds), call([this, count] { showDots(count); })));
    }
    run(repeatForever(sequence(std::move(cycle))), kThinkingTag);
}

void UserSlotNode::showDots(int count) {
    for (int dot = 1; dot <= kDotCount; ++dot) dotsBox_->find(fmt::format("ImageDot{}", dot))->setVisible(dot <= count);
}

void UserSlotNode::setDone(bool done) {
    // Stops the dots first; otherwise their cycle would keep running under the done mark.
    setPlaying(false);
    dotsBox_->setVisible(done);
    if (!done) return;

    dotsBox_->find("Bubble")->setVisible(false);
    constexpr float kMarkStartScale = 0.3f;
    constexpr float kMarkSeconds = 0.1f;
    Node* mark = dotsBox_->find("ImageDone");
    mark->setVisible(true);
    mark->setScale(kMarkStartScale);
    mark->run(easeBackOut(scaleTo(kMarkSeconds, 1)));
    flashAvatar();
}

void UserSlotNode::flashAvatar() {
    constexpr float kFlashDelay = 0.1f;
    ImageView* flash = avatarBox_->addChild(create<ImageView>("ui/ImagesCommon/white_circle.png"), -1);
    flash->setName("blink");
    flash->setContentSize(avatarBox_->getContentSize());
    flash->setPosition(avatar_->getPosition());
    flash->setVisible(false);
    // Stays hidden for 0.1 seconds, shows for 0.07 and then removes itself, so flashes do not pile
    // up in the box.
    flash->run(sequence(delay(kFlashDelay), show(), delay(kFlashSeconds), removeSelf()));
}

void UserSlotNode::showResult(int units, double money) {
    if (!panelResult_) return;
    // Zero money takes the colours of no gain, although its sign below is a plus.
    const ResultColors& colors = money > 0 ? kGainColors : kNoGainColors;
    Text* label = panelResult_->find<Text>("TextResult");
    // The sign is written separately because the amount is formatted from its absolute value.
    label->setText(fmt::format("{:+} / {}{}", units, money >= 0 ? '+' : '-',
                               GameUtils::MoneyFormatShortCut(std::abs(money), "$")));
    label->setColor(colors.text);
    panelResult_->find("background")->setColor(colors.panel);
    panelResult_->setVisible(true);
    // Cancels the hide of an earlier result, which would otherwise cut this one short.
    panelResult_->stopAllActions();
    panelResult_->run(sequence(delay(kResultSeconds), hide()));
}

void UserSlotNode::hideResult() {
    if (!panelResult_) return;
    panelResult_->stopAllActions();
    panelResult_->setVisible(false);
}

void UserSlotNode::setRank1(bool on) {
    root_->find("Rank1")->setVisible(on);
}

void UserSlotNode::stepAside(Vec2 offset) {
    constexpr float kAsideSeconds = 0.2f;
    stopAction(kMoveTag);
    // Aims from home_, not from the present position, so repeated calls do not add up.
    run(moveTo(kAsideSeconds, home_ + offset), kMoveTag);
}

void UserSlotNode::backToOriginalPosition() {
    constexpr float kBackSeconds = 0.1f;
    stopAction(kMoveTag);
    run(moveTo(kBackSeconds, home_), kMoveTag);
}

Vec2 UserSlotNode::getPositionTextMoneyOnScreen() const {
    return textMoney_->getWorldPosition();
}

}  // namespace tresk
