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
        if (auto* m = character->getComponent<PlayerMovementLink>()) m->setEnabled(false);
    if (steps.switchOffPlayerLevelMovement)
        if (auto* m = character->getComponent<PlayerLevelMovementLink>()) m->setEnabled(false);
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
    if (CameraRigLink* rig = gameObject().world()->findComponent<CameraRigLink>())
        rig->CameraGetPlayerInformation();
    else
        engine::Log::error("character spawner: the scene has no CameraFollowScript");
}

void CharacterSpawner::SlotTest() {
    if (const int slot = SavedSlotParts::SlotOfChoice(*this, [this] { return GetPlayer(); })) LoadSlot(slot);
}

void CharacterSpawner::LoadSlot(int slot) {
    SavedSlotParts::Load(slot, hasOwner() ? gameObject().world() : nullptr, localPlayer.get(), *this,
                         "character spawner");
}

bool CharacterSpawner::callMethod(std::string_view name) {
    for (int slot = 1; slot <= kEditorSlots; ++slot)
        if (SavedSlotParts::kLoaderNames[static_cast<size_t>(slot - 1)] == name) {
            LoadSlot(slot);
            return true;
        }
    return engine::Component::callMethod(name);
}

std::vector<std::string> CharacterSpawner::BindTemplates(const engine::AssetRegistry& assets) {
    std::vector<std::string> missing = BindCharacterTemplates(assets);
    for (std::string& name : BindPartTemplates(assets)) missing.push_back(std::move(name));
    return missing;
}
