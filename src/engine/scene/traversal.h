#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Calls `action` for the node and its descendants in drawing order, leaving out whatever is hidden.
template <class Function>
void forEachVisible(Node& node, Function&& action) {
    if (!node.isVisible()) return;
    auto child = node.getChildren().begin();
    const auto end = node.getChildren().end();
    for (; child != end && (*child)->getLocalZOrder() < 0; ++child) forEachVisible(**child, action);
    action(node);
    for (; child != end; ++child) forEachVisible(**child, action);
}

}  // namespace engine
