#pragma once
// A directional light shining along its object's forward axis. The renderer uses the first live
// one; without any, a default light falls from above, in front and to the left.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace engine {

class Light : public Behaviour<Light> {
public:
    using ComponentKind = Light;  // found on objects by its kind bit

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void setIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
    Vec3 direction() const;  // the way the light travels

    void onEnable() override;
    void onDisable() override;

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

}  // namespace engine
