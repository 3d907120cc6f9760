/*
 * Tests the scene tree from geometry and drawing order to actions, cloning and changes of scene.
 * Each test builds its nodes under the current scene, advances simulated frames with frames() or
 * wait(), and then looks at positions, logs or live object counts. Tests about scene changes use a
 * scene that writes its events to a log shared through the fixture, so the order of entries shows
 * the order of enter, exit and tap.
 */
#include <gmock/gmock.h>

#include "engine/platform/diagnostics.h"
#include "engine/scene/sprite.h"
#include "engine/scene/traversal.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

MATCHER_P2(IsAt, x, y, "") {
    // Compares by distance, since rotation and scaling leave small float errors.
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

/// Notes its comings and goings in a shared log.
class Witness : public Scene {
public:
    // The log is held by reference and must outlive the scene, which still writes to it on exit.
    Witness(std::string name, std::vector<std::string>& log) : log_(log) {
        setName(std::move(name));
        setTouchEnabled(true);
    }
    void onEnter() override {
        Scene::onEnter();
        log_.push_back(getName() + " enters");
    }
    void onExit() override {
        Scene::onExit();
        log_.push_back(getName() + " exits");
    }
    void onTouchEnded(Touch&) override { log_.push_back(getName() + " tapped"); }

private:
    std::vector<std::string>& log_;
};

class SceneTest : public EngineTest {
protected:
    // Scenes go while the log still exists: members are destroyed only after this body, and a
    // leaving Witness appends to the log.
    ~SceneTest() override { director().removeScenes(); }

    static Node* addNamed(Node& parent, std::string name, int zOrder = 0) {
        Node* node = parent.addChild(create<Node>(), zOrder);
        node->setName(std::move(name));
        return node;
    }

    // Joins the names in the order of the visit. A node without a name leaves no trace in the
    // result.
    std::string drawingOrder() {
        std::string names;
        forEachVisible(scene(), [&](const Node& node) { names += node.getName(); });
        return names;
    }

    std::vector<std::string> log;
};

TEST_F(SceneTest, APositionPlacesTheAnchorFromTheParentsCorner) {
    Node* parent = addNamed(scene(), "parent");
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(kCenterAnchor);
    parent->setPosition({300, 200});
    // The anchor is the middle of a 100 by 40 node, so its corner lies at 300 - 50 and 200 - 20.
    EXPECT_THAT(parent->convertToWorldSpace({0, 0}), IsAt(250, 180));

    parent->setScale(2);
    parent->setRotation(90);
    // Turned clockwise, the middle of the right edge points down.
    EXPECT_THAT(parent->convertToWorldSpace({100, 20}), IsAt(300, 100));
    EXPECT_THAT(parent->convertToNodeSpace({300, 100}), IsAt(100, 20));
    // Scaled by 2 and turned by 90 degrees, the box is 80 wide and 200 high around (300, 200),
    // which puts its origin at (260, 100).
    EXPECT_THAT(parent->getBoundingBox().origin, IsAt(260, 100));

    // A scale of 0 has no inverse, so no point can be mapped back into the node; even its own
    // anchor must miss.
    parent->setScale(0);
    EXPECT_FALSE(parent->hitTest({300, 200}));
}

TEST_F(SceneTest, ALayerIsPlacedByItsCornerButScalesAboutItsCentre) {
    Layer* layer = scene().addChild(create<Layer>());
    EXPECT_EQ(layer->getWorldBounds(), (Rect{{0, 0}, {1138, 640}}));
    layer->setScale(0.5f);
    // Half of 1138 by 640 is 569 by 320, leaving margins of 284.5 and 160 on each side.
    EXPECT_EQ(layer->getWorldBounds(), (Rect{{284.5f, 160}, {569, 320}}));
}

TEST_F(SceneTest, ChildrenDrawByZOrderThenByArrivalAndNegativeIsBehind) {
    Node* parent = addNamed(scene(), "P");
    Node* a = addNamed(*parent, "a", 1);
    Node* b = addNamed(*parent, "b");
    addNamed(*parent, "c");
    addNamed(*parent, "d", -1);
    EXPECT_EQ(drawingOrder(), "dPbca");

    // Moving b to the order a already has counts as a new arrival, so b is drawn after a.
    b->setLocalZOrder(1);
    EXPECT_EQ(drawingOrder(), "dPcab");
    a->setVisible(false);
    EXPECT_EQ(drawingOrder(), "dPcb");
}

TEST_F(SceneTest, PinsFollowTheParentsSize) {
    Node* parent = addNamed(scene(), "parent");
    parent->setContentSize({200, 100});
    Node* corner = addNamed(*parent, "corner");
    corner->setContentSize({20, 10});
    corner->setAnchorPoint(kCenterAnchor);
    corner->setPins({.x = {.end = 5}, .y = {.positionShare = 0.5f, .offset = -3}});
    Node* bar = addNamed(*parent, "bar");
    bar->setPins({.x = {.start = 10, .end = 30}, .y = {.end = 0, .sizeShare = 0.25f}});

    // The pins must be applied again on resizing. The corner's x is 400 - 5 - 20 plus 10 to its
    // central anchor, 385, and its y is half of 200 less 3. The bar is 400 - 10 - 30 = 360 wide
    // and a quarter of 200 high, so its top edge meets the parent's at y 150.
    parent->setContentSize({400, 200});
    EXPECT_THAT(corner->getPosition(), IsAt(385, 97));
    EXPECT_EQ(bar->getBoundingBox(), (Rect{{10, 150}, {360, 50}}));
}

TEST_F(SceneTest, ANodeThatRemovesItselfLivesToTheEndOfTheFrameAndStops) {
    Node* node = addNamed(scene(), "node");
    const WeakPtr<Node> weak = node;
    int laterRuns = 0;
    addNamed(*node, "child")->run(repeatForever(sequence(delay(0.05f), call([&] { ++laterRuns; }))));
    node->schedule("timer", {.interval = 0.05f}, [&](float) { ++laterRuns; });
    // The step after removeSelf() must not run, nor the child's action or the timer, though all of
    // them hold callbacks that could.
    node->run(sequence(removeSelf(), call([&] { ++laterRuns; })));

    bool aliveLaterInFrame = false;
    // Looks at the weak pointer later in the same frame, when the node has left the tree but must
    // not be freed yet.
    scheduler().runOnEngineThread([&] { aliveLaterInFrame = static_cast<bool>(weak); });
    frames();
    EXPECT_TRUE(aliveLaterInFrame);
    EXPECT_FALSE(weak);
    // One second would let each 0.05 second timer fire many times if it were still running.
    wait(1);
    EXPECT_EQ(laterRuns, 0);
}

TEST_F(SceneTest, FindPrefersTheNearestAndReportsWhatIsMissing) {
    // The deeper Label is added first, so a plain depth-first search would return the wrong one.
    addNamed(*addNamed(scene(), "panel"), "Label");
    Node* nearest = addNamed(scene(), "Label");
    EXPECT_EQ(scene().find("Label"), nearest);
    EXPECT_EQ(scene().findOptional<Sprite>("Label"), nullptr);

    // A failed find() gives back a hidden node instead of null, and reports the name. The single
    // report below also shows that findOptional() stayed silent.
    EXPECT_FALSE(scene().find<Sprite>("Nowhere")->isVisible());
    EXPECT_THAT(diagnostics::reports(), ElementsAre(HasSubstr("Nowhere")));
    diagnostics::clear();
}

TEST_F(SceneTest, ACloneHasTheTreeButNotItsActions) {
    Node* row = addNamed(scene(), "row");
    row->addChild(create<Sprite>())->setName("icon");
    row->run(moveBy(1, {60, 0}));
    // The copy is made before the move has advanced, so staying at (0, 0) means that the action
    // was not taken along.
    Node* copy = scene().addChild(clone(*row));
    wait(1);
    EXPECT_THAT(copy->getPosition(), IsAt(0, 0));
    EXPECT_EQ(copy->find<Sprite>("icon")->getParent(), copy);
    EXPECT_NE(copy->find("icon"), row->find("icon"));
}

TEST_F(SceneTest, TheNewSceneEntersAsTheFadeStartsAndNobodyGetsInputUntilItEnds) {
    director().runScene(create<Witness>("old", log));
    const WeakPtr<Scene> old = &scene();
    // This touch begins in the old scene and is lifted during the fade; neither scene may count it
    // as a tap.
    touchDown({10, 10});
    director().replaceScene(create<Witness>("new", log), 0.4f);
    frames();
    EXPECT_EQ(scene().getName(), "new");
    touchUp({10, 10});
    tap({10, 10});
    EXPECT_THAT(log, ElementsAre("old enters", "new enters"));

    frames(21);
    EXPECT_FALSE(old);
    tap({10, 10});
    // The old scene exits only once the fade is over, and from then on the new one gets input.
    EXPECT_THAT(log, ElementsAre("old enters", "new enters", "old exits", "new tapped"));
}

TEST_F(SceneTest, ASceneChangeDuringAFadeCutsThatFadeShort) {
    director().runScene(create<Witness>("a", log));
    director().replaceScene(create<Witness>("b", log), 0.4f);
    wait(0.1f);
    // Only 0.1 of the 0.4 seconds have passed. The second change ends the first fade at once, so a
    // exits before c enters, while b exits when the second fade is done.
    director().replaceScene(create<Witness>("c", log), 0.4f);
    wait(0.5f);
    EXPECT_THAT(log, ElementsAre("a enters", "b enters", "a exits", "c enters", "b exits"));
    EXPECT_TRUE(scene().isShown());
}

TEST_F(SceneTest, NothingOutlivesItsSceneEvenWhenItsOwnActionHoldsIt) {
    // The new scene replaces the one counted here, so an equal count at the end means that nothing
    // else is left.
    const int before = Ref::liveCount();
    {
        const RefPtr<Node> node = addNamed(scene(), "node");
        // The node owns an action whose callback owns the node. The delay is far longer than the
        // test, so only leaving the scene can break this cycle.
        node->run(sequence(delay(100), call([node] {})));
        node->schedule("timer", {.interval = 100}, [node](float) {});
    }
    director().replaceScene(create<Scene>(), 0.4f);
    wait(0.5f);
    EXPECT_EQ(Ref::liveCount(), before);
}

}  // namespace
}  // namespace engine
