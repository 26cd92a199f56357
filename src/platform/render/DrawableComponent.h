#pragma once
// Base of the components that put 3D instances into a frame (mesh renderers, sprite renderers,
// particle emitters). A drawable joins its world's Renderer while it is live (its object shown
// and the component switched on) and leaves it otherwise.
#include "platform/core/Component.h"

namespace engine {

class RenderFrame;
class Renderer;
struct RenderStats;

class DrawableComponent : public Component {
public:
    using ComponentKind = DrawableComponent;  // found on objects by its kind bit
    KindBits kinds() const override { return Component::kinds() | kindBit<DrawableComponent>(); }

    DrawableComponent() = default;
    DrawableComponent(const DrawableComponent& o) : Component(o) {}

    void onEnable() override;
    void onDisable() override;

    // Adds this frame's instances; `stats` counts them by kind.
    virtual void collect(RenderFrame& frame, RenderStats& stats) = 0;

private:
    friend class Renderer;
    int slot_ = -1;  // place in the renderer's list while registered
};

}  // namespace engine
