#pragma once
// The number of an unpainted picture cell as it is drawn: the blank white cell and the number's
// strokes and frame on it, from one component, so each shown number costs the frame one object
// rather than two. The strokes lie just above the cell's x-y plane, towards its -z (up).
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/DrawableComponent.h"
#include "platform/render/Mesh.h"

class PaintNumberSprite : public engine::Behaviour<PaintNumberSprite, engine::DrawableComponent> {
public:
    std::shared_ptr<const engine::Mesh> strokes;
    engine::Color ink = engine::Color::black();
    float face = 1;  // the blank cell's side

    void collect(engine::RenderFrame& frame, engine::RenderStats& stats) override;
};
