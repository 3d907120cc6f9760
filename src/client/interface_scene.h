#pragma once

#include "client/board_id.h"
#include "client/scene_manager.h"

namespace tresk {

/// Base of the splash, the lobby and the table: the layer that fills an engine scene and holds its popups.
class InterfaceScene : public Layer {
public:
    /// A new engine scene around the layer; null when the layer is.
    static RefPtr<Scene> sceneHolding(const RefPtr<InterfaceScene>& layer);

    /// Drops whatever message and event registrations the scene still has.
    ~InterfaceScene() override;

    virtual SceneID getSceneID() const = 0;
    virtual void onLoadResourcesSyncDone() {}
    virtual void onLoadResourcesAsyncDone() {}
    void onEnter() override;

    /// The child with the board's tag, if there is one and it is a `Popup`.
    template <class Popup>
    Popup* findPopup(BoardID id) const {
        return dynamic_cast<Popup*>(getChildByTag(static_cast<int>(id)));
    }
    /// Closes that popup, if it is there, without its animation.
    void removePopup(BoardID id);
};

}  // namespace tresk
