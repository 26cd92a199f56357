#pragma once
// A white plate of level 50's last phases: the first time the boss lands on it (a contact with
// an object tagged "Death") it turns into a cube of a drawn colour and goes away.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Collider;
}

class LevelBoss10WhitePlateScript : public engine::Behaviour<LevelBoss10WhitePlateScript> {
public:
    using Object = engine::Ref<engine::GameObject>;
    Object redCube;
    Object greenCube;
    Object blueCube;
    Object yellowCube;
    Object tourquoiseCube;
    bool touched = false;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    // The cube template for a draw of 1 to 5.
    const Object& CubeOfDraw(int draw) const;
};
