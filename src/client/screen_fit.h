#pragma once

#include "bridge/prelude.h"
#include "engine/scene/node.h"

/// Fitting layouts, which are drawn for wide phones, to squarer screens and to screens with a cut-out.
namespace tresk {

/// The screen is 16:10 or squarer.
bool isNarrowScreen();
/// `squarest` up to a screen ratio of 1.4, `narrow` up to 1.6, else 1.
float screenFitScale(float squarest = 0.86f, float narrow = 0.88f);
/// On a narrow screen, scales centre-anchored content down by screenFitScale() and enlarges it to still fill `area`.
void fitToScreenRatio(Node& content, Size area);
/// With s_enableSafeArea, moves the node's left and right margins in, clear of the cut-out.
void insetForSafeArea(Node& node);

}  // namespace tresk
