#pragma once

#include <vector>

#include "ui/window.h"

namespace pomvale::shell {

/// The node and all that hold it are visible.
inline bool seen(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
        if (!at->visible || at->alpha <= 0) return false;
    }
    return true;
}

/// Calls `visit` for every window beneath `node` that can be seen.
template <typename Visit>
void eachWindow(const Node& node, const Visit& visit) {
    for (const Node* child : node.children()) {
        if (!child->visible) continue;
        if (const auto* window = dynamic_cast<const ui::Window*>(child); window && seen(*window)) visit(*window);
        eachWindow(*child, visit);
    }
}

/// On the stage, the title bars of the windows that can be seen, crosses and all: what a popup must leave uncovered.
inline std::vector<Rect> windowBars(const Node& root) {
    std::vector<Rect> bars;
    eachWindow(root,
               [&bars](const ui::Window& window) { bars.push_back(window.stageTransform().mapBox(window.bar())); });
    return bars;
}

}  // namespace pomvale::shell
