/*
 * Derives the canvas scale and root placement from the screen size, and registers the canvas with
 * the world's UiSystem while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void Canvas::setReferenceResolution(Vec2 r) {
    if (r.x > 0 && r.y > 0) reference_ = r;
}

Vec2 Canvas::screenSize() const {
    World* w = hasOwner() ? gameObject().world() : nullptr;
    if (!w) return reference_;
    return {static_cast<float>(w->screenWidth()), static_cast<float>(w->screenHeight())};
}

float Canvas::scaleFactor() const {
    Vec2 s = screenSize();
    if (s.x <= 0 || s.y <= 0) return 1.0f;
    // Blending logarithms makes the mix geometric: a 2160 x 1920 screen on a 1080 x 1920 reference
    // gives 1 and 0, so a match of 0.5 scales by about 1.41.
    float lw = std::log2(s.x / reference_.x), lh = std::log2(s.y / reference_.y);
    return std::exp2(lerp(lw, lh, match_));
}

UiPlacement Canvas::placement() const {
    float k = scaleFactor();
    Vec2 s = screenSize();
    UiPlacement p;
    p.valid = true;
    p.toScreen = Affine2D::scaling(k, k);
    p.local = {0, 0, s.x / k, s.y / k};
    return p;
}

void Canvas::onEnable() {
    if (World* w = gameObject().world()) UiSystem::of(*w).addCanvas(*this);
}

void Canvas::onDisable() {
    // Looked up rather than through of(), so disabling never asks for a new UiSystem.
    if (World* w = gameObject().world())
        if (UiSystem* ui = w->subsystem<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace engine
