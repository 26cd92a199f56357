#pragma once
// The checks every level template must pass beyond being readable: its round data matches what
// it holds. A test runs them over every shipped file; the review tool prints them.
//   - one LevelPrefabScript, on the root;
//   - its cube number equals the cubes a player fills: the cubes of the template and of every
//     template a field names as a holder of fillable cubes (a boss's holders);
//   - its colour flags cover the colours of those cubes;
//   - the start position stands on solid ground.
// A part (a piece other files name) must carry no LevelPrefabScript and is checked no further.
// (Unknown components and fields, and paths with too few points, are refused when the file is
// read.)
#include <string>
#include <vector>

#include "campaign/LevelBuilder.h"
#include "controller/GameColours.h"

namespace engine {
class GameObject;
}

namespace levels {

struct CubeCount {
    int total = 0;
    ColourArray<int> byColour;
};

// The fillable cubes of a tree: objects with a cube tag and a ColoredCubeScript.
CubeCount FillableCubes(const engine::GameObject& tree);

// True when a character of the given half height placed at `start` would stand on a solid
// (non-trigger) box of the tree, at most `drop` above it.
bool StandsOnGround(const engine::GameObject& tree, engine::Vec3 start, float halfHeight = 0.3f, float drop = 0.25f);

// One line per fault of the template `level`, built from the file `file` with `report`.
std::vector<std::string> CheckLevel(const std::string& file, const engine::GameObject& level,
                                    const BuildReport& report);

// A Remember stage's further needs: every fillable cube is a direct child of the template's
// first child (the round's start hides exactly those).
std::vector<std::string> CheckRememberStage(const std::string& file, const engine::GameObject& level);

// A Swapped path: its root at the origin without rotation, and every cube's parents at z 0
// without rotation (a cube's slide mixes local and world z); its cubes in the tier's colours;
// one finish ("SwappedFinish", a solid box); and solid ground where the character template
// stands (`start`).
std::vector<std::string> CheckSwappedPath(const std::string& file, const engine::GameObject& path,
                                          const std::vector<GameColour>& colours, engine::Vec3 start);

}  // namespace levels
