#pragma once
// Base of the components that put 3D instances into a frame (mesh renderers, sprite renderers,
// particle emitters). A drawable joins its world's Renderer while it is live (its object shown
// and the component switched on) and leaves it otherwise; one drawn by its owner never joins.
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
    DrawableComponent(const DrawableComponent& o) : Component(o), drawnByOwner_(o.drawnByOwner_) {}

    void onEnable() override;
    void onDisable() override;

    // Kept as state only: something else (a surface that draws many cells as a few meshes) reads
    // it and draws it with the rest, so the renderer does not visit it one by one each frame.
    void setDrawnByOwner(bool byOwner);
    bool drawnByOwner() const { return drawnByOwner_; }

    // Adds this frame's instances; `stats` counts them by kind.
    virtual void collect(RenderFrame& frame, RenderStats& stats) = 0;

private:
    friend class Renderer;
    int slot_ = -1;  // place in the renderer's list while registered
    bool drawnByOwner_ = false;
};

}  // namespace engine
