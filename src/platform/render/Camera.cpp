#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace engine {

Camera* Camera::main() { return World::hasCurrent() ? main(World::current()) : nullptr; }

Camera* Camera::main(World& world) {
    Renderer* r = world.subsystem<Renderer>();
    return r ? r->mainCamera() : nullptr;
}

void Camera::setClipPlanes(float n, float f) {
    near_ = std::max(n, 1e-4f);
    far_ = std::max(f, near_ + 1e-3f);
}

World* Camera::screenWorld() const {
    if (hasOwner() && gameObject().world()) return gameObject().world();
    return World::hasCurrent() ? &World::current() : nullptr;
}

int Camera::pixelWidth() const {
    World* w = screenWorld();
    return w ? std::max(1, w->screenWidth()) : 1;
}
int Camera::pixelHeight() const {
    World* w = screenWorld();
    return w ? std::max(1, w->screenHeight()) : 1;
}
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Mat4 Camera::viewMatrix() const {
    // Our axes put +z in front of the viewer; the projection wants it behind, so mirror z.
    Mat4 flip;
    flip.at(2, 2) = -1;
    return flip * Mat4::trs(transform().position(), transform().rotation(), Vec3::one()).inverse();
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic_) return Mat4::orthographic(orthoSize_, aspect(), near_, far_);
    return Mat4::perspective(fieldOfView_, aspect(), near_, far_);
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    Vec3 eye = viewMatrix().transformPoint(world);
    Vec3 ndc = projectionMatrix().transformPoint(eye);
    // z is the depth in front of the camera; a point behind it has a negative z (and, through
    // the perspective divide, x and y mirrored about the centre).
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, -eye.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    float nx = s.x / static_cast<float>(pixelWidth()) * 2 - 1;
    float ny = s.y / static_cast<float>(pixelHeight()) * 2 - 1;
    const Transform& t = transform();
    if (orthographic_) {
        float halfH = orthoSize_, halfW = orthoSize_ * aspect();
        return t.position() + t.right() * (nx * halfW) + t.up() * (ny * halfH) + t.forward() * s.z;
    }
    float tanHalf = std::tan(fieldOfView_ * kDeg2Rad * 0.5f);
    // The point at depth z along forward, through the screen point.
    Vec3 local{nx * tanHalf * aspect() * s.z, ny * tanHalf * s.z, s.z};
    return t.position() + t.rotation() * local;  // the camera's scale plays no part
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
    const Transform& t = transform();
    if (orthographic_) {
        Vec3 o = screenToWorldPoint({pixel.x, pixel.y, near_});
        return {o, t.forward()};
    }
    Vec3 nearPoint = screenToWorldPoint({pixel.x, pixel.y, near_});
    return {nearPoint, (nearPoint - t.position()).normalized()};
}

void Camera::onEnable() {
    if (World* w = gameObject().world()) Renderer::of(*w).attachCamera(*this);
}

void Camera::onDisable() {
    if (World* w = gameObject().world())
        if (Renderer* r = w->subsystem<Renderer>()) r->detachCamera(*this);
}

}  // namespace engine
