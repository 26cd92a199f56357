#pragma once
// What the controller asks of the level loader (`LevelLevelGeneratorScript`), which derives its
// component from this: load the campaign level named by "LevelSelect". The challenge stage
// loaders join it as further operations.
#include "platform/core/Component.h"

class LevelLoaderLink : public engine::Component {
public:
    virtual void GenerateLevel() = 0;
    // Whether the level of that number has a template to play; a level whose file is faulty has
    // none, and the level start leaves the level list as it is.
    virtual bool CanLoadLevel(int levelSelect) = 0;
};
