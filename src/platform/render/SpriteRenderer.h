#pragma once
// A flat, unlit, two-sided coloured rectangle in its object's x-y plane (one unit square unless
// resized). Turn the object 90 degrees about x to lay it on the ground.
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/DrawableComponent.h"

namespace engine {

class SpriteRenderer : public Behaviour<SpriteRenderer, DrawableComponent> {
public:
    using ComponentKind = SpriteRenderer;  // found on objects by its kind bit

    SpriteRenderer() = default;
    explicit SpriteRenderer(Color c) : color_(c) {}

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    void collect(RenderFrame& frame, RenderStats& stats) override;

private:
    Color color_ = Color::white();
    Vec2 size_{1, 1};
};

}  // namespace engine
