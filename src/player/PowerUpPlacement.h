#pragma once
// What the three kinds of spawn point share: the two chance rules of the power-ups and the
// placing of a pick-up above the spawn point, as its child.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace power_ups {

inline constexpr float kHeight = 0.9f;
inline constexpr float kPaintbrushHeight = 0.8f;

// A draw of 1 to 9 equal to the stored value.
bool OneInNine(std::string_view key);
// A draw of 1 to 99 at most the stored value.
bool Percent(std::string_view key);

// Instances `pickUp` `height` above the spawn point with the template's own rotation, as a child
// of the spawn point that keeps that placement; none (logged) when the template is missing.
engine::Ref<engine::GameObject> Place(engine::GameObject& spawnPoint, const engine::Ref<engine::GameObject>& pickUp,
                                      float height, std::string_view what);

}  // namespace power_ups
