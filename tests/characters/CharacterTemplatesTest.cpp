// The 28 character templates as scene data: what the spawner, the movement and the colour state
// expect of them, that they are 28 different figures, and that each stands on its feet.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "CharacterTestScene.h"
#include "platform/physics/Rigidbody.h"
#include "player/ColourMaterialSet.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"
#include "scene/CubeTemplates.h"

using namespace characters_test;

namespace {

// Checks the character templates as data and then as live copies. The first tests read components,
// meshes and colours straight from the templates, going through CharacterFields::Kinds() so that a
// newly listed kind is covered too. The later ones instantiate them, let physics or a frame run,
// and look at the pose and the materials. Bodies for saved slots are held to a different rule from
// shop characters: they must start without children.
class CharacterTemplates : public CharacterScene {};

// The upper end is excluded: with a first id of 100, 109 still counts as a slot body and 110 does
// not.
bool isSlotBody(const CharacterFields::Kind& k) {
    return k.id >= CharacterFields::kFirstSlotCharacterId && k.id < CharacterFields::kFirstSlotCharacterId + 10;
}

TEST_F(CharacterTemplates, EveryTemplateIsAPlayableCharacter) {
    const ColourMaterialSet& materials = scene::colourMaterials(assets());
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) {
        SCOPED_TRACE(std::string(k.field));
        const engine::GameObject& t = templateNamed(k.field);
        EXPECT_EQ(t.tag(), "Player");
        const auto* box = t.getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger());
        EXPECT_EQ(box->size(),
                  engine::Vec3(scene::kCharacterBoxSize, scene::kCharacterBoxSize, scene::kCharacterBoxSize));
        const auto* body = t.getComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        // Masked before comparing, so every rotation bit must be set while other constraints may
        // be present as well.
        EXPECT_EQ(body->constraints() & engine::Rigidbody::FreezeRotation, engine::Rigidbody::FreezeRotation);
        const auto* renderer = t.getComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        // Compares the material itself, not its colour: an equal-looking copy would fail.
        EXPECT_EQ(renderer->sharedMaterial(), materials.startColor);
        ASSERT_NE(t.getComponent<PlayerMovement>(), nullptr);
        ASSERT_NE(t.getComponent<PlayerLevelMovement>(), nullptr);
        // Both movements start enabled, as the spawner's steps switch one off where a scene needs
        // it.
        EXPECT_TRUE(t.getComponent<PlayerMovement>()->enabled());
        EXPECT_TRUE(t.getComponent<PlayerLevelMovement>()->enabled());
        const auto* interaction = t.getComponent<PlayerInteraction>();
        ASSERT_NE(interaction, nullptr);
        EXPECT_EQ(interaction->redFilled, materials.Filled(1));
        EXPECT_EQ(interaction->startColor, materials.startColor);
        // The body's box is the only collider: details never join the character's body.
        EXPECT_EQ(t.getComponentsInChildren<engine::Collider>(true).size(), 1u);
        // Saved parts are the only children a slot body ever has.
        if (isSlotBody(k)) {
            // Saved parts are added as children and looked up by index from 0, so a detail built
            // into the template would shift them.
            EXPECT_EQ(t.childCount(), 0);
        } else {
            EXPECT_GT(t.childCount(), 0) << "a shop character shows a face or accessories";
        }
    }
}

TEST_F(CharacterTemplates, TheTwentyEightAreDifferentFigures) {
    // A figure's shape: the vertex counts and extents of all its meshes, and its detail colours.
    std::set<std::vector<float>> shapes;
    // Each renderer adds ten numbers: vertex count, six bounds and three colour channels. A figure
    // with three renderers gives 30 numbers, so a different count of details already makes two
    // figures differ. Positions of details are not included; two figures that differ only in where
    // a detail sits would count as alike.
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) {
        std::vector<float> shape;
        const engine::GameObject& t = templateNamed(k.field);
        for (const auto* r : t.getComponentsInChildren<engine::MeshRenderer>(true)) {
            const engine::Mesh& m = *r->mesh();
            const engine::Color c = r->sharedMaterial()->color();
            for (float v : {static_cast<float>(m.vertices().size()), m.boundsMin().x, m.boundsMin().y, m.boundsMin().z,
                            m.boundsMax().x, m.boundsMax().y, m.boundsMax().z, c.r, c.g, c.b})
                shape.push_back(v);
        }
        // insert reports false when the same list is already in the set, which names the later of
        // the two figures.
        EXPECT_TRUE(shapes.insert(shape).second) << k.field << " looks like another character";
    }
}

TEST_F(CharacterTemplates, EachStandsUprightOnItsFeetFacingForwards) {
    engine::GameObject& floor = world().createObject("Floor");
    // A box one unit high centred at -0.5 has its top at y = 0, so heights below can be read as
    // heights above the floor.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>().setSize({200, 1, 4});
    std::vector<engine::GameObject*> characters;
    float x = -60;
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) {
        engine::GameObject& c = world().instantiate(templateNamed(k.field));
        // Starts 0.05 above its template height and has to settle by itself. From x = -60 in steps
        // of 4, the 28th stands at 48, well within the floor's reach of 100 to either side.
        c.transform().setPosition({x, c.transform().position().y + 0.05f, 0});
        x += 4;
        characters.push_back(&c);
    }
    // All of them fall together, so one second of physics serves the whole row.
    tw.advance(1.0);
    for (engine::GameObject* c : characters) {
        SCOPED_TRACE(c->name());
        // The root's resting height has to match the constant, or a character placed by it would
        // float or sink.
        EXPECT_NEAR(c->transform().position().y, scene::kCharacterFootDepth, 0.02f);
        EXPECT_LT(engine::angleBetween(c->transform().rotation(), engine::Quat::euler(-90, 90, 0)), 0.5f);
        // Upright: the model's top is up and its front faces forwards.
        float lowest = 1e9f, highest = -1e9f, frontmost = -1e9f;
        // Measured on transformed vertices because the upright pose is itself a rotation: the
        // mesh's own axes do not point up and forwards. Details count too, so an accessory
        // reaching below the feet would fail the floor check.
        for (const auto* r : c->getComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Transform& tr = r->transform();
            for (const engine::MeshVertex& v : r->mesh()->vertices()) {
                const engine::Vec3 w = tr.transformPoint(v.position);
                lowest = std::min(lowest, w.y);
                highest = std::max(highest, w.y);
                frontmost = std::max(frontmost, w.z);
            }
        }
        EXPECT_NEAR(lowest, 0.0f, 0.03f) << "the feet rest on the floor";
        EXPECT_GT(highest, 0.25f);
        // Characters stand at z = 0, so this limits how far a face or accessory may stick out in
        // front.
        EXPECT_LT(frontmost, 0.45f);
    }
}

TEST_F(CharacterTemplates, TheColourStateTintsTheBodyAndLeavesTheDetails) {
    // One shop character with details and one slot body without; for the second the detail loops
    // do nothing and only the body's material is checked.
    for (const char* field : {"player008", "player103"}) {
        SCOPED_TRACE(field);
        engine::GameObject& c = world().instantiate(templateNamed(field));
        tw.step();
        auto& interaction = *c.getComponent<PlayerInteraction>();
        // Taken before the click and by child index, to be compared in the same order afterwards.
        std::vector<engine::Color> details;
        for (int i = 0; i < c.childCount(); ++i)
            details.push_back(c.child(i).getComponent<engine::MeshRenderer>()->sharedMaterial()->color());
        interaction.VioletButton_isClicked();
        EXPECT_EQ(c.getComponent<engine::MeshRenderer>()->sharedMaterial(), interaction.violetFilled);
        for (int i = 0; i < c.childCount(); ++i)
            EXPECT_EQ(c.child(i).getComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
                      details[static_cast<size_t>(i)]);
        world().destroyImmediate(c);
    }
}

}  // namespace
