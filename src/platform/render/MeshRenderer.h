#pragma once
// Draws a mesh with a material. material() hands out this renderer's own copy (made on first use,
// so a tint stays on this object); sharedMaterial() is the material as assigned, shared with every
// renderer that got it.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/DrawableComponent.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer, DrawableComponent> {
public:
    using ComponentKind = MeshRenderer;  // found on objects by its kind bit

    MeshRenderer();
    explicit MeshRenderer(PrimitiveType shape, std::shared_ptr<Material> material = nullptr);
    MeshRenderer(const MeshRenderer& o);

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> m) { mesh_ = std::move(m); }
    void setMesh(PrimitiveType shape) { mesh_ = Mesh::primitive(shape); }

    // This renderer's own material: the shared one is copied the first time it is asked for.
    Material& material();
    // Puts `m` on the renderer as it is, shared with whoever else uses it.
    void setMaterial(std::shared_ptr<Material> m);
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<Material> m) { setMaterial(std::move(m)); }
    bool ownsMaterial() const { return owned_; }

    void collect(RenderFrame& frame, RenderStats& stats) override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Material> material_;
    bool owned_ = false;
};

}  // namespace engine
