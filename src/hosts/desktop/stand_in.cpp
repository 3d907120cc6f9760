/*
 * Builds a demo sheet on the director's overlay and reports how it ended. Opening it makes the
 * card and the body, to which the message, buttons and progress bar are then added. The buttons,
 * the back key and the full bar all lead to finish, which takes the sheet down and passes the
 * result to the outcome.
 */
#include "hosts/desktop/stand_in.h"

#include "engine/director.h"
#include "engine/scene/layer.h"
#include "engine/ui/button.h"
#include "hosts/desktop/look.h"

namespace tresk {
namespace {

constexpr Color kVeil{0x05, 0x0b, 0x14, 0xd8};
constexpr Size kCardSize{640, 460};
constexpr Size kButtonSize{220, 60};
constexpr Size kBarSize{480, 12};
constexpr float kMiddle = kCardSize.width / 2;
constexpr float kRim = 3;

}  // namespace

// The overlay holds the sheet, so the reference is meant for filling it in, not for keeping after
// it has finished.
StandIn& StandIn::open(std::string name, std::string title, Outcome outcome) {
    StandIn& sheet = *director().getOverlay().addChild(create<StandIn>());
    sheet.setName(std::move(name));
    sheet.outcome_ = std::move(outcome);
    sheet.build(std::move(title));
    return sheet;
}

void StandIn::build(std::string title) {
    const Size screen = director().getWinSize();
    setContentSize(screen);
    setPosition(screen.center());
    setBackgroundColor(kVeil);
    setTouchEnabled(true);
    setKeysEnabled(true);

    card_ = look::addPlate(*this, screen.center(), kCardSize, look::kGold);
    card_->setScale(0.85f);
    card_->run(easeBackOut(scaleTo(0.2f, 1)));
    // The panel is 3 units smaller on each side than the gold card, which leaves the card showing
    // as a rim.
    look::addPlate(*card_, kCardSize.center(), {kCardSize.width - 2 * kRim, kCardSize.height - 2 * kRim}, look::kPanel);

    const Size tagSize{400, 40};
    // Centred on the card's top edge, so half of the tag stands out above it.
    Node* tag = look::addPlate(*card_, {kMiddle, kCardSize.height}, tagSize, look::kGold);
    look::addLabel(*tag, tagSize.center(), tagSize,
                   look::say("DEMO · không phải dịch vụ thật", "DEMO · not a real service"), 20, look::kNight)
        ->setName("DemoLabel");
    look::addLabel(*card_, {kMiddle, 392}, {kBodySize.width, 48}, std::move(title), 34, look::kCream)
        ->setName("DemoTitle");
    // Reaches from 148 to 348 in the card, below the title, which starts at 368, and above the bar
    // at 126 and the buttons at 92.
    body_ = look::addPlate(*card_, {kMiddle, 248}, kBodySize, look::kNight);
}

// Each call adds a label rather than replacing the last, so a sheet takes one message.
void StandIn::setMessage(std::string message) {
    look::addLabel(*body_, kBodySize.center(), kBodySize * 0.85f, std::move(message), 24, look::kCream);
}

void StandIn::setButtons(std::string close, std::string confirm) {
    // Two buttons sit 110 + 16 = 126 to either side of the middle, at 194 and 446, with 32 between
    // them. A lone one sits in the middle.
    const float offset = confirm.empty() ? 0 : kButtonSize.width / 2 + 16;
    addButton("DemoClose", std::move(close), kMiddle - offset, false);
    if (!confirm.empty()) addButton("DemoConfirm", std::move(confirm), kMiddle + offset, true);
}

void StandIn::addButton(std::string name, std::string caption, float x, bool completes) {
    Button* button = card_->addChild(create<Button>());
    button->setName(std::move(name));
    button->setFrame(look::roundedFrame());
    button->setContentSize(kButtonSize);
    button->setPosition({x, 62});
    button->setColor(completes ? look::kGold : look::kSteel);
    button->onClick([this, completes] { finish(completes); });
    look::addLabel(*button, kButtonSize.center(), kButtonSize * 0.9f, std::move(caption), 26,
                   completes ? look::kNight : look::kCream);
}

void StandIn::play(float seconds) {
    Node* track = look::addPlate(*card_, {kMiddle, 120}, kBarSize, look::kNight);
    Node* bar = look::addPlate(*track, {}, {}, look::kGold);
    // Anchored at its lower left corner, the bar grows to the right from the start of the track;
    // half done, it is 240 of 480 wide.
    bar->setAnchorPoint({});
    const auto fill = [](Node& node, float done) { node.setContentSize({kBarSize.width * done, kBarSize.height}); };
    bar->run(sequence(tween(seconds, fill), call([this] { finish(true); })));
}

void StandIn::onKeyReleased(KeyEvent& event) {
    // Stops every key, not just Back, from travelling on to what lies beneath.
    event.stopPropagation();
    if (event.key == Key::Back) finish(false);
}

void StandIn::finish(bool completed) {
    removeFromParent();
    // Emptying the member first means that a second finish reports nothing. The sheet is already
    // off the overlay here, so the outcome can open another.
    if (const Outcome outcome = std::exchange(outcome_, nullptr)) outcome(completed);
}

}  // namespace tresk
