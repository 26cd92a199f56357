/*
 * Runs a visit to the character editor, from spawning the scene to changing single parts. awake
 * creates the ground, the camera holder and the slot's body, and start sets the opening tool and
 * finds the camera and screens. Each update turns a pointer press into a selection and then runs
 * at most one held arrow step. The selected and previously selected parts are the shared state on
 * which moving, turning, scaling, copying, deleting, mirroring and colouring act. Many operations
 * are reached by name through two method tables, so their strings must agree with the callers.
 */
#include "editor/PlayerEditorGeneratorScript.h"

#include <string>

#include "characters/EditorObjectScript.h"
#include "characters/SlotRebuild.h"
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

using Script = PlayerEditorGeneratorScript;

// The current part's local rotation mirrored in one plane of the body's frame: the quaternion's
// component of that axis and its w change sign.
void mirror(GameObject* part, int axis) {
    if (!part) return;
    engine::Quat q = part->transform().localRotation();
    // Lets the axis number 0, 1 or 2 pick x, y or z.
    float* c[] = {&q.x, &q.y, &q.z};
    *c[axis] = -*c[axis];
    // A quaternion and its negative are the same rotation, so flipping x and w equals flipping y
    // and z: turns about X stay and turns about Y and Z reverse. A part turned 30 degrees about Y,
    // (0, 0.26, 0, 0.97), becomes (0, 0.26, 0, -0.97), which is -30 degrees about Y. A second
    // mirror in the same axis restores the part. Position and scale are untouched.
    q.w = -q.w;
    part->transform().setLocalRotation(q);
}

}  // namespace

// Maps text to methods for call() and for delayed invoke(). EditorScreens sends the tool names as
// text and awake the two delayed steps, so a renamed entry must be renamed there too.
const engine::MethodTable<PlayerEditorGeneratorScript>& PlayerEditorGeneratorScript::methods() {
    static const engine::MethodTable<PlayerEditorGeneratorScript> t{
        {"SelectedGameObjectHitMarker", &Script::SelectedGameObjectHitMarker},
        {"SetScaleHitmarkingToFalse", &Script::SetScaleHitmarkingToFalse},
        {"RemoveRigidbodyAndDeactivateInteraction", &Script::RemoveRigidbodyAndDeactivateInteraction},
        {"EnableCameraRotation", &Script::EnableCameraRotation},
        {"EditorExitButton_isClicked", &Script::EditorExitButton_isClicked},
        {"MoveObjectButton_isClicked", &Script::MoveObjectButton_isClicked},
        {"ScaleObjectButton_isClicked", &Script::ScaleObjectButton_isClicked},
        {"RotateObjectButton_isClicked", &Script::RotateObjectButton_isClicked},
        {"RotateXObjectButton_isClicked", &Script::RotateXObjectButton_isClicked},
        {"RotateYObjectButton_isClicked", &Script::RotateYObjectButton_isClicked},
        {"RotateZObjectButton_isClicked", &Script::RotateZObjectButton_isClicked},
        {"DeleteObjectButton_isClicked", &Script::DeleteObjectButton_isClicked},
        {"CopyObjectButton_isClicked", &Script::CopyObjectButton_isClicked},
        {"MirrorXObjectButton_isClicked", &Script::MirrorXObjectButton_isClicked},
        {"MirrorYObjectButton_isClicked", &Script::MirrorYObjectButton_isClicked},
        {"MirrorZObjectButton_isClicked", &Script::MirrorZObjectButton_isClicked},
        {"CameraRotateLeftButton_isClicked", &Script::CameraRotateLeftButton_isClicked},
        {"CameraRotateRightButton_isClicked", &Script::CameraRotateRightButton_isClicked},
    };
    return t;
}

// Adds the handlers that follow a pattern: one for each part in the catalogue, a save and a load
// for each slot, and one for each held arrow. A new catalogue entry or held row gets its handler
// without a change here.
const engine::GeneratedMethods<PlayerEditorGeneratorScript>& PlayerEditorGeneratorScript::generatedMethods() {
    static const engine::GeneratedMethods<PlayerEditorGeneratorScript> t = [] {
        engine::GeneratedMethods<PlayerEditorGeneratorScript> rows;
        // The handler keeps a reference to the catalogue entry, so Kinds() has to hand out entries
        // that outlive this table.
        for (const PartCatalogue::Kind& part : PartCatalogue::Kinds())
            rows.push_back({EditorPartLists::HandlerName(part), [&part](Script& s) { s.AddPart(part); }});
        for (int slot = 1; slot <= kSlots; ++slot) {
            // Slot numbers are padded to two digits: slot 3 gives "EditorSave03Button_isClicked"
            // and slot 10 gives "EditorSave10Button_isClicked".
            const std::string nn = (slot < 10 ? "0" : "") + std::to_string(slot);
            rows.push_back({"EditorSave" + nn + "Button_isClicked", [slot](Script& s) { s.SaveSlot(slot); }});
            rows.push_back({"EditorLoad" + nn + "Button_isClicked", [slot](Script& s) { s.LoadSlot(slot); }});
        }
        // These are the names HeldStep returns and update passes to call(). The captured rows live
        // in a static table, so the references stay valid.
        for (const HeldRow& row : HeldRows())
            rows.push_back({std::string(row.step), [&row](Script& s) { s.RunHeldStep(row); }});
        return rows;
    }();
    return t;
}

// Returns which member holds the slot's body template, not the template itself; the caller applies
// it to an instance and must still test the result for null.
PlayerEditorGeneratorScript::Object PlayerEditorGeneratorScript::*PlayerEditorGeneratorScript::SlotBody(int slot) {
    static constexpr std::array<Object Script::*, kSlots> bodies = {
        &Script::slot01Cylinder, &Script::slot02Object, &Script::slot03Object, &Script::slot04Object,
        &Script::slot05Object,   &Script::slot06Object, &Script::slot07Object, &Script::slot08Object,
        &Script::slot09Object,   &Script::slot10Object,
    };
    // Slot 7 gives index 6. Slot 1 and numbers out of range, including the 0 used when there is no
    // manager, fall back to the first body.
    return bodies[static_cast<size_t>(slot >= 2 && slot <= kSlots ? slot - 1 : 0)];
}

// ---- creation and start ------------------------------------------------------------------------

void PlayerEditorGeneratorScript::awake() {
    instance.claim(this);
    editor.claim(this);
    selectedGameObject = {};
    // Scheduled before the body exists. The step looks up localPlayer when it runs and does
    // nothing if the body could not be made.
    invoke("RemoveRigidbodyAndDeactivateInteraction", 1.9f);
    engine::World& world = *gameObject().world();
    if (GameObject* g = ground.get())
        world.instantiate(*g);
    else
        engine::Log::error("PlayerEditorGeneratorScript: no editor ground template");
    // The copy is kept because the camera turns and EnableCameraRotation act on it and not on the
    // template.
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
    // Leaving here keeps localPlayer empty, a state that AddPart, copying and the delayed body
    // step each test for.
    if (!body) {
        engine::Log::error("PlayerEditorGeneratorScript: no body template for slot " + std::to_string(slot));
        return;
    }
    GameObject& player = world.instantiate(*body, kBodyPosition, engine::Quat::euler(kBodyRotation));
    localPlayer = Object(&player);
    // The body stands still; its built-in parts are parts like any added one.
    if (auto* m = player.getComponent<PlayerMovementLink>()) m->setEnabled(false);
    if (auto* m = player.getComponent<PlayerLevelMovementLink>()) m->setEnabled(false);
    // Only direct children of the body are looked at; a part nested deeper is not enabled by this
    // loop.
    for (int i = 0; i < player.childCount(); ++i)
        if (auto* part = player.child(i).getComponent<EditorObjectScript>()) part->setEnabled(true);
    // AddPart resolves the start point of each new part against these two values.
    addedObjectStartPosY = 1.5f;
    addedObjectStartPosZ = -0.4f;
    // Comes last, when localPlayer and the start offsets are already in place.
    if (gm) gm->GetPlayerInformation();
}

// Opens the visit with the move tool live, so the move arrows work before any tool button has been
// pressed.
void PlayerEditorGeneratorScript::start() {
    moveObject = true;
    selectedObjectIsMoving = true;
    selectedObjectIsRotating = false;
    selectedObjectIsScaling = false;
    rotateX = true;
    rotateY = false;
    rotateZ = false;
    rotateObject = false;
    scaleObject = false;
    // Clearing through the table means that a newly added held row is covered as well.
    for (const HeldRow& r : HeldRows()) this->*r.flag = false;

    GameManager* gm = GameManager::instance.get();
    GameObject* mainCamera = gm ? gm->MainCamera.get() : nullptr;
    // Without a camera SelectAt returns at once, so pointer presses select nothing, while parts
    // that were just added can still be edited.
    cam = engine::Ref<engine::Camera>(mainCamera ? mainCamera->getComponent<engine::Camera>() : nullptr);
    if (!cam) engine::Log::error("PlayerEditorGeneratorScript: the controller has no main camera");
    // Looked up once and kept. If there are no screens, DialogShown answers false and held steps
    // advance no tutorial.
    screens_ = engine::Ref<EditorScreens>(gameObject().world()->findComponent<EditorScreens>());
    isScaleHitmarking = false;

    // With any other value of the setting, the sound manager is left alone.
    if (keys::Music.get() == 1) {
        if (SoundManagerScript* sound = SoundManagerScript::instance.get()) {
            startRoutine(sound->BGMusicFadeOut(0));
            sound->SetCurrentMusic(sound->charEditorMusic);
            if (engine::AudioSource* music = sound->currentBGMusic.get()) music->Play();
            startRoutine(sound->BGMusicFadeIn(1));
        }
    }
}

// Selection comes first, so a step held in the same update acts on the part just picked. Each
// update runs one fixed step at most, however many arrows are held.
void PlayerEditorGeneratorScript::update() {
    if (engine::Input::pointerDown()) SelectAt(engine::Input::pointerPosition());
    if (std::string_view step = HeldStep(); !step.empty()) call(step);
}

// ---- selection and the pulse -------------------------------------------------------------------

GameObject* PlayerEditorGeneratorScript::CurrentPart() const {
    // The previous part fills in when the selection is empty. Every pointer press casts a ray, so
    // a press meant for a button may miss the parts and clear the selection, and the button's
    // action still needs its target.
    if (GameObject* part = selectedGameObject.get()) return part;
    return previousSelectedGameObject.get();
}

// The dialog background stands for the dialogs as a group: the overwrite question and the saving
// image show it too. Being active in the hierarchy also requires its parents to be active.
bool PlayerEditorGeneratorScript::DialogShown() const {
    const EditorScreens* screens = screens_.get();
    const GameObject* bg = screens ? screens->exitOptionsBG.get() : nullptr;
    return bg && bg->activeInHierarchy();
}

// Casts a ray through the pressed pixel. A hit on an object with an EditorObjectScript selects it;
// a hit on something else counts as a miss.
void PlayerEditorGeneratorScript::SelectAt(engine::Vec2 pixel) {
    const engine::Camera* camera = cam.get();
    if (!camera) return;
    const auto hit = engine::Physics::raycast(camera->screenPointToRay(pixel), kRayLength);
    GameObject* hitObject = hit && hit->collider ? &hit->gameObject() : nullptr;
    if (hitObject && hitObject->getComponent<EditorObjectScript>()) {
        selectedGameObject = Object(hitObject);
        // An open dialog holds back only the pulse; the selection itself has already changed.
        if (!DialogShown()) SelectedGameObjectHitMarker();
        return;
    }
    // The test keeps a second miss from wiping the fallback. With A selected, the first miss makes
    // A the previous part and empties the selection; the next finds nothing selected and leaves A
    // in place.
    if (selectedGameObject) previousSelectedGameObject = selectedGameObject;
    selectedGameObject = {};
}

// Swells the selected part for a moment and hands its original scale to the routine that shrinks
// it back. The flag stays up through the whole pulse and its rest period.
void PlayerEditorGeneratorScript::SelectedGameObjectHitMarker() {
    // A second pulse in the middle of the first would read the swollen size as the original, and
    // the part would stay enlarged.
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
    // Remembered before the wait, because another part may be selected meanwhile and would
    // otherwise be given this part's scale.
    const Object pulsed = selectedGameObject;
    co_await engine::wait(delayTime);
    // The part may have been deleted during the wait.
    if (GameObject* part = pulsed.get()) {
        engine::Tween::scaleX(*part, x, kPulseTime);
        engine::Tween::scaleY(*part, y, kPulseTime);
        engine::Tween::scaleZ(*part, z, kPulseTime);
    }
    // Stands outside the test so that the flag is released even when the part is gone; otherwise
    // no later selection would pulse.
    invoke("SetScaleHitmarkingToFalse", kPulseRest);
}

void PlayerEditorGeneratorScript::SetScaleHitmarkingToFalse() { isScaleHitmarking = false; }

// ---- held arrow buttons --------------------------------------------------------------------------

const std::array<Script::HeldRow, 14>& PlayerEditorGeneratorScript::HeldRows() {
    // Each row joins a button's held flag to its step name, tool, axis and direction. Order
    // matters when several flags of one tool are set, because HeldStep takes the first match. The
    // scale rows carry axis 0, which is not read, since scaling works on all three axes.
    static constexpr std::array<HeldRow, 14> rows = {{
        {&Script::moveMinusX, "MoveObjectMinusXButton_isClicked", Tool::Move, 0, -1},
        {&Script::movePlusX, "MoveObjectPlusXButton_isClicked", Tool::Move, 0, 1},
        {&Script::moveMinusY, "MoveObjectMinusYButton_isClicked", Tool::Move, 1, -1},
        {&Script::movePlusY, "MoveObjectPlusYButton_isClicked", Tool::Move, 1, 1},
        {&Script::moveMinusZ, "MoveObjectMinusZButton_isClicked", Tool::Move, 2, -1},
        {&Script::movePlusZ, "MoveObjectPlusZButton_isClicked", Tool::Move, 2, 1},
        {&Script::rotateMinusX, "RotateObjectMinusXButton_isClicked", Tool::Rotate, 0, -1},
        {&Script::rotatePlusX, "RotateObjectPlusXButton_isClicked", Tool::Rotate, 0, 1},
        {&Script::rotateMinusY, "RotateObjectMinusYButton_isClicked", Tool::Rotate, 1, -1},
        {&Script::rotatePlusY, "RotateObjectPlusYButton_isClicked", Tool::Rotate, 1, 1},
        {&Script::rotateMinusZ, "RotateObjectMinusZButton_isClicked", Tool::Rotate, 2, -1},
        {&Script::rotatePlusZ, "RotateObjectPlusZButton_isClicked", Tool::Rotate, 2, 1},
        {&Script::scaleBigger, "ScaleObjectBiggerButton_isClicked", Tool::Scale, 0, 1},
        {&Script::scaleSmaller, "ScaleObjectSmallerButton_isClicked", Tool::Scale, 0, -1},
    }};
    return rows;
}

// Picks the step for this update, or an empty name when no tool is live or none of the live tool's
// arrows is held.
std::string_view PlayerEditorGeneratorScript::HeldStep() const {
    if (!moveObject && !rotateObject && !scaleObject) return {};
    // If more than one mode flag were set, move would win over rotate and rotate over scale.
    const Tool live = moveObject ? Tool::Move : rotateObject ? Tool::Rotate : Tool::Scale;
    // A flag of another tool is ignored. With both X move flags set, the minus row comes first and
    // the part moves to minus X.
    for (const HeldRow& r : HeldRows())
        if (r.tool == live && this->*r.flag) return r.step;
    return {};
}

// Applies one fixed step of the row's tool to the current part. The sign gives the direction, so a
// pair of opposite arrows shares the same code.
void PlayerEditorGeneratorScript::RunHeldStep(const HeldRow& row) {
    if (GameObject* part = CurrentPart()) {
        engine::Transform& t = part->transform();
        switch (row.tool) {
            case Tool::Move: {
                // Only the bound ahead is tested: a part outside the box can always step back.
                const engine::Vec3 lo = EditorObjectScript::kBoxMin;
                const engine::Vec3 hi = EditorObjectScript::kBoxMax;
                engine::Vec3 p = t.position();
                const float next = p[row.axis] + row.sign * kMoveStep;
                // Strict comparisons: a step that would land exactly on the bound is refused. Only
                // the row's own axis is tested and changed.
                if (row.sign < 0 ? next > lo[row.axis] : next < hi[row.axis]) {
                    p[row.axis] = next;
                    t.setPosition(p);
                }
                break;
            }
            case Tool::Rotate: {
                engine::Vec3 turn{};
                turn[row.axis] = row.sign * kTurnStep;
                t.rotate(turn);
                break;
            }
            case Tool::Scale: {
                const auto* limits = part->getComponent<EditorObjectScript>();
                // A part without an EditorObjectScript gets its present scale as both limits, so a
                // step in either direction counts as past the limit.
                const engine::Vec3 hi = limits ? limits->ScaleMax() : t.localScale();
                const engine::Vec3 lo = limits ? limits->ScaleMin() : t.localScale();
                engine::Vec3 v = t.localScale();
                // Each axis is judged on its own, so one can be turned back while the others go
                // on. With a step of 0.1 for illustration, a value of 2.0 at its upper limit goes
                // to 2.2 and back to 1.98, not to exactly 2.0.
                for (int a = 0; a < 3; ++a) {
                    v[a] = v[a] + v[a] * (row.sign * kScaleStep);
                    // Past its limit an axis takes one step back, from the stepped value.
                    if (row.sign > 0 ? v[a] > hi[a] : v[a] < lo[a]) v[a] = v[a] + v[a] * (-row.sign * kScaleStep);
                }
                t.setLocalScale(v);
                break;
            }
        }
    }
    // Counted even when there is no current part to change.
    if (EditorScreens* screens = screens_.get()) screens->AdvanceTutorial(3);
}

// ---- the tool mode -------------------------------------------------------------------------------

void PlayerEditorGeneratorScript::MoveObjectButton_isClicked() {
    // Two sets of flags change together. moveObject, rotateObject and scaleObject decide which
    // arrows HeldStep listens to, while the selectedObjectIs flags and the rotate axes are what
    // PartDragTool reports.
    moveObject = true;
    rotateObject = scaleObject = false;
    selectedObjectIsMoving = true;
    selectedObjectIsRotating = selectedObjectIsScaling = false;
    rotateX = rotateY = rotateZ = false;
}

void PlayerEditorGeneratorScript::ScaleObjectButton_isClicked() {
    scaleObject = true;
    moveObject = rotateObject = false;
    selectedObjectIsScaling = true;
    selectedObjectIsMoving = selectedObjectIsRotating = false;
    rotateX = rotateY = rotateZ = false;
}

// Turning starts on the X axis, which matches the axis the tool panel marks for this button.
void PlayerEditorGeneratorScript::RotateObjectButton_isClicked() {
    rotateObject = true;
    moveObject = scaleObject = false;
    RotateXObjectButton_isClicked();
}

// The axis methods set only what PartDragTool reports. They leave rotateObject alone, so the
// arrows turn a part only once RotateObjectButton_isClicked has made rotation the live mode.
void PlayerEditorGeneratorScript::RotateXObjectButton_isClicked() {
    selectedObjectIsRotating = true;
    selectedObjectIsMoving = selectedObjectIsScaling = false;
    rotateX = true;
    rotateY = rotateZ = false;
}

void PlayerEditorGeneratorScript::RotateYObjectButton_isClicked() {
    selectedObjectIsRotating = true;
    selectedObjectIsMoving = selectedObjectIsScaling = false;
    rotateY = true;
    rotateX = rotateZ = false;
}

void PlayerEditorGeneratorScript::RotateZObjectButton_isClicked() {
    selectedObjectIsRotating = true;
    selectedObjectIsMoving = selectedObjectIsScaling = false;
    rotateZ = true;
    rotateX = rotateY = false;
}

// Filled by position, so the order here must follow the order of DragTool's fields.
PlayerEditorSlots::DragTool PlayerEditorGeneratorScript::PartDragTool() const {
    return {selectedObjectIsMoving, selectedObjectIsRotating, selectedObjectIsScaling, rotateX, rotateY, rotateZ};
}

// ---- copy, delete, mirror, colour ----------------------------------------------------------------

void PlayerEditorGeneratorScript::DeleteObjectButton_isClicked() {
    // No reference is cleared: a destroyed part reads as none, so the previous one is current.
    GameObject* part = selectedGameObject.get();
    // Repeated deletes walk back one part: with B selected and A before it, the first press
    // removes B and the next removes A.
    if (!part) part = previousSelectedGameObject.get();
    if (part) gameObject().world()->destroy(*part);
}

// The copy does not become the selection, so the arrows go on acting on the original, which the
// copy covers exactly until one of them is moved.
void PlayerEditorGeneratorScript::CopyObjectButton_isClicked() {
    GameObject* part = CurrentPart();
    GameObject* body = localPlayer.get();
    if (!part || !body) return;
    // Made under the body as the part is: the copy keeps its local scale; the place is the
    // part's world point, the turn first none and then the part's world angles.
    GameObject& copy = gameObject().world()->instantiate(*part);
    copy.setParent(body, false);
    copy.transform().setPosition(part->transform().position());
    copy.transform().setRotation(engine::Quat::identity());
    copy.transform().setEulerAngles(part->transform().eulerAngles());
}

void PlayerEditorGeneratorScript::MirrorXObjectButton_isClicked() { mirror(CurrentPart(), 0); }
void PlayerEditorGeneratorScript::MirrorYObjectButton_isClicked() { mirror(CurrentPart(), 1); }
void PlayerEditorGeneratorScript::MirrorZObjectButton_isClicked() { mirror(CurrentPart(), 2); }

// Paints the current part, fully opaque. The values come from the pressed colour button's image.
void PlayerEditorGeneratorScript::ChangeColorButtonIsClicked(float red, float green, float blue) {
    if (GameObject* part = CurrentPart()) SlotRebuild::Colour(*part, {red, green, blue, 1.0f});
}

// ---- the camera holder's turns ------------------------------------------------------------------

void PlayerEditorGeneratorScript::CameraRotateLeftButton_isClicked() {
    // The turn is relative, so presses add up, and one to the left and one to the right cancel
    // out.
    if (GameObject* holder = localCameraHolder.get()) engine::Tween::rotateBy(*holder, {0, 10, 0}, 0.5f);
}

void PlayerEditorGeneratorScript::CameraRotateRightButton_isClicked() {
    if (GameObject* holder = localCameraHolder.get()) engine::Tween::rotateBy(*holder, {0, -10, 0}, 0.5f);
}

// ---- delayed steps -------------------------------------------------------------------------------

void PlayerEditorGeneratorScript::RemoveRigidbodyAndDeactivateInteraction() {
    // Runs 1.9 seconds after awake. A missing body has been logged there already, so this returns
    // quietly.
    GameObject* body = localPlayer.get();
    if (!body) return;
    if (auto* interaction = body->getComponent<PlayerInteractionLink>()) interaction->setEnabled(false);
    // Only the component is destroyed; the body object and its parts stay.
    if (auto* rigidbody = body->getComponent<engine::Rigidbody>()) gameObject().world()->destroy(*rigidbody);
}

// Runs 2.1 seconds after awake. A missing holder and a holder without a collider end in the same
// message.
void PlayerEditorGeneratorScript::EnableCameraRotation() {
    GameObject* holder = localCameraHolder.get();
    auto* box = holder ? holder->getComponent<engine::BoxCollider>() : nullptr;
    if (box)
        box->setEnabled(true);
    else
        engine::Log::error("PlayerEditorGeneratorScript.EnableCameraRotation: the camera holder has no box collider");
}

// Ends the visit directly; no save or question is started here.
void PlayerEditorGeneratorScript::EditorExitButton_isClicked() {
    if (GameManager* gm = GameManager::instance.get()) gm->GameOver();
}

// ---- parts ---------------------------------------------------------------------------------------

GameObject* PlayerEditorGeneratorScript::AddPart(const PartCatalogue::Kind& part) {
    // The catalogue entry names the member that holds its template, so a single method serves
    // every kind of part.
    const GameObject* source = (this->*part.member).get();
    GameObject* body = localPlayer.get();
    // Either lack stops the method before anything is created. The message blames the character if
    // the template was found, and otherwise the template, even if both are missing.
    if (!source || !body) {
        engine::Log::error("PlayerEditorGeneratorScript." + EditorPartLists::HandlerName(part) +
                           (source ? ": there is no character to add to" : ": no template " + std::string(part.field)));
        return nullptr;
    }
    const engine::Vec3 at = part.startPoint.resolve(addedObjectStartPosY, addedObjectStartPosZ);
    GameObject& added = gameObject().world()->instantiate(*source, at, engine::Quat::euler(part.startRotation));
    // Here the part keeps its world place and turn as it joins the body, because the start point
    // was given in world space. CopyObjectButton_isClicked passes false instead, to keep the local
    // scale.
    added.setParent(body, true);
    // The new part is current at once, so arrows and colours act on it without a press. The
    // previously selected part is left unchanged, and no pulse is shown.
    selectedGameObject = Object(&added);
    return &added;
}
