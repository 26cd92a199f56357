#include "paint/PaintBackdrop.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"

engine::Color PaintBackdrop::LitFromAbove(engine::Color base, const engine::RenderFrame& frame) {
    // As the scene's shader lights a face: ambient plus the rest times the light on it.
    const float d = std::max(frame.towardLight.y, 0.0f);
    const float a = frame.ambient;
    return {base.r * (a + (1 - a) * d * frame.lightColor.r), base.g * (a + (1 - a) * d * frame.lightColor.g),
            base.b * (a + (1 - a) * d * frame.lightColor.b), 1};
}

void PaintBackdrop::lateUpdate() {
    engine::World* world = gameObject().world();
    if (!world) return;
    engine::Renderer& renderer = engine::Renderer::of(*world);
    engine::Camera* camera = renderer.mainCamera();
    if (!camera) return;
    if (camera != camera_.get()) {
        onDisable();
        camera_ = engine::Ref<engine::Camera>(camera);
        cameraColour_ = camera->clearColor();
    }
    // The light does not move while a surface is open: the last frame's is this frame's.
    shown_ = LitFromAbove(colour, renderer.lastFrame());
    camera->setClearColor(shown_);
}

void PaintBackdrop::onDisable() {
    engine::Camera* camera = camera_.get();
    // A colour someone else put on the camera since stays.
    if (camera && camera->clearColor() == shown_) camera->setClearColor(cameraColour_);
    camera_ = engine::Ref<engine::Camera>();
}
