#pragma once
// The number of an unpainted picture cell as it is drawn: the blank white cell with the number's
// strokes and frame on it, one square that shows the number's picture, so each shown number costs
// the frame one object and two triangles.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/DrawableComponent.h"
#include "platform/render/Mesh.h"

class PaintNumberSprite : public engine::Behaviour<PaintNumberSprite, engine::DrawableComponent> {
public:
    std::shared_ptr<const engine::Mesh> cell;  // in the cell's x-y plane, facing its -z (up)

    void collect(engine::RenderFrame& frame, engine::RenderStats& stats) override;
};
