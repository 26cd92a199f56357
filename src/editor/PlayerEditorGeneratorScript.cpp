#include "editor/PlayerEditorGeneratorScript.h"

#include <string>

#include "characters/EditorObjectScript.h"
#include "controller/GameManager.h"
#include "controller/PlayerInteractionLink.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/PlayerMovementLink.h"
#include "controller/SettingKeys.h"
#include "controller/SoundManagerScript.h"
#include "editor/EditorPartLists.h"
#include "editor/EditorScreens.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

using engine::GameObject;

engine::Singleton<PlayerEditorGeneratorScript> PlayerEditorGeneratorScript::instance;

namespace {

// Far enough to reach anything the editor camera can see.
constexpr float kRayLength = 1000.0f;

using Flag = bool PlayerEditorGeneratorScript::*;
struct HeldRow {
    Flag flag;
    std::string_view step;
};
using Script = PlayerEditorGeneratorScript;
constexpr HeldRow kMoveSteps[] = {
    {&Script::moveMinusX, "MoveObjectMinusXButton_isClicked"}, {&Script::movePlusX, "MoveObjectPlusXButton_isClicked"},
    {&Script::moveMinusY, "MoveObjectMinusYButton_isClicked"}, {&Script::movePlusY, "MoveObjectPlusYButton_isClicked"},
    {&Script::moveMinusZ, "MoveObjectMinusZButton_isClicked"}, {&Script::movePlusZ, "MoveObjectPlusZButton_isClicked"},
};
constexpr HeldRow kRotateSteps[] = {
    {&Script::rotateMinusX, "RotateObjectMinusXButton_isClicked"},
    {&Script::rotatePlusX, "RotateObjectPlusXButton_isClicked"},
    {&Script::rotateMinusY, "RotateObjectMinusYButton_isClicked"},
    {&Script::rotatePlusY, "RotateObjectPlusYButton_isClicked"},
    {&Script::rotateMinusZ, "RotateObjectMinusZButton_isClicked"},
    {&Script::rotatePlusZ, "RotateObjectPlusZButton_isClicked"},
};
constexpr HeldRow kScaleSteps[] = {
    {&Script::scaleBigger, "ScaleObjectBiggerButton_isClicked"},
    {&Script::scaleSmaller, "ScaleObjectSmallerButton_isClicked"},
};

}  // namespace

const engine::MethodTable<PlayerEditorGeneratorScript>& PlayerEditorGeneratorScript::methods() {
    static const engine::MethodTable<PlayerEditorGeneratorScript> t{
        {"SelectedGameObjectHitMarker", &Script::SelectedGameObjectHitMarker},
        {"SetScaleHitmarkingToFalse", &Script::SetScaleHitmarkingToFalse},
        {"RemoveRigidbodyAndDeactivateInteraction", &Script::RemoveRigidbodyAndDeactivateInteraction},
        {"EnableCameraRotation", &Script::EnableCameraRotation},
        {"EditorExitButton_isClicked", &Script::EditorExitButton_isClicked},
    };
    return t;
}

const engine::GeneratedMethods<PlayerEditorGeneratorScript>& PlayerEditorGeneratorScript::generatedMethods() {
    static const engine::GeneratedMethods<PlayerEditorGeneratorScript> t = [] {
        engine::GeneratedMethods<PlayerEditorGeneratorScript> rows;
        for (const PartCatalogue::Kind& part : PartCatalogue::Kinds())
            rows.push_back({EditorPartLists::HandlerName(part), [&part](Script& s) { s.AddPart(part); }});
        for (int slot = 1; slot <= kSlots; ++slot) {
            const std::string nn = (slot < 10 ? "0" : "") + std::to_string(slot);
            rows.push_back({"EditorSave" + nn + "Button_isClicked", [slot](Script& s) { s.SaveSlot(slot); }});
            rows.push_back({"EditorLoad" + nn + "Button_isClicked", [slot](Script& s) { s.LoadSlot(slot); }});
        }
        return rows;
    }();
    return t;
}

PlayerEditorGeneratorScript::Object PlayerEditorGeneratorScript::*PlayerEditorGeneratorScript::SlotBody(int slot) {
    static constexpr std::array<Object Script::*, kSlots> bodies = {
        &Script::slot01Cylinder, &Script::slot02Object, &Script::slot03Object, &Script::slot04Object,
        &Script::slot05Object,   &Script::slot06Object, &Script::slot07Object, &Script::slot08Object,
        &Script::slot09Object,   &Script::slot10Object,
    };
    return bodies[static_cast<size_t>(slot >= 2 && slot <= kSlots ? slot - 1 : 0)];
}

// ---- creation and start ------------------------------------------------------------------------

void PlayerEditorGeneratorScript::awake() {
    instance.claim(this);
    selectedGameObject = {};
    invoke("RemoveRigidbodyAndDeactivateInteraction", 1.9f);
    engine::World& world = *gameObject().world();
    if (GameObject* g = ground.get())
        world.instantiate(*g);
    else
        engine::Log::error("PlayerEditorGeneratorScript: no editor ground template");
    if (GameObject* holder = cameraHolder.get())
        localCameraHolder = Object(&world.instantiate(*holder));
    else
        engine::Log::error("PlayerEditorGeneratorScript: no camera holder template");
    invoke("EnableCameraRotation", 2.1f);
    addedObjectStartPosY = 1.5f;
    addedObjectStartPosZ = -0.5f;

    GameManager* gm = GameManager::instance.get();
    const int slot = gm ? gm->playerEditorSlotNumber : 0;
    GameObject* body = (this->*SlotBody(slot)).get();
    if (!body) {
        engine::Log::error("PlayerEditorGeneratorScript: no body template for slot " + std::to_string(slot));
        return;
    }
    GameObject& player = world.instantiate(*body, kBodyPosition, engine::Quat::euler(kBodyRotation));
    localPlayer = Object(&player);
    // The body stands still; its built-in parts are parts like any added one.
    if (auto* m = player.getComponent<PlayerMovementLink>()) m->setEnabled(false);
    if (auto* m = player.getComponent<PlayerLevelMovementLink>()) m->setEnabled(false);
    for (int i = 0; i < player.childCount(); ++i)
        if (auto* part = player.child(i).getComponent<EditorObjectScript>()) part->setEnabled(true);
    addedObjectStartPosY = 1.5f;
    addedObjectStartPosZ = -0.4f;
    if (gm) gm->GetPlayerInformation();
}

void PlayerEditorGeneratorScript::start() {
    moveObject = true;
    selectedObjectIsMoving = true;
    selectedObjectIsRotating = false;
    selectedObjectIsScaling = false;
    rotateX = true;
    rotateY = false;
    rotateZ = false;
    rotateObject = false;
    for (const HeldRow& r : kMoveSteps) this->*r.flag = false;
    for (const HeldRow& r : kRotateSteps) this->*r.flag = false;

    GameManager* gm = GameManager::instance.get();
    GameObject* mainCamera = gm ? gm->MainCamera.get() : nullptr;
    cam = engine::Ref<engine::Camera>(mainCamera ? mainCamera->getComponent<engine::Camera>() : nullptr);
    if (!cam) engine::Log::error("PlayerEditorGeneratorScript: the controller has no main camera");
    screens_ = engine::Ref<EditorScreens>(gameObject().world()->findComponent<EditorScreens>());
    isScaleHitmarking = false;

    if (keys::Music.get() == 1) {
        if (SoundManagerScript* sound = SoundManagerScript::instance.get()) {
            startRoutine(sound->BGMusicFadeOut(0));
            sound->SetCurrentMusic(sound->charEditorMusic);
            if (engine::AudioSource* music = sound->currentBGMusic.get()) music->Play();
            startRoutine(sound->BGMusicFadeIn(1));
        }
    }
}

void PlayerEditorGeneratorScript::update() {
    if (engine::Input::pointerDown()) SelectAt(engine::Input::pointerPosition());
    if (std::string_view step = HeldStep(); !step.empty()) call(step);
}

// ---- selection and the pulse -------------------------------------------------------------------

GameObject* PlayerEditorGeneratorScript::CurrentPart() const {
    if (GameObject* part = selectedGameObject.get()) return part;
    return previousSelectedGameObject.get();
}

bool PlayerEditorGeneratorScript::DialogShown() const {
    const EditorScreens* screens = screens_.get();
    const GameObject* bg = screens ? screens->exitOptionsBG.get() : nullptr;
    return bg && bg->activeInHierarchy();
}

void PlayerEditorGeneratorScript::SelectAt(engine::Vec2 pixel) {
    const engine::Camera* camera = cam.get();
    if (!camera) return;
    const auto hit = engine::Physics::raycast(camera->screenPointToRay(pixel), kRayLength);
    GameObject* hitObject = hit && hit->collider ? &hit->gameObject() : nullptr;
    if (hitObject && hitObject->getComponent<EditorObjectScript>()) {
        selectedGameObject = Object(hitObject);
        if (!DialogShown()) SelectedGameObjectHitMarker();
        return;
    }
    if (selectedGameObject) previousSelectedGameObject = selectedGameObject;
    selectedGameObject = {};
}

void PlayerEditorGeneratorScript::SelectedGameObjectHitMarker() {
    if (isScaleHitmarking) return;
    GameObject* part = selectedGameObject.get();
    if (!part) return;
    isScaleHitmarking = true;
    const engine::Vec3 s = part->transform().localScale();
    engine::Tween::scaleX(*part, s.x * kPulseFactor, kPulseTime);
    engine::Tween::scaleY(*part, s.y * kPulseFactor, kPulseTime);
    engine::Tween::scaleZ(*part, s.z * kPulseFactor, kPulseTime);
    startRoutine(ScaleHitmarkerBack(s.x, s.y, s.z, kPulseHold));
}

engine::Routine PlayerEditorGeneratorScript::ScaleHitmarkerBack(float x, float y, float z, float delayTime) {
    const Object pulsed = selectedGameObject;
    co_await engine::wait(delayTime);
    if (GameObject* part = pulsed.get()) {
        engine::Tween::scaleX(*part, x, kPulseTime);
        engine::Tween::scaleY(*part, y, kPulseTime);
        engine::Tween::scaleZ(*part, z, kPulseTime);
    }
    invoke("SetScaleHitmarkingToFalse", kPulseRest);
}

void PlayerEditorGeneratorScript::SetScaleHitmarkingToFalse() { isScaleHitmarking = false; }

// ---- held arrow buttons --------------------------------------------------------------------------

std::string_view PlayerEditorGeneratorScript::HeldStep() const {
    auto first = [this](const auto& rows) -> std::string_view {
        for (const HeldRow& r : rows)
            if (this->*r.flag) return r.step;
        return {};
    };
    if (moveObject) return first(kMoveSteps);
    if (rotateObject) return first(kRotateSteps);
    if (scaleObject) return first(kScaleSteps);
    return {};
}

// ---- delayed steps -------------------------------------------------------------------------------

void PlayerEditorGeneratorScript::RemoveRigidbodyAndDeactivateInteraction() {
    GameObject* body = localPlayer.get();
    if (!body) return;
    if (auto* interaction = body->getComponent<PlayerInteractionLink>()) interaction->setEnabled(false);
    if (auto* rigidbody = body->getComponent<engine::Rigidbody>()) gameObject().world()->destroy(*rigidbody);
}

void PlayerEditorGeneratorScript::EnableCameraRotation() {
    GameObject* holder = localCameraHolder.get();
    auto* box = holder ? holder->getComponent<engine::BoxCollider>() : nullptr;
    if (box)
        box->setEnabled(true);
    else
        engine::Log::error("PlayerEditorGeneratorScript.EnableCameraRotation: the camera holder has no box collider");
}

void PlayerEditorGeneratorScript::EditorExitButton_isClicked() {
    if (GameManager* gm = GameManager::instance.get()) gm->GameOver();
}

// ---- parts ---------------------------------------------------------------------------------------

GameObject* PlayerEditorGeneratorScript::AddPart(const PartCatalogue::Kind& part) {
    const GameObject* source = (this->*part.member).get();
    GameObject* body = localPlayer.get();
    if (!source || !body) {
        engine::Log::error("PlayerEditorGeneratorScript." + EditorPartLists::HandlerName(part) +
                           (source ? ": there is no character to add to" : ": no template " + std::string(part.field)));
        return nullptr;
    }
    const engine::Vec3 at = part.startPoint.resolve(addedObjectStartPosY, addedObjectStartPosZ);
    GameObject& added = gameObject().world()->instantiate(*source, at, engine::Quat::euler(part.startRotation));
    added.setParent(body, true);
    selectedGameObject = Object(&added);
    return &added;
}
