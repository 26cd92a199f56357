#pragma once
// The editor's camera holder: the wide flat box under the stage that carries the editor ground
// (and so the camera). A press that begins on it and is dragged turns it about its own vertical
// axis: right or up one way, left or down the other, 0.2 degrees per pixel per frame. Its
// collider is switched on 2.1 s into a visit, so it takes presses only from then on. The first
// frame of an orbit is the tutorial's first step.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class EditorCameraHolderScript : public engine::Behaviour<EditorCameraHolderScript> {
public:
    static constexpr float kSensitivity = 0.2f;

    float sensitivity = 0.0f;
    engine::Vec3 mouseReference{};
    engine::Vec3 mouseOffset{};
    engine::Vec3 rotation{};
    bool isRotating = false;

    void start() override;
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void update() override;

    // One frame of an orbit with the pointer at `pointer`.
    void RotateFrame(engine::Vec2 pointer);
};
