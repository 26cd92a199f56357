#pragma once
// A wheel that spins when the character lands on it: quarter turns of its world yaw, each over
// `rotationTime` and 0.01 s apart, four of them the plus way or five the minus way
// (`rotatePlus90` picks, and never changes). The last quarter of a spin does not advance
// `startRotation`, so the first quarter of the next spin aims where the wheel already stands.
// A landing during a spin starts a second chain beside the first, both counting on `counter`.
#include "platform/core/Behaviour.h"

class LevelFakeWheelScript : public engine::Behaviour<LevelFakeWheelScript> {
public:
    static const engine::MethodTable<LevelFakeWheelScript>& methods();

    // The quarter steps of a spin, plus and minus, beyond which `counter` ends it.
    static constexpr int kPlusLimit = 3;
    static constexpr int kMinusLimit = 4;

    bool rotatePlus90 = false;
    int startRotation = 0;
    // Kept from the template; nothing reads it.
    int constantStartRotation = 0;
    float rotationTime = 0;
    // Quarter steps of the spin under way; 0 while idle.
    int counter = 0;

    void RotatePlus();
    void RotateMinus();

private:
    void Quarter(int by, int limit, const char* again);
};
