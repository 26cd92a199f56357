/*
 * Spawning runs from the stored id to a finished character: GetPlayer picks the template,
 * SpawnCharacter instances it, keeps it in `localPlayer` and applies the builder's steps, and
 * SlotTest then has LoadSlot add the saved parts if a slot body was chosen. LoadSlot works on
 * `localPlayer`, so a character must have been spawned before it has a body to build on. The same
 * loader can be reached by name through callMethod.
 */
#include "characters/CharacterSpawner.h"

#include <string>

#include "characters/SavedSlotParts.h"
#include "controller/CameraRigLink.h"
#include "controller/GameManager.h"
#include "controller/PlayerLevelMovementLink.h"
#include "controller/PlayerMovementLink.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

// ChooseTemplate calls this before each test, so the id is read 27 times when the choice falls
// through to `player001`. An override should therefore be cheap and give a steady answer.
template <class LinkBase>
int CharacterSpawnerOn<LinkBase>::ReadCharacterId() const {
    return engine::Settings::GetInt(kCharacterIdKey);
}

template <class LinkBase>
engine::GameObject* CharacterSpawnerOn<LinkBase>::GetPlayer() {
    return ChooseTemplate([this] { return ReadCharacterId(); });
}

template <class LinkBase>
engine::GameObject* CharacterSpawnerOn<LinkBase>::SpawnCharacter(const SpawnSteps& steps) {
    // Both early returns come before `localPlayer` is touched, so after a failed spawn it still
    // refers to whatever it held before.
    engine::World* world = this->hasOwner() ? this->gameObject().world() : nullptr;
    if (!world) {
        engine::Log::error("character spawner: the builder is not in a scene");
        return nullptr;
    }
    const engine::GameObject* chosen = GetPlayer();
    if (!chosen) {
        engine::Log::error("character spawner: the template of character " + std::to_string(ReadCharacterId()) +
                           " is not set");
        return nullptr;
    }
    engine::GameObject* character = nullptr;
    // If only one of the two is given, the other comes from the template: a position alone keeps
    // the template's rotation.
    if (steps.position || steps.rotation) {
        const engine::Vec3 at = steps.position.value_or(chosen->transform().position());
        const engine::Quat turn = steps.rotation.value_or(chosen->transform().rotation());
        character = &world->instantiate(*chosen, at, turn);
    } else {
        character = &world->instantiate(*chosen);
    }
    // This has to come before the steps below, because the slot test reaches the new body through
    // `localPlayer` and not through the local pointer.
    localPlayer = engine::Ref<engine::GameObject>(character);

    // The movement parts are found by their link types, and a character that lacks one is simply
    // left as it is.
    if (steps.switchOffPlayerMovement)
        if (auto* m = character->getComponent<PlayerMovementLink>()) m->setEnabled(false);
    if (steps.switchOffPlayerLevelMovement)
        if (auto* m = character->getComponent<PlayerLevelMovementLink>()) m->setEnabled(false);
    // A missing GameManager is logged but does not stop the spawn; the camera and the remaining
    // steps still follow.
    if (steps.registerWithController) {
        if (GameManager* gm = GameManager::instance.get())
            gm->GetPlayerInformation();
        else
            engine::Log::error("character spawner: the scene has no GameManager");
    }
    if (steps.registerWithCamera) RegisterWithCamera();
    if (steps.ownSetUp) steps.ownSetUp(*character);

    SlotTest();
    // Reading the reference back means that a change the builder's steps made to `localPlayer`
    // also reaches the caller.
    return localPlayer.get();
}

template <class LinkBase>
void CharacterSpawnerOn<LinkBase>::RegisterWithCamera() {
    // The type of `this` depends on LinkBase, so the word `template` is needed for the compiler to
    // read the angle brackets as template arguments.
    if (CameraRigLink* rig = this->gameObject().world()->template findComponent<CameraRigLink>())
        rig->CameraGetPlayerInformation();
    else
        engine::Log::error("character spawner: the scene has no CameraFollowScript");
}

template <class LinkBase>
void CharacterSpawnerOn<LinkBase>::SlotTest() {
    // Slots count from 1, so a result of 0 means that no slot body was chosen and nothing is
    // loaded. GetPlayer is virtual, so a builder's own variant is asked here too.
    if (const int slot = SavedSlotParts::SlotOfChoice(*this, [this] { return GetPlayer(); })) LoadSlot(slot);
}

template <class LinkBase>
void CharacterSpawnerOn<LinkBase>::LoadSlot(int slot) {
    SavedSlotParts::Load(slot, this->hasOwner() ? this->gameObject().world() : nullptr, localPlayer.get(), *this,
                         "character spawner");
}

template <class LinkBase>
bool CharacterSpawnerOn<LinkBase>::callMethod(std::string_view name) {
    // The name list counts from 0, so slot 1 is entry 0 and slot 10 is entry 9. A name that is not
    // in it goes on to LinkBase, which keeps the base's own delayed calls working.
    for (int slot = 1; slot <= kEditorSlots; ++slot)
        if (SavedSlotParts::kLoaderNames[static_cast<size_t>(slot - 1)] == name) {
            LoadSlot(slot);
            return true;
        }
    return LinkBase::callMethod(name);
}

template <class LinkBase>
std::vector<std::string> CharacterSpawnerOn<LinkBase>::BindTemplates(const engine::AssetRegistry& assets) {
    // Missing characters come first in the result and missing parts after them; one missing name
    // does not stop the rest from being bound.
    std::vector<std::string> missing = BindCharacterTemplates(assets);
    for (std::string& name : BindPartTemplates(assets)) missing.push_back(std::move(name));
    return missing;
}

// The member bodies are visible only in this source file, so a builder on a further link base
// needs its own line here and an extern line in the header, or it will not link.
template class CharacterSpawnerOn<engine::Component>;
template class CharacterSpawnerOn<PatternSequenceLink>;
template class CharacterSpawnerOn<LevelLoaderLink>;
template class CharacterSpawnerOn<SnakeBuilderLink>;
