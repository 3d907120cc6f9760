#pragma once

#include "bridge/prelude.h"
#include "engine/scene/layer.h"

namespace tresk {

/// A developer's panel that asks the match to force cards into the player's deal. No screen shows it and the offline
/// match ignores its requests, so no card is ever reported as forced.
class CheatCardLayer : public Layer {
public:
    static CheatCardLayer& getInstance();
    static void destroyInstance();

    bool init() override;
    void onKeyReleased(KeyEvent& event) override;

private:
    void initCardsButton();
    void onCheatCardButton();
    void onApplyButton();

    Node* root_ = nullptr;
    Node* panel_ = nullptr;
};

}  // namespace tresk
