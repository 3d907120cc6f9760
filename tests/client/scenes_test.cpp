/*
 * Checks when a scene is told that its resources are loaded, what opening an unknown id does and
 * what removePopup() takes away. ProbeScene adds a word to the fixture's log at each callback, so
 * one string shows both the calls and their order.
 */
#include "client/interface_scene.h"
#include "client/notify_popup.h"
#include "tests/support/screen_test.h"

namespace tresk {
namespace {

struct ProbeScene : InterfaceScene {
    ProbeScene(SceneID sceneId, std::string& steps) : id(sceneId), log(steps) {}
    SceneID getSceneID() const override { return id; }
    void onLoadResourcesSyncDone() override { log += "sync "; }
    void onLoadResourcesAsyncDone() override { log += "async "; }

    SceneID id;
    // Belongs to the fixture, so it can still be read when the scene is gone.
    std::string& log;
};

class Scenes : public GameTest {
protected:
    ProbeScene* enter(SceneID id) { return scene().addChild(create<ProbeScene>(id, log)); }

    std::string log;
};

TEST_F(Scenes, TheSplashLoadsTheSheetsInTheBackgroundAndOtherScenesLoadNothing) {
    enter(SceneID::Lobby);
    // Both callbacks have come before enter() returns, without a frame.
    EXPECT_EQ(std::exchange(log, ""), "sync async ");

    enter(SceneID::Splash);
    EXPECT_EQ(log, "sync ");
    EXPECT_FALSE(spriteFrames().find("ui/ImagesCommon/coin.png"));
    frames(10);
    EXPECT_EQ(log, "sync async ");
    EXPECT_TRUE(spriteFrames().find("ui/ImagesCommon/coin.png"));
}

TEST_F(Scenes, ASceneThatIsGoneIsNotToldOfItsLoad) {
    enter(SceneID::Splash);
    // Removes the scene while its load is still running. Ten frames are enough for "async" in the
    // test above, so its absence here means that the callback was dropped.
    director().removeScenes();
    frames(10);
    EXPECT_EQ(log, "sync ");
}

TEST_F(Scenes, AnUnknownIdOpensNothing) {
    SceneManager::getInstance().openScene(SceneID{3});
    frames();
    EXPECT_FALSE(director().isChangingScene());
    EXPECT_EQ(SceneManager::getInstance().getCurrentSceneID(), SceneID::None);
}

TEST_F(Scenes, RemovePopupTakesOnlyPopups) {
    spriteFrames().addSheet("ui/SpriteSheetCommon.plist");
    ProbeScene* lobby = enter(SceneID::Lobby);
    NotifyPopup::showOn(*lobby, "Hello");
    // A plain node with a popup's tag: removePopup() must look at the type as well, or it would
    // remove this one too.
    lobby->addChild(create<Node>())->setTag(static_cast<int>(BoardID::NewsPopup));
    lobby->removePopup(BoardID::NotifyPopup);
    lobby->removePopup(BoardID::NewsPopup);
    ASSERT_EQ(lobby->getChildren().size(), 1);
    EXPECT_EQ(lobby->getChildren()[0]->getTag(), static_cast<int>(BoardID::NewsPopup));
}

}  // namespace
}  // namespace tresk
