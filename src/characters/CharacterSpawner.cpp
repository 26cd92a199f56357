#include "characters/CharacterSpawner.h"

#include <string>

#include "characters/SaveEditorSlot.h"
#include "characters/SlotRebuild.h"
#include "controller/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "player/CameraFollowScript.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

int CharacterSpawner::ReadCharacterId() const { return engine::Settings::GetInt(kCharacterIdKey); }

engine::GameObject* CharacterSpawner::GetPlayer() {
    return ChooseTemplate([this] { return ReadCharacterId(); });
}

engine::GameObject* CharacterSpawner::SpawnCharacter(const SpawnSteps& steps) {
    engine::World* world = hasOwner() ? gameObject().world() : nullptr;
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
    if (steps.position || steps.rotation) {
        const engine::Vec3 at = steps.position.value_or(chosen->transform().position());
        const engine::Quat turn = steps.rotation.value_or(chosen->transform().rotation());
        character = &world->instantiate(*chosen, at, turn);
    } else {
        character = &world->instantiate(*chosen);
    }
    localPlayer = engine::Ref<engine::GameObject>(character);

    if (steps.switchOffPlayerMovement)
        if (auto* m = character->getComponent<PlayerMovement>()) m->setEnabled(false);
    if (steps.switchOffPlayerLevelMovement)
        if (auto* m = character->getComponent<PlayerLevelMovement>()) m->setEnabled(false);
    if (steps.registerWithController) {
        if (GameManager* gm = GameManager::instance.get())
            gm->GetPlayerInformation();
        else
            engine::Log::error("character spawner: the scene has no GameManager");
    }
    if (steps.registerWithCamera) RegisterWithCamera();
    if (steps.ownSetUp) steps.ownSetUp(*character);

    SlotTest();
    return localPlayer.get();
}

void CharacterSpawner::RegisterWithCamera() {
    if (CameraFollowScript* rig = CameraFollowScript::instance.get())
        rig->CameraGetPlayerInformation();
    else
        engine::Log::error("character spawner: the scene has no CameraFollowScript");
}

void CharacterSpawner::SlotTest() {
    for (int slot = 1; slot <= kEditorSlots; ++slot) {
        const engine::GameObject* chosen = GetPlayer();
        // Templates, not ids, are compared; an empty field matches nothing.
        if (chosen && chosen == (this->*SlotBody(slot)).get()) {
            switch (slot) {
                case 1: LoadSlot01_Cylinder_Player100(); break;
                case 2: LoadSlot02_Player101(); break;
                case 3: LoadSlot03_Player102(); break;
                case 4: LoadSlot04_Player103(); break;
                case 5: LoadSlot05_Player104(); break;
                case 6: LoadSlot06_Player105(); break;
                case 7: LoadSlot07_Player106(); break;
                case 8: LoadSlot08_Player107(); break;
                case 9: LoadSlot09_Player108(); break;
                default: LoadSlot10_Player109(); break;
            }
            return;
        }
    }
}

template <class Record>
void CharacterSpawner::AddSavedParts(const std::optional<Record>& record) {
    if (!record) return;
    engine::GameObject* body = localPlayer.get();
    if (!body || !hasOwner() || !gameObject().world()) {
        engine::Log::error("character spawner: there is no character for the parts of editor slot " +
                           std::to_string(Record::kSlot));
        return;
    }
    SlotRebuild::AddParts(*gameObject().world(), *record, *body, *this, SlotRebuild::Colliders::SwitchOff);
}

void CharacterSpawner::LoadSlot01_Cylinder_Player100() { AddSavedParts(SaveEditorSlot1::LoadEditorSlot01Stuff()); }
void CharacterSpawner::LoadSlot02_Player101() { AddSavedParts(SaveEditorSlot2::LoadEditorSlot02Stuff()); }
void CharacterSpawner::LoadSlot03_Player102() { AddSavedParts(SaveEditorSlot3::LoadEditorSlot03Stuff()); }
void CharacterSpawner::LoadSlot04_Player103() { AddSavedParts(SaveEditorSlot4::LoadEditorSlot04Stuff()); }
void CharacterSpawner::LoadSlot05_Player104() { AddSavedParts(SaveEditorSlot5::LoadEditorSlot05Stuff()); }
void CharacterSpawner::LoadSlot06_Player105() { AddSavedParts(SaveEditorSlot6::LoadEditorSlot06Stuff()); }
void CharacterSpawner::LoadSlot07_Player106() { AddSavedParts(SaveEditorSlot7::LoadEditorSlot07Stuff()); }
void CharacterSpawner::LoadSlot08_Player107() { AddSavedParts(SaveEditorSlot8::LoadEditorSlot08Stuff()); }
void CharacterSpawner::LoadSlot09_Player108() { AddSavedParts(SaveEditorSlot9::LoadEditorSlot09Stuff()); }
void CharacterSpawner::LoadSlot10_Player109() { AddSavedParts(SaveEditorSlot10::LoadEditorSlot10Stuff()); }

std::vector<std::string> CharacterSpawner::BindTemplates(const engine::AssetRegistry& assets) {
    std::vector<std::string> missing = BindCharacterTemplates(assets);
    for (std::string& name : BindPartTemplates(assets)) missing.push_back(std::move(name));
    return missing;
}
