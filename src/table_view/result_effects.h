#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "table_view/result_info.h"

namespace tresk {

/// The banners and special-hand pictures over one seat's cards. Those of the main seat are larger.
class ResultEffects : public Node {
public:
    explicit ResultEffects(bool main) : main_(main) { setCascadeOpacity(true); }

    /// Stays until it is removed.
    void showSpecialHand(CardHand special);
    /// Leaves by itself.
    void showBanner(ResultType type);
    void removeSpecialResultEffect();
    void clear();

private:
    /// Replaces what is showing with the picture, from which a copy of it swells and fades.
    void present(std::string_view picture, float scale, float y);
    void burst();

    const bool main_;
};

}  // namespace tresk
