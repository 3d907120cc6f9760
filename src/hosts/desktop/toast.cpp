/*
 * Stacks short notices at the foot of the overlay. Each new one is added first, and then the whole
 * stack is walked from newest to oldest to place the notices and drop repeats and surplus. No list
 * is kept: notices are found among the overlay's children by name, and each removes itself when
 * its time is up.
 */
#include "hosts/desktop/toast.h"

#include <algorithm>
#include <ranges>

#include "engine/director.h"
#include "engine/scene/layer.h"
#include "hosts/desktop/look.h"

namespace tresk {
namespace {

constexpr const char* kName = "Toast";
constexpr const char* kTextName = "ToastText";
/// Above the stand-ins.
constexpr int kZOrder = 1;
constexpr std::size_t kMostShown = 3;

constexpr float kFontSize = 22;
constexpr float kWidestText = 720;
constexpr float kTallestText = 160;
constexpr Size kPadding{28, 14};
constexpr float kRim = 2;
constexpr float kFirstBottom = 36;
constexpr float kGap = 10;

constexpr float kFadeSeconds = 0.2f;
constexpr float kLeastSeconds = 2;
constexpr float kMostSeconds = 12;
constexpr float kSecondsPerByte = 0.03f;

void addToast(Node& overlay, const std::string& text) {
    // Two of the four paddings go inside the notice and two stay free beside it. An overlay 600
    // wide leaves 488 for text, so the notice is at most 544 wide with 28 on either side.
    const Size room{std::min(kWidestText, overlay.getContentSize().width - 4 * kPadding.width), kTallestText};
    Node* toast = look::addPlate(overlay, {overlay.getContentSize().width / 2, 0}, {}, look::kGold);
    Text* label = look::addLabel(*toast, {}, room, text, kFontSize, look::kCream);
    label->setName(kTextName);

    // The text has to be laid out before this, since its real size decides that of the notice.
    const Size words = label->getTextSize();
    const Size size{words.width + 2 * kPadding.width, words.height + 2 * kPadding.height};
    toast->setName(kName);
    toast->setLocalZOrder(kZOrder);
    // The anchor is the middle of the lower edge, so showToast can place a notice by its bottom.
    toast->setAnchorPoint({0.5f, 0});
    toast->setContentSize(size);
    look::addPlate(*toast, size.center(), {size.width - 2 * kRim, size.height - 2 * kRim}, look::kNight);
    label->setPosition(size.center());
    // The dark plate was added after the label and would cover it at the same order.
    label->setLocalZOrder(1);

    // Text of 100 bytes stays for 2 + 3 = 5 seconds, and from 334 bytes on the limit of 12 holds.
    // Accented letters take several bytes and so add more time.
    const float seconds = std::min(kLeastSeconds + kSecondsPerByte * static_cast<float>(text.size()), kMostSeconds);
    toast->setOpacity(0);
    toast->run(sequence(fadeIn(kFadeSeconds), delay(seconds), fadeOut(kFadeSeconds), removeSelf()));
}

}  // namespace

void showToast(const std::string& text) {
    if (text.empty()) return;
    Node& overlay = director().getOverlay();
    addToast(overlay, text);

    std::size_t shown = 0;
    float bottom = kFirstBottom;
    const auto children = overlay.getChildren();
    for (const RefPtr<Node>& toast : children | std::views::reverse) {
        if (toast->getName() != kName) continue;
        // The newest is met first, while nothing is counted, so it is not compared with its own
        // text. Older notices go if they repeat it or if three are already placed.
        if (shown == kMostShown || (shown > 0 && toast->find<Text>(kTextName)->getText() == text)) {
            toast->removeFromParent();
            continue;
        }
        toast->setPositionY(bottom);
        // Only notices that stay raise the next one, so removals leave no gap. After one 54 high
        // at 36, the next stands at 100.
        bottom += toast->getContentSize().height + kGap;
        ++shown;
    }
}

}  // namespace tresk
