#pragma once

#include "bridge/prelude.h"
#include "engine/ui/layout.h"

namespace tresk {

/// The rules page for ordinary hands: the order of the rows, and what each category pays in each row.
class RuleLayout : public Layout {
public:
    bool init() override;
    void onEnter() override;
};

/// The rules page for the four whole-hand combinations.
class RuleLayoutSpecial : public Layout {
public:
    bool init() override;
    void onEnter() override;
};

}  // namespace tresk
