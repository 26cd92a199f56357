// The level loader's scene object. Its templates (cubes, characters, parts) are registered and
// its spawner fields set when the first level of a scene load is asked for: most loads of the
// scene play no level. The level templates themselves come from the level library, one file at a
// time, when each level is first played.
#include <string>

#include "campaign/LevelLevelGeneratorScript.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "scene/Screens.h"
#include "scene/TemplateRegistry.h"

namespace scene {

void buildLevelLoader(engine::World& world) {
    auto& loader = world.createObject("LevelLevelGenerator").addComponent<LevelLevelGeneratorScript>();
    engine::AssetRegistry* assets = &world.assets();
    loader.templateBinder = [assets](LevelLevelGeneratorScript& l) {
        registerAllTemplates(*assets);
        for (const std::string& missing : l.BindTemplates(*assets))
            engine::Log::error("level loader: no template '" + missing + "'");
    };
}

}  // namespace scene
