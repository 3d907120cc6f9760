#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

/// Screens from layout files; docs/layouts.md describes the format.
namespace engine {

/// A node the size of the window that holds the file's top-level nodes. Never null: a missing or malformed file is
/// reported and gives an empty node.
RefPtr<Node> loadLayout(const std::string& path);

/// An endless action that plays the file's keyframes on the descendants of the node that runs it. Nothing when the
/// file has no timeline.
std::optional<Action> loadTimeline(const std::string& path);

}  // namespace engine
