#pragma once
// A Snake path cube's way out: the first time the character enters the cube's trigger, the cube
// waits for the generator's slide time of that moment, slides 15 cells back (towards -z) over 2 s
// and is removed 6 s after that first contact. Later contacts change nothing.
#include "platform/core/Behaviour.h"

class SnakeCubeScripts : public engine::Behaviour<SnakeCubeScripts> {
public:
    static const engine::MethodTable<SnakeCubeScripts>& methods();

    static constexpr float kSlideDistance = 15.0f;
    static constexpr float kSlideTime = 2.0f;
    static constexpr float kRemoveAfter = 6.0f;

    bool touched = false;

    void onTriggerEnter(engine::Collider& other) override;

    void MoveCube();
    void DestroyYourself();
};
