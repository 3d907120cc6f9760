#pragma once

#include "core/game_types.h"
#include "core/singleton.h"
#include "engine/scene/layer.h"

namespace tresk {

enum class SceneID : int { None = 0, Table = 1, Splash = 2, Lobby = 4 };

/// The terms on which the table scene opens. The other scenes ignore them.
struct SceneArgs {
    CityType city{};
    TableType table{};
    double bet = 0;
    float bonusRate = 0;
    bool jackpot = false;
};

/// Builds a scene from its id and shows it.
class SceneManager : public Singleton<SceneManager> {
public:
    static constexpr float kFadeSeconds = 0.4f;

    /// Null for an unknown id. The body is in app/, which knows every class.
    static RefPtr<Scene> createNewScene(SceneID id, const SceneArgs& args);

    /// The first scene shows at once, and later ones fade in. An id that builds no scene changes nothing.
    void openScene(SceneID id, const SceneArgs& args = {});
    SceneID getCurrentSceneID() const { return current_; }

private:
    SceneID current_ = SceneID::None;
};

}  // namespace tresk
