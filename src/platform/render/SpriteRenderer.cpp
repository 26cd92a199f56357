#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"

namespace engine {

void SpriteRenderer::collect(RenderFrame& frame, RenderStats& stats) {
    ++stats.sprites;
    static const std::shared_ptr<const Mesh> quad = Mesh::primitive(PrimitiveType::Quad);
    Mat4 model = transform().localToWorld();
    if (size_.x != 1 || size_.y != 1) model = model * Mat4::trs({}, Quat::identity(), {size_.x, size_.y, 1});
    frame.add(quad, false, true, model, color_);
}

}  // namespace engine
