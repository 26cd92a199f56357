/*
 * Turns the shape library's characters into complete game objects in the asset registry. Both
 * lookups return a template already registered under the wanted name; otherwise they fetch the
 * shape and pass it to build(), which takes its meshes from baked() and its materials from
 * colourMaterials(). The meshes stay in a cache keyed by the field name, so the play body and the
 * editor body of a slot share them and differ in name, scale and collider.
 */
#include "scene/CharacterTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "campaign/PlayerObstacleContacts.h"
#include "characters/CharacterFields.h"
#include "characters/CharacterSpawner.h"
#include "characters/PrimitiveModel.h"
#include "characters/ShapeLibrary.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "player/ColourMaterialSet.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPickUps.h"
#include "scene/CubeTemplates.h"
#include "scene/PartTemplates.h"
#include "scene/TemplateRegistry.h"

namespace scene {

namespace {

using engine::Color;

// From the drawing frame of the shape files (y up, z front, the feet at y = -0.3) to the
// character frame (z up, -x front).
engine::Quat characterFrame() { return engine::Quat::euler(-90, 90, 0).inverse(); }

// Baked once per process; the meshes never change.
struct BakedLook {
    std::shared_ptr<const engine::Mesh> body;
    std::vector<std::pair<Color, std::shared_ptr<const engine::Mesh>>> details;
};

// The field name alone is the key, so look is read on the first call for a field and ignored
// afterwards. The returned reference stays valid while the cache grows, because a std::map does
// not move its entries.
const BakedLook& baked(std::string_view field, const CharacterShape& look) {
    static std::map<std::string, BakedLook, std::less<>> cache;
    auto it = cache.find(field);
    if (it != cache.end()) return it->second;
    const engine::Quat frame = characterFrame();
    BakedLook out;
    const std::string name(field);
    out.body = look.body.bake(name + "Body", frame);
    int n = 0;
    for (const auto& [colour, model] : look.details)
        out.details.emplace_back(colour, model.bake(name + "Detail" + std::to_string(++n), frame));
    return cache.emplace(name, std::move(out)).first->second;
}

engine::GameObject& build(engine::AssetRegistry& assets, std::string_view field, const CharacterShape& shape,
                          std::string_view templateName, bool editorBody) {
    const float scale = editorBody ? kEditorBodyScale : 1.0f;
    const BakedLook& look = baked(field, shape);
    const ColourMaterialSet& materials = colourMaterials(assets);
    engine::GameObject& t = assets.create(std::string(templateName));
    t.transform().setLocalScale({scale, scale, scale});
    t.setTag("Player");
    t.transform().setPosition({0, kCharacterFootDepth, 0});
    // characterFrame() bakes the inverse of this rotation into the meshes, so the two cancel and
    // the model stands as it was drawn.
    t.transform().setRotation(engine::Quat::euler(-90, 90, 0));
    if (!editorBody) {
        t.addComponent<engine::BoxCollider>().setSize({kCharacterBoxSize, kCharacterBoxSize, kCharacterBoxSize});
    } else {
        // An editor body is touched on its own shape: a box around it would stand in front of the
        // parts added on its face and take their taps.
        std::vector<engine::Vec3> points;
        // These are the mesh's own points, without kEditorBodyScale, which sits on the root's
        // transform.
        for (const engine::MeshVertex& v : look.body->vertices()) points.push_back(v.position);
        t.addComponent<engine::MeshCollider>().setVertices(std::move(points));
    }
    t.addComponent<engine::Rigidbody>().setConstraints(engine::Rigidbody::FreezeRotation);
    auto& body = t.addComponent<engine::MeshRenderer>();
    body.setMesh(look.body);
    body.setMaterial(materials.startColor);
    t.addComponent<PlayerMovement>();
    t.addComponent<PlayerLevelMovement>();
    materials.ApplyTo(t.addComponent<PlayerInteraction>());
    t.addComponent<PlayerPickUps>();
    t.addComponent<PlayerObstacleContacts>();
    int n = 0;
    for (const auto& [colour, mesh] : look.details) {
        engine::GameObject& detail = t.createChild("Detail" + std::to_string(++n));
        auto& r = detail.addComponent<engine::MeshRenderer>();
        r.setMesh(mesh);
        // A material made for this detail, not one of the shared set, so its colour does not
        // follow the body's.
        r.setMaterial(engine::Material::create(colour, std::string(field) + "Detail"));
    }
    return t;
}

}  // namespace

// A name already in the registry is returned whatever it holds; one that neither the registry nor
// the shape library knows gives null.
engine::GameObject* characterTemplate(engine::AssetRegistry& assets, std::string_view field) {
    if (engine::GameObject* existing = assets.find(field)) return existing;
    const CharacterShape* shape = ShapeLibrary::shipped().character(field);
    return shape ? &build(assets, field, *shape, field, false) : nullptr;
}

// An empty name stands for a slot outside the range, and editorSlotBodyTemplate() uses it as its
// range check.
std::string editorSlotBodyName(int slot) {
    if (slot < 1 || slot > CharacterFields::kEditorSlots) return {};
    if (slot == 1) return "slot01Cylinder";
    return (slot < 10 ? "slot0" : "slot") + std::to_string(slot) + "Object";
}

engine::GameObject* editorSlotBodyTemplate(engine::AssetRegistry& assets, int slot) {
    const std::string name = editorSlotBodyName(slot);
    if (name.empty()) return nullptr;
    if (engine::GameObject* existing = assets.find(name)) return existing;
    // Slot 1 maps to player100 and slot 10 to player109, the play body whose baked meshes are
    // reused.
    const std::string field = "player" + std::to_string(99 + slot);
    const CharacterShape* shape = ShapeLibrary::shipped().character(field);
    return shape ? &build(assets, field, *shape, name, true) : nullptr;
}

// A kind without a shape is passed over, since the null result is not looked at.
void registerCharacterTemplates(engine::AssetRegistry& assets) {
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) characterTemplate(assets, k.field);
}

std::vector<std::string> bindSpawnerTemplates(CharacterSpawner& spawner, engine::AssetRegistry& assets) {
    // Registering comes first, as the spawner takes its templates from this registry.
    registerAllTemplates(assets);
    return spawner.BindTemplates(assets);
}

}  // namespace scene
