#pragma once

#include <string>

#include "bridge/prelude.h"
#include "engine/ui/text.h"

/// The rolling gold counter.
namespace tresk::MyActionsManager {

inline constexpr int kMoneyActionTag = 1244;

/// Counts the label from one amount to the other in equal steps, in place of any counter that runs on it.
void createActionMoneyChange(TextBMFont* label, float duration, int steps, double from, double to,
                             const std::string& prefix = {}, const std::string& suffix = {});
/// At the pace of every gold label: 100 steps in one second.
void createActionMoneyChange(TextBMFont* label, double from, double to);

}  // namespace tresk::MyActionsManager
