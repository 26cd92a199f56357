#pragma once
// The build indices of the game's two scenes, for every component that loads one; the scene
// builders (scene/Scenes.h) register them under these numbers.
namespace scene_ids {

inline constexpr int kSignInScene = 0;
inline constexpr int kGameScene = 1;

}  // namespace scene_ids
