#pragma once
// What the controller asks of the Snake builder (`LevelSnakeGeneratorScript`), which derives its
// component from this.
#include "platform/core/Component.h"

class SnakeBuilderLink : public engine::Component {
public:
    virtual void GenerateStart() = 0;
};
