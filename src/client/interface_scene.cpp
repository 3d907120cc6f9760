/*
 * Wraps a screen's layer in an engine scene and loads the resources for its scene ID each time the
 * layer enters, telling the subclass through one hook for the synchronous part and another for the
 * asynchronous part.
 */
#include "client/interface_scene.h"

#include "client/interface_popup_board.h"
#include "client/resources_manager.h"
#include "core/event_bus.h"
#include "core/message_handler.h"

namespace tresk {

RefPtr<Scene> InterfaceScene::sceneHolding(const RefPtr<InterfaceScene>& layer) {
    if (!layer) return nullptr;
    RefPtr<Scene> scene = create<Scene>();
    scene->addChild(layer);
    return scene;
}

InterfaceScene::~InterfaceScene() {
    MessageHandler::unregisterHandleMessage(this);
    NotificationManager::unregisterNotification(this);
}

void InterfaceScene::onEnter() {
    Layer::onEnter();
    ResourcesManager::loadResources(
        getSceneID(), [this] { onLoadResourcesSyncDone(); },
        [self = WeakPtr(this)] {
            // The layer may be gone by the time loading ends; the weak pointer neither keeps it
            // alive nor calls into it then.
            if (self) self->onLoadResourcesAsyncDone();
        });
}

void InterfaceScene::removePopup(BoardID id) {
    // Asking for the base class lets this work for every kind of popup.
    if (auto* popup = findPopup<InterfacePopupBoard>(id)) popup->close(true);
}

}  // namespace tresk
