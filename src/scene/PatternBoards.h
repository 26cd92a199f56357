#pragma once
// The Pattern boards as templates of the asset registry, and the Pattern sequence's scene object.
//
// There are 61 board templates: the start board "pattern3_3_3First" and, for each of the three
// phases P = 3, 4, 5 and each of the 20 sizes N x M, "patternP_N_M". Each is laid out the same way:
// - the root stands unrotated at (0, 0, 2.8), carries the size's grid builder (with its ten level
//   texts read from content/pattern/<template>/textLevel001.txt ... textLevel010.txt) and a
//   `PatternDoMoveScript`;
// - M spawn lines `spawnLine1` ... at the root's origin, each with a `PatternSpawnMotionLineScript`
//   whose delays rise from the far row to the near row, so the rows come up one after another and
//   have all settled before a character jumping in lands;
// - a walking surface at the height of the cube cells' tops (kPatternBoardSurface above the
//   board), so empty cells, coins, the start cell and sunk cubes can all be stood on, while a hop
//   off the board falls. On the step boards each row carries its own strip, rising with its row
//   (a strip standing still would push the character of the previous board as the new board
//   slides in); the start board carries one slab on its root, which is there before the rows rise
//   and holds the character spawned on it;
// - on the step boards, two power-up spawn points on the tops of two edge cells, on the spawn
//   lines of their rows.
#include <string>
#include <string_view>

#include "modes/pattern/grids/PatternGridScript.h"

namespace engine {
class AssetRegistry;
class GameObject;
class World;
}  // namespace engine
class LevelEndlessGeneratorScript;

namespace scene {

inline constexpr std::string_view kPatternStartBoard = "pattern3_3_3First";
// Height of the walking surface above a resting board's root: the top of a cube cell placed at
// the builders' 0.1.
inline constexpr float kPatternBoardSurface = 0.3f;
// The first row's and the last row's spawn delay.
inline constexpr float kPatternFirstRowDelay = 0.3f;
inline constexpr float kPatternLastRowDelay = 1.2f;

// "patternP_N_M" for phase 1 to 3.
std::string patternBoardName(int phase, int columns, int rows);
// The content file of level text 1 to 10 of a template, below the content folder.
std::string patternLevelTextPath(std::string_view boardName, int text);
// That text as the boards share it: none when it is missing or longer than
// PatternGridScript::kMaxLevelTextBytes (logged either way).
TextAssetRef patternLevelText(std::string_view boardName, int text);

// Registers the 61 board templates; templates already there are kept.
void registerPatternBoards(engine::AssetRegistry& assets);
// Registers what the sequence needs and sets its template fields: the boards, the characters and
// their parts.
void bindPatternSequence(LevelEndlessGeneratorScript& sequence, engine::AssetRegistry& assets);
// The scene object "LevelEndlessGenerator" with the Pattern sequence, its templates set when the
// first board is placed.
LevelEndlessGeneratorScript& buildPatternSequence(engine::World& world);

}  // namespace scene
