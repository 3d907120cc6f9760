/*
 * Checks buttons, layouts, check boxes, sliders, labels and text fields as a player would meet
 * them, through touches, keys and typed text. Each test adds its widget around kSpot, sends input
 * and compares what the callbacks recorded. Several tests depend on the whole sequence of events,
 * so an extra or missing callback fails them as surely as a wrong one.
 */
#include <gmock/gmock.h>

#include "engine/input/input_dispatcher.h"
#include "engine/ui/check_box.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "tests/engine/ui/ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using WidgetTest = UiTest;

constexpr Vec2 kSpot{400, 300};

TEST_F(WidgetTest, ReleaseInsideClicksAndOutsideCancels) {
    auto* button = add<Button>({200, 80}, kSpot);
    std::vector<TouchPhase> phases;
    int clicks = 0;
    button->onTouch([&](TouchPhase phase) { phases.push_back(phase); });
    button->onClick([&] { ++clicks; });

    touchDown(kSpot);
    EXPECT_TRUE(button->isPressed());
    // The button spans x 300 to 500, so the finger has left it. The release out there yields
    // Cancelled in place of Ended, and no click.
    touchMove({600, 300});
    EXPECT_FALSE(button->isPressed());
    touchUp({600, 300});
    EXPECT_EQ(clicks, 0);

    tap(kSpot);
    EXPECT_EQ(clicks, 1);
    using enum TouchPhase;
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Cancelled, Began, Ended));
}

TEST_F(WidgetTest, PressedAndDisabledButtonsLookDifferentButKeepTheirProperties) {
    auto* button = add<Button>({200, 80}, kSpot);
    // The caption is a child, so it shows the button's tint only when colour is passed down.
    button->setCascadeColor(true);
    const auto* caption = button->addChild(create<DrawProbe>());
    // Returns a copy of the state, so the pressed look can still be compared after later draws
    // have overwritten last.
    const auto look = [&] {
        director().draw();
        return caption->last;
    };
    EXPECT_EQ(look().color, kWhite);

    touchDown(kSpot);
    const DrawState pressed = look();
    EXPECT_NE(pressed.color, kWhite);
    EXPECT_LT(pressed.transform.a, 1);
    // (100, 40) is the middle of the 200 x 80 button. That it still lands on kSpot shows that the
    // button shrinks about its centre, not towards a corner.
    EXPECT_NEAR((pressed.transform.apply(Vec2{100, 40}) - kSpot).length(), 0, 0.01f);
    // The pressed look exists only in what is drawn; the properties that game code sets and reads
    // stay as they were.
    EXPECT_EQ(button->getScale(), 1);
    EXPECT_EQ(button->getColor(), kWhite);
    touchUp(kSpot);

    button->setEnabled(false);
    EXPECT_LT(look().color.r, pressed.color.r);
}

TEST_F(WidgetTest, DisabledWidgetsLetTheTouchThrough) {
    std::string clicked;
    add<Layout>({400, 400}, kSpot)->onClick([&] { clicked += "behind "; });
    auto* panel = add<Layout>({200, 200}, kSpot);
    auto* button = panel->addChild(create<Button>());
    button->setPosition({100, 100});
    button->onClick([&] { clicked += "button "; });

    // Disabling the panel also takes its button out of play, so the tap reaches the layout behind
    // both.
    panel->setEnabled(false);
    tap(kSpot);
    panel->setEnabled(true);
    tap(kSpot);
    touchDown(kSpot);
    // The touch began on an enabled button, but the release finds it disabled and must not click.
    button->setEnabled(false);
    touchUp(kSpot);
    EXPECT_EQ(clicked, "behind button ");
}

TEST_F(WidgetTest, SmallWidgetIsAsEasyToHitAsAFinger) {
    auto* button = add<Button>({20, 100}, kSpot);
    // Half the width is only 10, yet a touch 27 to the side counts and one at 29 does not. The
    // height of 100 is large enough already, so it ends at its real edge, 50 from the centre.
    EXPECT_TRUE(button->hitTest(kSpot + Vec2{27, 49}));
    EXPECT_FALSE(button->hitTest(kSpot + Vec2{29, 0}));
    EXPECT_FALSE(button->hitTest(kSpot + Vec2{0, 51}));
}

TEST_F(WidgetTest, HandlerMayReplaceItselfAndRemoveTheWidget) {
    const WeakPtr<Button> button = add<Button>({200, 80}, kSpot);
    std::string seen;
    // The captured string is too long for the usual in-place buffer, so it lives on the heap.
    // Reading it after the handler has been replaced and the widget removed works only if the
    // running handler is kept alive until it returns.
    button->onClick([&, note = std::string(40, 'x')] {
        button->onClick({});
        button->removeFromParent();
        seen = note;
    });
    tap(kSpot);
    EXPECT_EQ(seen, std::string(40, 'x'));
    // The weak pointer is empty, so nothing held on to the button once its handler had finished.
    EXPECT_FALSE(button);
}

TEST_F(WidgetTest, CheckBoxReportsOnlyThePlayersChanges) {
    auto* box = add<CheckBox>({48, 48}, kSpot);
    std::vector<bool> states;
    box->onToggle([&](bool selected) { states.push_back(selected); });
    // Set by code, so nothing is reported; the first tap then turns the box off and gives false.
    box->setSelected(true);
    tap(kSpot);
    // The release is far outside the box, so it neither toggles nor reports.
    slide(kSpot, {200, 0});
    tap(kSpot);
    EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(WidgetTest, SliderFollowsTheFingerWithinItsRange) {
    auto* slider = add<Slider>({400, 18}, kSpot);
    slider->setMaxPercent(1000);
    std::vector<std::pair<SliderEvent, int>> events;
    slider->onSlide([&](SliderEvent event) { events.emplace_back(event, slider->getPercent()); });

    // The slider starts at x 200 and is 400 wide, so x 300 is a quarter of the way: 250 of 1000.
    // The value changes before BallDown is sent, and the second touch at the same place changes
    // nothing.
    tap({300, 300});
    touchDown({300, 300});
    // x 900 is beyond the end at 600, so the value stops at 1000, and letting go out there gives
    // BallCancelled.
    touchMove({900, 300});
    touchUp({900, 300});
    using enum SliderEvent;
    using Seen = std::pair<SliderEvent, int>;
    EXPECT_THAT(events, ElementsAre(Seen{PercentChanged, 250}, Seen{BallDown, 250}, Seen{BallUp, 250},
                                    Seen{BallDown, 250}, Seen{PercentChanged, 1000}, Seen{BallCancelled, 1000}));
}

TEST_F(WidgetTest, LabelFollowsItsTextExceptAlongAGivenSide) {
    const auto label = create<TextBMFont>("fonts/body.fnt", "Gold");
    const Size small = label->getContentSize();
    label->setText("999.999.999.999 gold for you");
    const Size large = label->getContentSize();
    EXPECT_GT(large.width, 3 * small.width);

    label->setMaxWidth(150);
    EXPECT_LE(label->getContentSize().width, 150);
    label->setMaxWidth(0);

    // Only the width differs from the current size, so only the width becomes fixed: the text has
    // to fit into 200, while the height goes on following the text, as the wrapped case shows.
    label->setContentSize({200, label->getContentSize().height});
    EXPECT_LE(label->getTextSize().width, 200);
    TextFormat format = label->getFormat();
    format.wrap = true;
    label->setFormat(format);
    EXPECT_EQ(label->getContentSize().width, 200);
    EXPECT_GT(label->getContentSize().height, 1.5f * large.height);
}

TEST_F(WidgetTest, TextFieldEditsWholeCharacters) {
    auto* field = add<TextField>({300, 56}, kSpot);
    field->setMaxLength(5);
    const auto type = [&](std::string text) {
        input().postText(std::move(text));
        frames();
    };
    const auto press = [&](Key key) {
        input().postKey(key);
        frames();
    };

    // Nothing has been tapped yet, so the field is not being edited and drops the text.
    type("ignored");
    tap(kSpot);
    // The line break is dropped and does not count, which leaves six characters for five places,
    // so the final n is cut.
    type("Ngu\nyễn");
    EXPECT_EQ(field->getText(), "Nguyễ");
    // Removes the whole accented letter, though it takes several bytes in UTF-8.
    press(Key::Backspace);
    EXPECT_EQ(field->getText(), "Nguy");
    // Enter ends the editing, so the key and the text after it have no effect.
    press(Key::Enter);
    press(Key::Backspace);
    type("x");
    EXPECT_EQ(field->getText(), "Nguy");
}

TEST_F(WidgetTest, TextFieldTakesOnlyWhatItsFontDrawsAndCutsBetweenCharacters) {
    auto* field = add<TextField>({300, 56}, kSpot);
    field->setMaxLength(12);
    tap(kSpot);
    // The limit of 12 counts code points, but the cut falls between whole characters. In the
    // second case eleven are used up to "Th"; the i and its mark need two more, so both go,
    // although the i alone would fit. A mark typed first joins the letter already in the field, as
    // after "Tha", and is dropped where there is none.
    const struct {
        std::string before;
        std::string typed;
        std::string after;
    } cases[] = {
        {"", "Nguyễn Thị Ánh Tuyết", "Nguyễn Thị Á"},
        // A keyboard may send the marks apart from their letters.
        {"", "Nguye\u0302\u0303n Thi\u0323", "Nguye\u0302\u0303n Th"},
        {"Tha", "\u0300nh", "Tha\u0300nh"},
        {"", "\u0301A", "A"},
        {"", "Иван Νίκος", "Иван Νίκος"},
        {"", "محمد王小明", ""},
        {"Ali ", "محمد\u0651", "Ali "},
        {"", "Tú😀👨\u200D👩\u200D👧🇻🇳x", "Túx"},
        {"", "A\uFE0F\u202Eb\u200Bc\uFEFF\uFFFD\xff", "Abc"},
        // Twelve code points at most, and none of a character that would not fit whole.
        {"Nguyen Van ", "e\u0302\u0301", "Nguyen Van "},
        {"Nguyen Va", "e\u0302\u0301x", "Nguyen Vae\u0302\u0301"},
        {"Nguyen Van L", "\u0301", "Nguyen Van L"},
    };
    for (const auto& [before, typed, after] : cases) {
        field->setText(before);
        input().postText(typed);
        frames();
        EXPECT_EQ(field->getText(), after) << typed;
    }
}

}  // namespace
}  // namespace engine
