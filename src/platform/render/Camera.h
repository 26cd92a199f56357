#pragma once
// A camera looks along its object's forward axis (+z), with +x to the right and +y up. Screen
// points are pixels of the world's screen, origin bottom-left, y growing upwards; a screen point's
// z is the distance in front of the camera along its forward axis.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class World;

class Camera : public Behaviour<Camera> {
public:
    using ComponentKind = Camera;  // found on objects by its kind bit

    // The first live camera tagged "MainCamera", else the first live camera; null when none.
    static Camera* main();
    static Camera* main(World& world);

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float deg) { fieldOfView_ = clampf(deg, 1.0f, 179.0f); }
    float nearClip() const { return near_; }
    float farClip() const { return far_; }
    void setClipPlanes(float nearDist, float farDist);
    Color clearColor() const { return clearColor_; }
    void setClearColor(Color c) { clearColor_ = c; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthoSize_; }  // half the view's height in world units
    void setOrthographicSize(float s) { orthoSize_ = s > 1e-4f ? s : 1e-4f; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the renderer's eye space (right-handed, looking down -z), and eye to clip space.
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Ray screenPointToRay(Vec2 pixel) const;
    Vec3 worldToViewportPoint(Vec3 world) const;  // x, y in 0..1

    void onEnable() override;
    void onDisable() override;

private:
    World* screenWorld() const;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Color clearColor_{0.19f, 0.30f, 0.47f, 1.0f};
    bool orthographic_ = false;
    float orthoSize_ = 5.0f;
};

}  // namespace engine
