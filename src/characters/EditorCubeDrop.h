#pragma once
// The cube drop that the two effect parts share: once a second a small cube in the part's own
// colour grows, tumbles and, after 4 s, shrinks away; it is gone 5 s after its release. The two
// effects differ in where the cube lives, how big it grows and whether it rises.
#include "platform/core/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

struct EditorCubeDrop {
    static constexpr float kEvery = 1.0f;
    static constexpr float kLife = 5.0f;
    static constexpr float kGrowTime = 1.0f;
    static constexpr float kShrinkDelay = 4.0f;
    static constexpr float kShrunk = 0.01f;
    static constexpr float kScatter = 0.2f;
    static constexpr float kRise = 3.0f;

    // Released around the part, without a parent, growing to 0.2 and rising 3 (true), or at the
    // part as its child, growing to 0.5 without rising (false).
    bool loose;
    float grownScale;

    // One cube from `cube` for the part that `from` is on; the cube, or null without a template.
    engine::GameObject* Drop(engine::Component& from, const engine::GameObject* cube) const;
};
