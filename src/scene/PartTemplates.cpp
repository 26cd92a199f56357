#include "scene/PartTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "characters/EditorBoss07LightningScript.h"
#include "characters/EditorObjectScript.h"
#include "characters/EditorParticleEffect02Script.h"
#include "characters/EditorParticleEffectScript.h"
#include "characters/PartCatalogue.h"
#include "characters/PrimitiveModel.h"
#include "characters/ShapeLibrary.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scene/CameraRig.h"

namespace scene {

namespace {

using engine::Color;
using engine::Vec3;

// The base tint of every part; the saved colour replaces it.
constexpr Color kWhite{1.0f, 1.0f, 1.0f};

// The closest any part comes to the camera: the editor's front and tilt views (the nearest) with
// the part at the corner of its box turned towards the camera and its pieces reaching out of it.
// The play views look from much farther off.
constexpr float kNearestPartDistance = 3.0f;

// The most pixels one unit of a part's own model spans on the 1920-pixel-tall canvas: there,
// at the part's largest scale.
float partPixelsPerUnit(float partScale) {
    const float focal = 1920.0f * 0.5f / std::tan(kCameraFieldOfView * 0.5f * engine::kDeg2Rad);
    return focal / kNearestPartDistance * partScale * EditorObjectScript::kDefaultMaxScale;
}

constexpr int kPartCoarserCuts = 3;

// Weapons and effects are touched on their own shape; the rest on their box.
bool usesMeshCollider(std::string_view name) { return name.substr(0, 6) == "Weapon" || name.substr(0, 7) == "Effects"; }

struct BakedLook {
    std::shared_ptr<const engine::Mesh> main;
    std::shared_ptr<const engine::Mesh> trim;  // none for a part of one piece
    std::vector<std::pair<Color, std::shared_ptr<const engine::Mesh>>> accents;
    float scale = 0.5f;
    Vec3 boundsMin, boundsMax;
};

const BakedLook& baked(const PartCatalogue::Kind& kind) {
    static std::map<std::string_view, BakedLook> cache;
    auto it = cache.find(kind.name);
    if (it != cache.end()) return it->second;
    // A part the shape files lack (logged when they were read) stands as a plain cube.
    PartShape look;
    if (const PartShape* shape = ShapeLibrary::shipped().part(kind.name)) look = *shape;
    if (look.main.empty()) look.main.add(engine::PrimitiveType::Cube, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    // Drawn as it shows at its start rotation: the template's own frame undoes that rotation.
    const engine::Quat frame = engine::Quat::euler(kind.startRotation).inverse();
    const std::string name(kind.name);
    BakedLook out;
    out.scale = look.scale;
    // The pieces of a part always show together: what one hides of another is left out.
    std::vector<std::pair<std::string, const PrimitiveModel*>> models = {{name, &look.main}};
    if (!look.trim.empty()) models.emplace_back(name + "Trim", &look.trim);
    int n = 0;
    for (const auto& accent : look.accents) models.emplace_back(name + "Accent" + std::to_string(++n), &accent.second);
    // Parts mostly show well under their largest: coarser cuts for a part farther off or smaller.
    auto meshes = PrimitiveModel::bakeTogether(models, frame, partPixelsPerUnit(look.scale), kPartCoarserCuts);
    out.main = meshes[0];
    if (!look.trim.empty()) out.trim = meshes[1];
    for (size_t k = 0; k < look.accents.size(); ++k)
        out.accents.emplace_back(look.accents[k].first, meshes[meshes.size() - look.accents.size() + k]);
    out.boundsMin = Vec3{1e9f, 1e9f, 1e9f};
    out.boundsMax = -out.boundsMin;
    for (const auto& mesh : meshes) {
        if (mesh->vertices().empty()) continue;  // wholly hidden in the other pieces
        for (int a = 0; a < 3; ++a) {
            out.boundsMin[a] = std::min(out.boundsMin[a], mesh->boundsMin()[a]);
            out.boundsMax[a] = std::max(out.boundsMax[a], mesh->boundsMax()[a]);
        }
    }
    return cache.emplace(kind.name, std::move(out)).first->second;
}

// The small cube that the effect parts release: white until it takes the part's colour.
engine::GameObject& effectCube(engine::AssetRegistry& assets) {
    if (engine::GameObject* cube = assets.find("editorEffectCube")) return *cube;
    engine::GameObject& cube = assets.create("editorEffectCube");
    cube.transform().setLocalScale({0.01f, 0.01f, 0.01f});
    auto& r = cube.addComponent<engine::MeshRenderer>();
    r.setMesh(engine::Mesh::primitive(engine::PrimitiveType::Cube));
    r.setMaterial(engine::Material::create(kWhite, "EditorEffectCube"));
    return cube;
}

// The parts that animate themselves: the lightning spins; the effects release cubes, the
// rising ones left behind (1, 3, 5) or the ones that stay on the part (2, 4).
void animate(engine::AssetRegistry& assets, engine::GameObject& t, const PartCatalogue::Kind& kind) {
    const std::string_view name = kind.name;
    if (name == "Boss07") {
        t.addComponent<EditorBoss07LightningScript>();
    } else if (name == "Effects01" || name == "Effects03" || name == "Effects05") {
        t.addComponent<EditorParticleEffectScript>().object1 = engine::Ref<engine::GameObject>(&effectCube(assets));
    } else if (name == "Effects02" || name == "Effects04") {
        t.addComponent<EditorParticleEffect02Script>().object1 = engine::Ref<engine::GameObject>(&effectCube(assets));
    }
}

engine::GameObject& build(engine::AssetRegistry& assets, const PartCatalogue::Kind& kind) {
    const BakedLook& look = baked(kind);
    engine::GameObject& t = assets.create(std::string(kind.field));
    t.transform().setRotation(engine::Quat::euler(kind.startRotation));
    const Vec3 standard{look.scale, look.scale, look.scale};
    t.transform().setLocalScale(standard);

    const auto white = engine::Material::create(kWhite, std::string(kind.name) + "White");
    auto& renderer = t.addComponent<engine::MeshRenderer>();
    renderer.setMesh(look.main);
    renderer.setMaterial(white);
    auto& part = t.addComponent<EditorObjectScript>();
    part.editorType = kind.code;
    part.SetStandardScale(standard);
    if (usesMeshCollider(kind.name)) {
        std::vector<Vec3> points;
        for (const auto* mesh : {look.main.get(), look.trim.get()})
            if (mesh)
                for (const engine::MeshVertex& v : mesh->vertices()) points.push_back(v.position);
        t.addComponent<engine::MeshCollider>().setVertices(std::move(points));
    } else {
        auto& box = t.addComponent<engine::BoxCollider>();
        const Vec3 size = look.boundsMax - look.boundsMin;
        box.setSize({std::max(size.x, 0.05f), std::max(size.y, 0.05f), std::max(size.z, 0.05f)});
        box.setCenter((look.boundsMin + look.boundsMax) * 0.5f);
    }

    animate(assets, t, kind);

    // Fixed-colour details sit below the tinted second piece, out of the saved colour's reach.
    engine::GameObject* accentsParent = &t;
    if (look.trim) {
        engine::GameObject& trim = t.createChild("Trim");
        auto& r = trim.addComponent<engine::MeshRenderer>();
        r.setMesh(look.trim);
        r.setMaterial(white);
        accentsParent = &trim;
    }
    int n = 0;
    for (const auto& [colour, mesh] : look.accents) {
        engine::GameObject& accent = accentsParent->createChild("Accent" + std::to_string(++n));
        auto& r = accent.addComponent<engine::MeshRenderer>();
        r.setMesh(mesh);
        r.setMaterial(engine::Material::create(colour, std::string(kind.name) + "Accent"));
    }
    return t;
}

}  // namespace

engine::GameObject* partTemplate(engine::AssetRegistry& assets, std::string_view fieldOrName) {
    const PartCatalogue::Kind* kind = PartCatalogue::KindNamed(fieldOrName);
    if (!kind) return nullptr;
    if (engine::GameObject* existing = assets.find(kind->field)) return existing;
    return &build(assets, *kind);
}

void registerPartTemplates(engine::AssetRegistry& assets) {
    for (const PartCatalogue::Kind& k : PartCatalogue::Kinds()) partTemplate(assets, k.field);
}

std::vector<std::string> bindPartTemplates(PartCatalogue& catalogue, engine::AssetRegistry& assets) {
    registerPartTemplates(assets);
    return catalogue.BindPartTemplates(assets);
}

}  // namespace scene
