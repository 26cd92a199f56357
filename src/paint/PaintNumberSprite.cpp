#include "paint/PaintNumberSprite.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderFrame.h"

void PaintNumberSprite::collect(engine::RenderFrame& frame, engine::RenderStats& stats) {
    static const std::shared_ptr<const engine::Mesh> quad = engine::Mesh::primitive(engine::PrimitiveType::Quad);
    const engine::Mat4 model = transform().localToWorld();
    // The blank cell as a cell's sprite is drawn (unlit, both sides), so it batches with them.
    engine::Mat4 blank = model;
    for (int r = 0; r < 4; ++r) {
        blank.m[r] *= face;
        blank.m[4 + r] *= face;
    }
    ++stats.sprites;
    frame.add(quad, false, true, blank, engine::Color::white());
    if (strokes) {
        ++stats.meshRenderers;
        frame.add(strokes, false, false, model, ink);
    }
}
