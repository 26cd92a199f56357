#pragma once
// The table under a paint surface. The camera looks straight down on the surface and sees the
// table only around it, so the table is the main camera's clear colour rather than a plane under
// everything, which every pixel of the screen would shade before the cells cover it. The colour
// is the one a flat face looking up shows in the frame's light; the camera gets its own colour
// back when the backdrop goes.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
class RenderFrame;
}  // namespace engine

class PaintBackdrop : public engine::Behaviour<PaintBackdrop> {
public:
    engine::Color colour = engine::Color::white();

    // `base` on a face looking up, lit by the light and the ambient share of `frame`.
    static engine::Color LitFromAbove(engine::Color base, const engine::RenderFrame& frame);

    void lateUpdate() override;
    void onDisable() override;

private:
    engine::Ref<engine::Camera> camera_;
    engine::Color cameraColour_;
    engine::Color shown_;
};
