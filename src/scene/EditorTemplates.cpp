/*
 * Builds the editor's templates on demand and wires them into the editor screens through a
 * callback. One half creates named objects in the asset registry, using each name as the mark that
 * the work is done, so a repeated call finds the builder and returns it. The other half stores a
 * closure on the screens that, when run, builds the interface, binds it to the world and then
 * fetches the builder. Failures to find a part, button or object are logged by name and do not
 * stop the sequence.
 */
#include "scene/EditorTemplates.h"

#include <string>

#include "editor/EditorCameraHolderScript.h"
#include "editor/EditorHoldButtonScript.h"
#include "editor/EditorScreens.h"
#include "editor/PlayerEditorGeneratorScript.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scene/CharacterTemplates.h"
#include "scene/PartTemplates.h"
#include "scene/Screens.h"
#include "scene/TemplateRegistry.h"

namespace scene {

namespace {

constexpr float kStageDiameter = 2.6f;
constexpr float kStageHeight = 0.14f;
// Taps on the floor around the stage reach the camera holder (an orbit, once it is switched on).
constexpr engine::Vec3 kOrbitAreaSize{16, 0.1f, 16};

void shape(engine::GameObject& g, engine::PrimitiveType type, engine::Color colour, const std::string& name) {
    auto& r = g.addComponent<engine::MeshRenderer>();
    r.setMesh(engine::Mesh::primitive(type));
    r.setMaterial(engine::Material::create(colour, name));
}

// The collider sits on the ground object itself, so the scales of the stage and rim children do
// not stretch it.
engine::GameObject& buildGround(engine::AssetRegistry& assets) {
    engine::GameObject& ground = assets.create("editorGround");
    // The stage: a low round plinth with a pale top ring; its box holds the body up until the
    // body's rigid body is taken away.
    engine::GameObject& stage = ground.createChild("EditorStage");
    stage.transform().setLocalPosition({0, kEditorStageTop - kStageHeight * 0.5f, 0});
    // The y scale is half the height, 0.07, while the box below takes the full 0.14. Both are
    // centred at 0.46 - 0.07 = 0.39, so the box runs from 0.32 up to the stage top at 0.46.
    stage.transform().setLocalScale({kStageDiameter, kStageHeight * 0.5f, kStageDiameter});
    shape(stage, engine::PrimitiveType::Cylinder, {0.36f, 0.4f, 0.52f, 1}, "EditorStage");
    engine::GameObject& rim = ground.createChild("EditorStageRim");
    rim.transform().setLocalPosition({0, kEditorStageTop - 0.005f, 0});
    rim.transform().setLocalScale({kStageDiameter + 0.08f, 0.5f, kStageDiameter + 0.08f});
    shape(rim, engine::PrimitiveType::Ring, {0.86f, 0.88f, 0.95f, 1}, "EditorStageRim");
    auto& support = ground.addComponent<engine::BoxCollider>();
    support.setSize({kStageDiameter, kStageHeight, kStageDiameter});
    support.setCenter({0, kEditorStageTop - kStageHeight * 0.5f, 0});
    // The floor a little below the stage's top, wide enough to reach the horizon behind the top bar.
    engine::GameObject& floor = ground.createChild("EditorFloor");
    floor.transform().setLocalPosition({0, kEditorStageTop - 0.6f, 0});
    floor.transform().setLocalScale({60, 1, 60});
    shape(floor, engine::PrimitiveType::Plane, {0.2f, 0.24f, 0.34f, 1}, "EditorFloor");
    return ground;
}

engine::GameObject& buildCameraHolder(engine::AssetRegistry& assets) {
    engine::GameObject& holder = assets.create("editorCameraHolder");
    auto& area = holder.addComponent<engine::BoxCollider>();
    area.setSize(kOrbitAreaSize);
    // The centre is set so that the upper face lies 0.01 above the stage top whatever the area's
    // thickness: 0.46 + 0.01 - 0.05 = 0.42, giving a face at 0.47.
    area.setCenter({0, kEditorStageTop + 0.01f - kOrbitAreaSize.y * 0.5f, 0});
    // Starts disabled, so the area takes no taps until other code enables it.
    area.setEnabled(false);
    holder.addComponent<EditorCameraHolderScript>();
    // Unturned and unscaled at the holder's origin: the editor views set the camera's local pose
    // relative to it.
    holder.createChild("EditorGround").setTag("EditorGround");
    return holder;
}

}  // namespace

engine::GameObject& registerEditorTemplates(engine::AssetRegistry& assets) {
    // The builder is created last, so finding it means that an earlier call got past the ground
    // and the holder, and nothing is registered twice.
    if (engine::GameObject* builder = assets.find("playerEditorGenerator")) return *builder;
    registerAllTemplates(assets);
    engine::GameObject& ground = assets.has("editorGround") ? assets.get("editorGround") : buildGround(assets);
    engine::GameObject& holder =
        assets.has("editorCameraHolder") ? assets.get("editorCameraHolder") : buildCameraHolder(assets);

    engine::GameObject& t = assets.create("playerEditorGenerator");
    auto& builder = t.addComponent<PlayerEditorGeneratorScript>();
    builder.ground = PlayerEditorGeneratorScript::Object(&ground);
    builder.cameraHolder = PlayerEditorGeneratorScript::Object(&holder);
    // Slots count from 1. SlotBody(slot) yields a pointer to a member, through which that slot's
    // template is stored in the builder.
    for (int slot = 1; slot <= PlayerEditorGeneratorScript::kSlots; ++slot)
        builder.*PlayerEditorGeneratorScript::SlotBody(slot) =
            PlayerEditorGeneratorScript::Object(editorSlotBodyTemplate(assets, slot));
    // A missing part is only reported. The template is returned all the same, and later calls
    // leave at the first line, so the binding is not tried again.
    for (const std::string& missing : bindPartTemplates(builder, assets))
        engine::Log::error("editor builder: no part template '" + missing + "'");
    return t;
}

void bindEditorScreens(EditorScreens& screens, engine::AssetRegistry& assets, engine::GameObject& holder) {
    engine::AssetRegistry* registry = &assets;
    // Nothing is built here; the work waits until prepareVisit is run. The registry is held as a
    // plain pointer and must outlive the callback, while the holder is held through a Ref and
    // tested before use. If the holder is gone, the building is skipped but the binding and the
    // template lookup still run.
    screens.prepareVisit = [registry, place = engine::Ref<engine::GameObject>(&holder)](EditorScreens& s) {
        if (engine::GameObject* p = place.get()) {
            buildEditorScreens(*p);
            for (const std::string& missing : AttachEditorHoldButtons(*p))
                engine::Log::error("editor screens: no arrow button '" + missing + "'");
        }
        // Runs after the screens are built, because the objects it looks for in the world include
        // the ones just created.
        for (const std::string& missing : s.BindScene(*s.gameObject().world()))
            engine::Log::error("editor screens: no object for '" + missing + "'");
        s.playerEditorGenerator = EditorScreens::Object(&registerEditorTemplates(*registry));
    };
}

}  // namespace scene
