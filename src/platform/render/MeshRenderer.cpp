#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderFrame.h"

namespace engine {

namespace {
const std::shared_ptr<Material>& defaultMaterial() {
    static const std::shared_ptr<Material> m = Material::create(Color::white(), "Default");
    return m;
}
}  // namespace

MeshRenderer::MeshRenderer() : mesh_(Mesh::primitive(PrimitiveType::Cube)), material_(defaultMaterial()) {}

MeshRenderer::MeshRenderer(PrimitiveType shape, std::shared_ptr<Material> material)
    : mesh_(Mesh::primitive(shape)), material_(material ? std::move(material) : defaultMaterial()) {}

MeshRenderer::MeshRenderer(const MeshRenderer& o) : Behaviour(o), mesh_(o.mesh_), material_(o.material_) {
    // A copy of an object with its own material gets its own as well: tinting the copy must not
    // tint the original, nor the other way round.
    if (o.owned_ && material_) {
        material_ = material_->copy();
        owned_ = true;
    }
}

Material& MeshRenderer::material() {
    if (!owned_) {
        material_ = (material_ ? material_ : defaultMaterial())->copy();
        owned_ = true;
    }
    return *material_;
}

void MeshRenderer::setMaterial(std::shared_ptr<Material> m) {
    material_ = m ? std::move(m) : defaultMaterial();
    owned_ = false;
}

void MeshRenderer::collect(RenderFrame& frame, RenderStats& stats) {
    ++stats.meshRenderers;
    const Material& m = *material_;
    frame.add(mesh_, m.lit(), false, transform().localToWorld(), m.color());
}

}  // namespace engine
