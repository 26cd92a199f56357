#pragma once
// What the controller asks of the level loader (`LevelLevelGeneratorScript`), which derives its
// component from this: load the campaign level named by "LevelSelect", or the stage of a
// challenge tier that the tier's stored counter names.
#include "platform/core/Component.h"

namespace challenge_series {
struct LevelTier;
}
namespace engine {
class GameObject;
}

class LevelLoaderLink : public engine::Component {
public:
    virtual void GenerateLevel() = 0;
    // Whether the level of that number has a template to play; a level whose file is faulty has
    // none, and the level start leaves the level list as it is.
    virtual bool CanLoadLevel(int levelSelect) = 0;
    // The tier's stage picker, and whether the stage it would load has a template.
    virtual void GenerateStage(const challenge_series::LevelTier& tier) = 0;
    virtual bool CanLoadStage(const challenge_series::LevelTier& tier) = 0;
    // The level or stage loaded in this scene; none before the first load.
    virtual engine::GameObject* LoadedLevel() const = 0;
};
