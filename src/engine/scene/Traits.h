#pragma once

#include "engine/draw/Color.h"

namespace Engine {

/// What a node's components do to it and to everything under it.
struct Traits {
    float Opacity = 1;
    Color Tint;
    /// How far pictures are smeared.
    float Blur = 0;
    /// Whether controls answer. Those that do not still keep the pointer from what lies behind them.
    bool Interactable = true;
    /// When false, the pointer passes through.
    bool BlocksPointer = true;
};

} // namespace Engine
