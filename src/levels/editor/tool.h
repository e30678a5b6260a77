/*
 * Names the editor's tools and tells which of them place a prop.
 */
#pragma once

#include <optional>

#include "rules/sim/core/props.h"

namespace pomvale::levels {

// The tool bar places its buttons by these values, so reordering moves them; Drag and Test must
// stay the two ends.
enum class Tool { None, Drag, Box, Glass, Booster, Saw, Delete, Save, Test };

/// What a tool places, if it places anything.
constexpr std::optional<sim::PropKind> propOf(Tool tool) {
    switch (tool) {
        case Tool::Box: return sim::PropKind::Box;
        case Tool::Glass: return sim::PropKind::Glass;
        case Tool::Booster: return sim::PropKind::Booster;
        case Tool::Saw: return sim::PropKind::Saw;
        default: return std::nullopt;
    }
}

}  // namespace pomvale::levels
