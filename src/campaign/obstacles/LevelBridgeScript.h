#pragma once
// A bridge that moves its child 0 once, to `localEndPosition` over `moveTime`, at the first
// "Bridge" landing; later landings do nothing.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class LevelBridgeScript : public engine::Behaviour<LevelBridgeScript> {
public:
    engine::Vec3 localEndPosition;
    float moveTime = 0;
    bool childMoved = false;

    void MoveChildToEndPosition();

    static std::string Problem(const LevelBridgeScript& bridge);
};
