// The level loader's scene object. Its templates (cubes, characters, parts) are registered and
// its spawner fields set when the first level of a scene load is asked for: most loads of the
// scene play no level. The level templates themselves come from the level library, one file at a
// time, when each level is first played.
#include <string>

#include "campaign/ChallengeSwappedGeneratorScript.h"
#include "campaign/LevelLevelGeneratorScript.h"
#include "campaign/LevelLibrary.h"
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

void registerSwappedGenerator(engine::World& world) {
    engine::AssetRegistry& assets = world.assets();
    if (assets.find("ChallengeSwappedGenerator")) return;
    auto& generator = assets.create("ChallengeSwappedGenerator").addComponent<ChallengeSwappedGeneratorScript>();
    // Like the level loader's: the templates are registered and the fields set when a run starts.
    generator.templateBinder = [&assets](ChallengeSwappedGeneratorScript& g) {
        registerAllTemplates(assets);
        for (const std::string& missing : g.BindTemplates(assets))
            engine::Log::error("Swapped generator: no template '" + missing + "'");
        LevelLibrary& library = LevelLibrary::Of(assets);
        g.swappedLevelEasy =
            engine::Ref<engine::GameObject>(library.Template(std::string(ChallengeSwappedGeneratorScript::kEasyLevel)));
        g.swappedLevelMiddle = engine::Ref<engine::GameObject>(
            library.Template(std::string(ChallengeSwappedGeneratorScript::kMiddleLevel)));
    };
}

}  // namespace scene
