#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"

namespace engine {

void SpriteRenderer::collect(RenderFrame& frame, RenderStats& stats) {
    ++stats.sprites;
    static const std::shared_ptr<const Mesh> quad = Mesh::primitive(PrimitiveType::Quad);
    Mat4 model = transform().localToWorld();
    // The size scales the quad's own x and y: the model's first two columns.
    if (size_.x != 1 || size_.y != 1)
        for (int r = 0; r < 4; ++r) {
            model.m[r] *= size_.x;
            model.m[4 + r] *= size_.y;
        }
    frame.add(quad, false, true, model, color_);
}

}  // namespace engine
