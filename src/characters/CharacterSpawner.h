#pragma once
// The character spawner that every board builder carries (each builder's component derives
// from this): the 28 character template fields, the 86 part template fields, the spawned
// character `localPlayer`, the choice of the character by the stored id (`GetPlayer`), the
// saved-character loaders of the ten editor slots and the part lookup (`LoadEditorObjects`).
//
// `SpawnCharacter` runs the routine in the order every builder uses: instance the chosen
// template, the builder's own set-up of the character (movement switched off, registration with
// the controller and the camera, the builder's extra steps), and only then the slot test, which
// rebuilds a saved editor character's parts on the fresh body.
#include <functional>
#include <optional>

#include "characters/CharacterFields.h"
#include "characters/PartCatalogue.h"
#include "controller/LevelLoaderLink.h"
#include "controller/PatternSequenceLink.h"
#include "controller/SnakeBuilderLink.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class AssetRegistry;
}

// `LinkBase` is the component base of the builder: engine::Component, or the link interface by
// which the controller reaches it (the Pattern sequence is a PatternSequenceLink, the level
// loader a LevelLoaderLink).
template <class LinkBase = engine::Component>
class CharacterSpawnerOn : public LinkBase, public CharacterFields, public PartCatalogue {
public:
    CharacterSpawnerOn() = default;
    CharacterSpawnerOn(const CharacterSpawnerOn&) = default;

    engine::Ref<engine::GameObject> localPlayer;

    // The builder's part of the routine, between the instancing and the slot test.
    struct SpawnSteps {
        // None: the copy stands where the template stands.
        std::optional<engine::Vec3> position;
        std::optional<engine::Quat> rotation;
        bool switchOffPlayerMovement = false;
        bool switchOffPlayerLevelMovement = false;
        bool registerWithController = true;
        bool registerWithCamera = true;
        // Runs after the registrations, before any saved part is rebuilt.
        std::function<void(engine::GameObject&)> ownSetUp;
    };
    // The new character (also in `localPlayer`); null, logged, when the chosen field is empty.
    engine::GameObject* SpawnCharacter(const SpawnSteps& steps);

    // The character template for the stored character id, which it reads afresh before each
    // test of the choice's order; every id outside the table gives `player001`. A builder may
    // give its own variant (the Pattern sequence also sets its landing height).
    virtual engine::GameObject* GetPlayer();

    // The slot test: asks `GetPlayer` again before each of the body fields `player100` to
    // `player109` and runs the loader of the first one that is the very template it returns.
    void SlotTest();

    // The saved-character loader of editor slot 1 to 10 (`LoadSlot01_Cylinder_Player100` ...):
    // the slot's saved parts, added to `localPlayer` with their colliders switched off; nothing
    // when the slot has no record.
    void LoadSlot(int slot);
    // The loaders by name, for delayed calls.
    bool callMethod(std::string_view name) override;

    // Sets all 114 template fields from the templates of the same names; returns those missing.
    std::vector<std::string> BindTemplates(const engine::AssetRegistry& assets);

protected:
    // The stored character id; 0 for an absent key.
    virtual int ReadCharacterId() const;

private:
    void RegisterWithCamera();
};

using CharacterSpawner = CharacterSpawnerOn<engine::Component>;
extern template class CharacterSpawnerOn<engine::Component>;
extern template class CharacterSpawnerOn<PatternSequenceLink>;
extern template class CharacterSpawnerOn<LevelLoaderLink>;
extern template class CharacterSpawnerOn<SnakeBuilderLink>;
