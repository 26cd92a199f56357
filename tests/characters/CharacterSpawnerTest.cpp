// The character spawner on small stand-in builders: the choice by the stored id, the order of
// the spawn, and the rebuild of a saved editor character with the parts' colliders off.
#include <gtest/gtest.h>

#include "CharacterTestScene.h"
#include "characters/SaveEditorSlot.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/storage/AtomicFile.h"
#include "player/PlayerLevelMovement.h"
#include "player/PlayerMovement.h"

using namespace characters_test;

namespace {

// Runs small builders through the character spawner and checks what comes out. select stores an
// id, GetPlayer turns it into a template, and SpawnCharacter copies that template, hands the copy
// to the camera and the game manager, then adds the parts saved for its slot. Ids 100 to 109 lead
// to slots 1 to 10, so 104 reads the file of slot 5. A test therefore has to write the slot file
// and select the id before the spawn. The order of the steps is read from events(), and failed
// loads are counted through noLoadLines().
class Spawner : public CharacterScene {};

// Counts how often the builder reads the stored id on the way to its choice, which pins the order
// of the tests as well as their result. Id 7, for example, would match at read 19: ten slot ids,
// 13, the four five-digit ids, then 10, 9, 8, 7. Id 1 has no test of its own and is reached by
// falling through all 27.
TEST_F(Spawner, TheStoredIdChoosesTheTemplateInTheTestOrder) {
    StandInBuilder& b = builder<StandInBuilder>();
    // Reads until the first match: the id's place in the order 109 ... 100, 13, 12002, 12001,
    // 11002, 11001, 10 ... 5, 4004 ... 4001, 3, 2; all 27 for every other id.
    const struct {
        int id;
        const char* field;
        int reads;
    } cases[] = {
        {109, "player109", 1},       {104, "player104", 6},       {100, "player100", 10},
        {13, "player013", 11},       {12002, "player012002", 12}, {12001, "player012001", 13},
        {11002, "player011002", 14}, {11001, "player011001", 15}, {10, "player010", 16},
        {5, "player005", 21},        {4004, "player004004", 22},  {4001, "player004001", 25},
        {3, "player003", 26},        {2, "player002", 27},        {1, "player001", 27},
        {4, "player001", 27},        {11, "player001", 27},       {12, "player001", 27},
        {99, "player001", 27},       {110, "player001", 27},      {-1, "player001", 27},
        {0, "player001", 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        select(c.id);
        // One builder serves the whole table, so the count has to go back to zero or the reads of
        // earlier rows would be added in.
        b.idReads = 0;
        EXPECT_EQ(b.GetPlayer(), &templateNamed(c.field));
        EXPECT_EQ(b.idReads, c.reads);
    }
    // A player who has not chosen yet has no key at all; that must end at player001 just as an
    // unmatched id does.
    tw.settings().deleteKey("PlayerSelect");
    EXPECT_EQ(b.GetPlayer(), &templateNamed("player001"));
}

// Goes through the whole list of kinds, where the table above has samples only, so two templates
// bound to each other's fields would show up here.
TEST_F(Spawner, EveryFieldHoldsItsOwnTemplate) {
    StandInBuilder& b = builder<StandInBuilder>();
    for (const CharacterFields::Kind& k : CharacterFields::Kinds()) {
        SCOPED_TRACE(std::string(k.field));
        select(k.id);
        EXPECT_EQ(b.GetPlayer(), &templateNamed(k.field));
    }
}

TEST_F(Spawner, ShopCharactersAndStrayIdsSpawnWithoutALoader) {
    // With no slot files at all, any loader that ran would log its missing file.
    const struct {
        int id;
        const char* field;
    } cases[] = {{4, "player001"},   {11, "player001"}, {12, "player001"},       {99, "player001"},
                 {110, "player001"}, {7, "player007"},  {12002, "player012002"}, {4003, "player004003"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        select(c.id);
        // Fetched inside the loop because the call count below must be 11 on every pass, not 22 on
        // the second.
        StandInBuilder& b = builder<StandInBuilder>();
        engine::GameObject* character = b.SpawnCharacter({});
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->name(), c.field);
        EXPECT_EQ(b.localPlayer.get(), character);
        EXPECT_EQ(b.getPlayerCalls, 11);  // once to spawn, once before each of the ten slot tests
        EXPECT_EQ(partsOf(character), 0);
        EXPECT_EQ(noLoadLines(), 0);
        world().destroyImmediate(*character);
    }
}

// Id 103 belongs to slot 4, for which nothing was written. The load fails once, which gives the
// single log line, and the spawn still returns the body without children.
TEST_F(Spawner, ASlotWithoutAFileGivesTheBareBody) {
    select(103);
    engine::GameObject* character = builder<StandInBuilder>().SpawnCharacter({});
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->name(), "player103");
    EXPECT_EQ(character->childCount(), 0);
    EXPECT_EQ(noLoadLines(), 1);
}

TEST_F(Spawner, ASavedSlotRebuildsItsPartsWithTheirCollidersOff) {
    // A part template with both kinds of collider and a collider on its child stands in for code 2.
    engine::GameObject& both = assets().create("BothColliders");
    // The root carries a mesh collider and a box collider, and its child another box. With all
    // three present the test can tell which one the spawner switches off and which ones it leaves
    // alone.
    both.addComponent<engine::MeshRenderer>();
    both.addComponent<EditorObjectScript>().editorType = 2;
    both.addComponent<engine::MeshCollider>().setVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    both.addComponent<engine::BoxCollider>();
    // Among the five saved parts only this template carries a witness, so the event list further
    // down holds exactly one entry.
    both.addComponent<PartWitness>();
    engine::GameObject& inner = both.createChild("Inner");
    inner.addComponent<engine::MeshRenderer>();
    inner.addComponent<engine::BoxCollider>();

    // Each record is a part code, local position, Euler angles, scale and colour. Codes 0 and 87
    // both come out as eyes01GO, which gives two copies of one template to compare. The order of
    // the records is the order of the children later.
    ASSERT_TRUE(
        EditorSlotFile::Save(5, contentOf({
                                    {0, {0.1f, 0.2f, 0.3f}, {-90, 0, 0}, {0.5f, 0.5f, 0.5f}, {1, 0, 0}},
                                    {87, {-0.1f, 0.2f, 0.3f}, {0, 45, 0}, {0.4f, 0.4f, 0.4f}, {0, 1, 0}},
                                    {74, {0.3f, 0, 0}, {-90, 0, -90}, {0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f}},
                                    {2, {0, 0.4f, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 1}},
                                    {44, {0, -0.1f, 0.25f}, {10, 20, 30}, {0.6f, 0.7f, 0.8f}, {0.9f, 0.8f, 0.7f}},
                                })));
    // Another slot's parts must not come along.
    ASSERT_TRUE(EditorSlotFile::Save(4, contentOf({{3, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}}})));

    select(104);
    StandInBuilder& b = builder<StandInBuilder>();
    // Has to be set before the spawn: code 2 is resolved through this field, so the fourth saved
    // part becomes the fixture.
    b.eyes02GO = engine::Ref<engine::GameObject>(&both);
    CharacterSpawner::SpawnSteps steps;
    // An explicit pose replaces the template's own. It is away from the origin and turned, so a
    // part placed in world space instead of relative to the character would land visibly wrong.
    steps.position = engine::Vec3{3, 1, 2.8f};
    steps.rotation = engine::Quat::euler(-90, 90, 0);
    steps.switchOffPlayerMovement = true;
    engine::GameObject* character = b.SpawnCharacter(steps);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->name(), "player104");
    EXPECT_EQ(character->transform().position(), engine::Vec3(3, 1, 2.8f));
    // The flag switches off PlayerMovement alone; PlayerLevelMovement has to stay on.
    EXPECT_FALSE(character->getComponent<PlayerMovement>()->enabled());
    EXPECT_TRUE(character->getComponent<PlayerLevelMovement>()->enabled());
    EXPECT_EQ(GameManager::instance->playerInformation.get(), character);
    EXPECT_EQ(camera->player.get(), character);
    // The witness notes who the camera and the controller hold at the moment its part is made.
    // Both must already have the new character by then, so the parts come after the hand-over.
    EXPECT_EQ(events(), (std::vector<std::string>{"part made; camera and controller hold player104"}));
    EXPECT_EQ(noLoadLines(), 0);

    // Stops the test on a wrong count, since the children are indexed from 0 to 4 below. A sixth
    // child would mean that the part of slot 4 was loaded too.
    ASSERT_EQ(character->childCount(), 5);
    const char* expected[] = {"eyes01GO", "eyes01GO", "weapon04GO", "BothColliders", "beard04GO"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(character->child(i).name(), expected[i]) << i;
    // Two parts of one code are separate copies, each with its own pose and colour.
    engine::GameObject& first = character->child(0);
    engine::GameObject& second = character->child(1);
    EXPECT_EQ(first.transform().localPosition(), engine::Vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(second.transform().localPosition(), engine::Vec3(-0.1f, 0.2f, 0.3f));
    EXPECT_EQ(second.transform().localScale(), engine::Vec3(0.4f, 0.4f, 0.4f));
    // Compared by angle with a small tolerance, because a rotation built from Euler angles need
    // not match bit for bit.
    EXPECT_LT(engine::angleBetween(second.transform().localRotation(), engine::Quat::euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(first.getComponent<engine::MeshRenderer>()->sharedMaterial()->color(), engine::Color(1, 0, 0, 1));
    // If the tint were written to a material that both copies share, the first would have turned
    // green as well; red and green side by side show that they do not share one.
    EXPECT_EQ(second.getComponent<engine::MeshRenderer>()->sharedMaterial()->color(), engine::Color(0, 1, 0, 1));
    // The part is placed relative to the character wherever it stands.
    EXPECT_TRUE(
        engine::approx(first.transform().position(), character->transform().transformPoint({0.1f, 0.2f, 0.3f})));

    // Colliders: the box, else the mesh; never a child's, never both.
    EXPECT_FALSE(first.getComponent<engine::BoxCollider>()->enabled());
    // The weapon shows the second choice: its mesh collider is the one switched off.
    EXPECT_FALSE(character->child(2).getComponent<engine::MeshCollider>()->enabled());
    engine::GameObject& fixture = character->child(3);
    EXPECT_FALSE(fixture.getComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(fixture.getComponent<engine::MeshCollider>()->enabled());
    EXPECT_TRUE(fixture.child(0).getComponent<engine::BoxCollider>()->enabled());
    // The tint goes deeper than the collider switch: the nested renderer takes the part's blue
    // although its box stayed enabled.
    EXPECT_EQ(fixture.child(0).getComponent<engine::MeshRenderer>()->sharedMaterial()->color(),
              engine::Color(0, 0, 1, 1));

    // The parts ride along with the character's body and do not push it about.
    tw.advance(0.5);
    EXPECT_EQ(character->childCount(), 5);
    // Measured against the character's present pose, as half a second of physics may have moved
    // the body since the spawn.
    EXPECT_TRUE(
        engine::approx(first.transform().position(), character->transform().transformPoint({0.1f, 0.2f, 0.3f}), 1e-3f));
}

TEST_F(Spawner, ADamagedSlotFileGivesTheBareBodyAndTheSpawnGoesOn) {
    // The file exists but cannot be read as a record, unlike the case above where it is absent.
    // Slot 1 belongs to id 100.
    ASSERT_TRUE(engine::AtomicFile::write(EditorSlotFile::Path(1), std::string("not a record")));
    select(100);
    // The template is bound and given its cells before the copy is made, because the picture
    // spawns its character during instantiate: localPlayer is read right afterwards with no frame
    // in between.
    auto& picture = world().instantiate([&]() -> engine::GameObject& {
        engine::GameObject& t = assets().create("StandInPicture");
        EXPECT_TRUE(scene::bindSpawnerTemplates(t.addComponent<StandInPictureBuilder>(), assets()).empty());
        for (int i = 0; i < StandInPictureBuilder::cellCount; ++i) t.createChild("Cell" + std::to_string(i));
        return t;
    }());
    auto* builderComponent = picture.getComponent<StandInPictureBuilder>();
    ASSERT_NE(builderComponent->localPlayer.get(), nullptr);
    EXPECT_EQ(builderComponent->localPlayer->name(), "player100");
    EXPECT_EQ(builderComponent->localPlayer->childCount(), 0);
    EXPECT_EQ(noLoadLines(), 1);
    // The cells are still gathered after the failed load, so the failure does not cut the rest of
    // the setup short.
    EXPECT_EQ(builderComponent->cells.size(), static_cast<size_t>(StandInPictureBuilder::cellCount));
}

TEST_F(Spawner, APictureTakesOnlyItsOwnChildrenAsCellsAfterTheParts) {
    ASSERT_TRUE(EditorSlotFile::Save(1, contentOf({{6, {0, 0.1f, 0.3f}, {0, 0, 0}, {1, 1, 1}, {1, 1, 0}},
                                                   {15, {0, 0.3f, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 1}}})));
    select(100);
    engine::GameObject& t = assets().create("StandInPicture");
    auto& bound = t.addComponent<StandInPictureBuilder>();
    ASSERT_TRUE(scene::bindSpawnerTemplates(bound, assets()).empty());
    // Replaces the bound mouth before the picture is copied. Part 6 then leaves an event while
    // part 15 does not, hence one "part made" entry for two parts.
    bound.mouth01GO = engine::Ref<engine::GameObject>(&witnessPart(6));
    // Two children more than there are cells, so that taking every child would give a wrong size.
    for (int i = 0; i < StandInPictureBuilder::cellCount + 2; ++i) t.createChild("Cell" + std::to_string(i));

    engine::GameObject& picture = world().instantiate(t);
    auto& b = *picture.getComponent<StandInPictureBuilder>();
    EXPECT_EQ(events(), (std::vector<std::string>{"raster on", "part made; camera and controller hold player100"}));
    EXPECT_TRUE(b.isRasterOn);
    ASSERT_EQ(b.cells.size(), static_cast<size_t>(StandInPictureBuilder::cellCount));
    for (int i = 0; i < StandInPictureBuilder::cellCount; ++i)
        EXPECT_EQ(b.cells[static_cast<size_t>(i)], &picture.child(i));
    EXPECT_EQ(partsOf(b.localPlayer.get()), 2);
    // The character stands outside the picture's hierarchy; as a child it could be mistaken for a
    // cell.
    EXPECT_EQ(b.localPlayer->parent(), nullptr);
    // Here it is the level movement that is off, the opposite of the saved slot test.
    EXPECT_FALSE(b.localPlayer->getComponent<PlayerLevelMovement>()->enabled());
}

TEST_F(Spawner, SwappedBuildsItsBoardThenTheCharacterThenItsParts) {
    assets().create("SwappedEasy");
    assets().create("SwappedMiddle");
    ASSERT_TRUE(EditorSlotFile::Save(10, contentOf({{86, {0, 0.2f, 0.3f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}}})));
    // Challenge 1 selects the middle board, as the first event shows.
    tw.settings().setInt("SwappedChallenge", 1);
    select(109);
    auto& b = builder<StandInSwappedBuilder>();
    b.swappedLevelEasy = engine::Ref<engine::GameObject>(&templateNamed("SwappedEasy"));
    b.swappedLevelMiddle = engine::Ref<engine::GameObject>(&templateNamed("SwappedMiddle"));
    b.eyes06GO = engine::Ref<engine::GameObject>(&witnessPart(86));
    b.GenerateSwappedSnake();
    // The last entry counts the parts already attached, so it would read 0 if the builder finished
    // before the loader ran.
    EXPECT_EQ(events(),
              (std::vector<std::string>{"board SwappedMiddle", "part made; camera and controller hold player109",
                                        "done with 1 parts"}));
    ASSERT_NE(b.localPlayer.get(), nullptr);
    EXPECT_EQ(b.localPlayer->name(), "player109");
    // At the template's own pose.
    EXPECT_EQ(b.localPlayer->transform().position(), templateNamed("player109").transform().position());
    // No pose was passed this time, so the copy keeps the template's rotation.
    EXPECT_LT(engine::angleBetween(b.localPlayer->transform().rotation(), engine::Quat::euler(-90, 90, 0)), 0.01f);
    EXPECT_EQ(b.localPlayer->child(0).name(), "Witness86");
}

}  // namespace
