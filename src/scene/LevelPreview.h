#pragma once
// A scene for reviewing one level file: the level built from the file, the first character
// standing at its start, seen from straight above so the whole level fills the view. The review
// tool (cubiloom --render-level FILE --screenshot PNG) shows it for a few frames and saves it.
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace scene {

inline constexpr int kLevelPreviewScene = 2;

// Registers the preview of `file` as scene kLevelPreviewScene. The file's faults, and those of
// the level checks, are written into `problems` when the scene is built.
void registerLevelPreview(engine::World& world, const std::string& file, std::vector<std::string>& problems);

}  // namespace scene
