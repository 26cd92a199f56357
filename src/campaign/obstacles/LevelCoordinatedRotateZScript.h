#pragma once
// Swings the object's world yaw back and forth by `rotatingAmount` degrees: a swing over
// `rotationTime`, a rest of 0.1 s plus `pauseTime`, the swing back, for as long as the object
// lives. Objects with equal times swing in step.
#include "platform/core/Behaviour.h"

class LevelCoordinatedRotateZScript : public engine::Behaviour<LevelCoordinatedRotateZScript> {
public:
    static const engine::MethodTable<LevelCoordinatedRotateZScript>& methods();

    bool rotatePlus = false;
    int rotatingAmount = 0;
    // The yaw the next swing starts from; every swing moves it.
    int startRotation = 0;
    float rotationTime = 0;
    float pauseTime = 0;

    void start() override;
    void RotatePlus();
    void RotateMinus();

private:
    void Swing(int by, const char* next);
};
