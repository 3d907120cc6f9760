/*
 * Tests the loading of JSON layouts into node trees, along with styles, includes, timelines,
 * cloning and the reporting of faults. Each test writes its JSON to a temporary folder on the
 * resource search path and loads it by name, so it goes through the same lookup as the game's
 * resources. The results are then checked on the nodes, after a resize or some simulated time
 * where behaviour matters, or in the diagnostics log where the input is faulty.
 */
#include "engine/ui/layout_loader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <typeinfo>

#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"
#include "engine/ui/check_box.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// Layouts written by the test, beside the game's own resources.
class LayoutLoaderTest : public EngineTest {
protected:
    LayoutLoaderTest() {
        files().addSearchPath(folder_.path().string());
        spriteFrames().addSheet("ui/SpriteSheetCommon.plist");
    }

    // Returns the name relative to the search path, as loaders and includes expect it. Unnamed
    // layouts are numbered, layout1.csb and so on, so a report can be matched to the layout that
    // caused it; a layout that another includes needs a fixed name.
    std::string write(std::string_view json, std::string name = {}) {
        if (name.empty()) name = fmt::format("layout{}.csb", ++written_);
        replaceFile(folder_.path() / name, json);
        return name;
    }

    Node* show(std::string_view json) { return scene().addChild(loadLayout(write(json))); }

private:
    TempDir folder_;
    int written_ = 0;
};

TEST_F(LayoutLoaderTest, PlacesNodesAndKeepsThemPinned) {
    Node* root = show(R"({"children": [{"name": "Root", "size": [400, 200], "children": [
        {"name": "centred", "size": 40},  // a comment
        {"name": "fixed", "size": [40, 20], "x": 10, "y": 30, "anchor": "bottomLeft"},
        {"name": "shares", "width": "50%", "height": 20, "x": "50%-20", "y": "100%+5"},
        {"name": "corner", "size": 40, "right": 10, "top": 20},
        {"name": "stretched", "left": 10, "right": 30, "bottom": 5, "height": 10},
        {"name": "picture", "picture": "ui/ImagesCommon/coin_pile.png", "width": 120, "left": 0, "bottom": 0},
    ]}]})")
                     ->find("Root");
    // A node without a position sits in the middle of its parent, here the window.
    EXPECT_EQ(root->getPosition(), director().getWinSize().center());
    // Resizing after loading shows that shares and edges stay live and are not worked out just
    // once.
    root->setContentSize({600, 300});

    // Worked out for 600 by 300. The node "shares" is 50% of 600 = 300 wide with its centre at 300
    // - 20 = 280, so it starts at 130; its centre is at 300 + 5 in height, so it starts at 295.
    // "corner" starts at 600 - 10 - 40 = 550, and "stretched" keeps 600 - 10 - 30 = 560. The
    // picture names only a width, and its height follows from the image.
    const std::pair<const char*, Rect> expected[] = {
        {"centred", {{280, 130}, {40, 40}}}, {"fixed", {{10, 30}, {40, 20}}},     {"shares", {{130, 295}, {300, 20}}},
        {"corner", {{550, 240}, {40, 40}}},  {"stretched", {{10, 5}, {560, 10}}}, {"picture", {{0, 0}, {120, 75}}},
    };
    for (const auto& [name, box] : expected) EXPECT_EQ(root->find(name)->getBoundingBox(), box) << name;
}

TEST_F(LayoutLoaderTest, StylesExtendStylesAndInstancesOverrideTheirChildren) {
    Node* root = show(R"({
        "styles": {
            "wide": {"style": "greenButton", "width": 300, "left": 5, "tag": 1, "rotation": 9},
            "tagged": {"tag": 2},
        },
        "children": [{"name": "Ok", "style": ["wide", "tagged"], "x": 70, "rotation": null, "children": [
            {"name": "Label", "text": "A caption much too long for any button of this width"},
            {"name": "Extra"},
        ]}]})");
    auto* button = root->find<Button>("Ok");
    // The instance's own values win over its styles, so x 70 beats the inherited left of 5. Of the
    // two styles in the list the later one wins, giving tag 2, and null removes the inherited
    // rotation of 9.
    EXPECT_EQ(button->getContentSize().width, 300);
    EXPECT_EQ(button->getPosition().x, 70);
    EXPECT_EQ(button->getTag(), 2);
    EXPECT_EQ(button->getRotation(), 0);
    // Label matches a child that the button style already brings and is merged into it, so only
    // Extra is added.
    EXPECT_EQ(button->getChildren().size(), 2u);
    // The caption is shrunk to fit the button: still wider than 200, but within its 300.
    const float captionWidth = button->find<TextBMFont>("Label")->getTextSize().width;
    EXPECT_GT(captionWidth, 200);
    EXPECT_LT(captionWidth, 300);
}

TEST_F(LayoutLoaderTest, EveryCommonStyleLoads) {
    rapidjson::Document styles;
    // These flags admit the comments and trailing commas that layout files may contain.
    styles.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(*files().read("ui/styles.json"));
    ASSERT_TRUE(styles.IsObject());
    for (const auto& style : styles.GetObject()) {
        show(fmt::format(R"({{"children": [{{"style": "{}"}}]}})", textOf(style.name)));
    }
    // Drawing once also brings out faults that loading alone would not report.
    director().draw();
    EXPECT_THAT(diagnostics::reports(), testing::IsEmpty());
}

TEST_F(LayoutLoaderTest, CloneKeepsEveryTypeAndIsIndependent) {
    const Node* root = show(R"({"children": [
        {"type": "Node"}, {"type": "Sprite"}, {"type": "Particles", "file": "particle/test3.plist"},
        {"type": "ImageView"}, {"type": "Layout"}, {"type": "Button"}, {"type": "CheckBox"}, {"type": "Slider"},
        {"type": "TextField"}, {"type": "PageView"},
        {"type": "ListView", "name": "List", "children": [{"type": "Text", "name": "Row", "text": "one"}]}]})");
    // The copy is never added to a scene, so this pointer is what keeps it alive.
    const RefPtr<Node> copy = clone(*root);
    for (std::size_t index = 0; index < root->getChildren().size(); ++index) {
        const Node& original = *root->getChildren()[index];
        const Node& cloned = *copy->getChildren().at(index);
        // typeid on a reference to a polymorphic object gives its actual type, so a copy made as a
        // plain Node would fail.
        EXPECT_STREQ(typeid(cloned).name(), typeid(original).name());
    }
    // The list must know its row as an item, not merely hold it as a child.
    EXPECT_EQ(copy->find<ListView>("List")->getItems().size(), 1u);
    EXPECT_EQ(copy->find<Text>("Row")->getText(), "one");
    copy->find<Text>("Row")->setText("two");
    EXPECT_EQ(root->findOptional<Text>("Row")->getText(), "one");
}

TEST_F(LayoutLoaderTest, IncludeBringsNodesAndTheirLoopingTimeline) {
    write(R"({"styles": {"star": {"x": 0, "y": 7}}, "children": [{"name": "Star", "style": "star"}],
              "timeline": [{"node": "Star", "x": [[0, 0], [1, 100], [2, 40]], "opacity": [[0, 9]], "ease": "linear"}]})",
          "decoration.csb");
    const std::string path = write(R"({"children": [{"name": "Decoration", "include": "decoration.csb"}]})");
    Node* root = scene().addChild(loadLayout(path));
    root->run(loadTimeline(path).value());
    const Node* star = root->find("Decoration")->find("Star");

    // Samples fall at 0.5, 1.5 and 2.5 seconds. The first lies halfway from 0 to 100, the second
    // halfway from 100 to 40, and the third is 0.5 seconds into the second round, back at 50. The
    // tolerance of 4 allows for 0.04 seconds of frame timing at the fastest stretch.
    for (const float x : {50.f, 70.f, 50.f}) {
        wait(0.5f);
        EXPECT_NEAR(star->getPosition().x, x, 4);
        wait(0.5f);
    }
    // The timeline has no track for y, so the style's value stays; a single opacity key holds for
    // the whole run.
    EXPECT_EQ(star->getPosition().y, 7);
    EXPECT_EQ(star->getOpacity(), 9);
    EXPECT_FALSE(loadTimeline(write("{}")));
}

TEST_F(LayoutLoaderTest, FaultsAreReportedWithTheFilesName) {
    write(R"({"children": [{"include": "loop.csb"}]})", "loop.csb");
    std::string doubling = R"({"children": [{"style": "s0"}], "styles": {)";
    // Each style names the next one twice, so resolving s0 in full would take 2^40 copies of s40.
    // The nesting is only 40 deep, and it is the limit on size that has to stop it.
    for (int level = 0; level < 40; ++level) {
        doubling += fmt::format(R"("s{0}": {{"style": ["s{1}", "s{1}"]}},)", level, level + 1);
    }
    // Pairs each faulty input with a piece of the expected report. The 200,000 open brackets check
    // that deep nesting ends in a report instead of exhausting the stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"children\": [{\"name\": ", "line 2"},
        {"", "line 1"},
        {"[]", "not a JSON object"},
        {std::string(200'000, '['), "line 1"},
        {R"({"childern": []})", "childern"},
        {R"({"children": [3]})", "not an object"},
        {R"({"children": [{"name": "Root", "colour": "#ffffff"}]})", "\"colour\" in Root"},
        {R"({"children": [{"text": "on a panel"}]})", "text"},
        {R"({"children": [{"type": "Buton"}]})", "Buton"},
        {R"({"children": [{"style": "plaid"}]})", "plaid"},
        {R"({"children": [{"x": "50%*2"}]})", "bad x"},
        {R"({"children": [{"x": "nan%"}]})", "bad x"},
        {R"({"children": [{"size": [1e300, 1]}]})", "bad width"},
        {R"({"children": [{"size": [1]}]})", "size"},
        {R"({"children": [{"color": "red"}]})", "bad color"},
        {R"({"children": [{"style": "a"}], "styles": {"a": {"children": [{"style": "a"}]}}})", "too deep"},
        {R"({"children": [{"include": "loop.csb"}]})", "too deep"},
        {doubling + R"("s40": {}}})", "too large"},
        {R"({"timeline": [{"node": "Ghost", "x": [[0, 1]]}]})", "Ghost"},
        {R"({"children": [{"name": "A"}], "timeline": [{"node": "A", "x": [0, 1]}]})", "bad x"},
    };
    for (const auto& [json, problem] : cases) {
        const std::string path = write(json);
        // Even a faulty layout yields a usable root of the window's size, so callers need no null
        // check.
        EXPECT_EQ(loadLayout(path)->getContentSize(), director().getWinSize());
        EXPECT_FALSE(loadTimeline(path));
        // Both loads may report, so one fitting entry is enough, but it must name the file and the
        // problem together.
        EXPECT_THAT(diagnostics::reports(), Contains(AllOf(HasSubstr(path), HasSubstr(problem)))) << json.substr(0, 80);
        // Clearing after each case keeps its reports from satisfying the next one.
        diagnostics::clear();
    }
    // An absent file also gives an empty layout and a report with its name.
    EXPECT_TRUE(loadLayout("absent.csb")->getChildren().empty());
    EXPECT_THAT(diagnostics::reports(), Contains(HasSubstr("absent.csb")));
    diagnostics::clear();
}

}  // namespace
}  // namespace engine
