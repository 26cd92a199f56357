// The part type catalogue against the part templates of the scene, and the editor's slot
// buttons: save, and load onto the editor character by the rebuild rule.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "CharacterTestScene.h"
#include "characters/SaveEditorSlot.h"
#include "platform/core/Math.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

using namespace characters_test;

namespace {

class Catalogue : public CharacterScene {
protected:
    StandInEditor* editor = nullptr;
    engine::GameObject* body = nullptr;

    void SetUp() override {
        // Must come first: it loads the scene into the world that the objects below are created
        // in.
        CharacterScene::SetUp();
        body = &world().createObject("EditorBody");
        editor = &world().createObject("Editor").addComponent<StandInEditor>();
        ASSERT_TRUE(scene::bindPartTemplates(*editor, assets()).empty());
        editor->localPlayer = engine::Ref<engine::GameObject>(body);
    }

    engine::GameObject& addPart(int code, engine::Vec3 position, engine::Vec3 euler, engine::Vec3 scale,
                                engine::Color colour) {
        engine::GameObject& p = world().instantiate(*editor->LoadEditorObjects(code), body);
        p.transform().setLocalPosition(position);
        p.transform().setLocalEulerAngles(euler);
        p.transform().setLocalScale(scale);
        // The colour must land on this copy's own material; on a shared one it would also recolour
        // the template and the other copies of it.
        p.getComponent<engine::MeshRenderer>()->material().setColor(colour);
        return p;
    }
    // Reads only the object's own renderer, which must exist, so children have to be asked one by
    // one.
    static engine::Color colourOf(const engine::GameObject& g) {
        return g.getComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    }
};

TEST_F(Catalogue, CodesGiveTheirTemplatesAndStrayCodesGiveEyes01) {
    // Zero, negative codes and codes past 86 all fall back to the template of code 1. Names ending
    // in _1 and _2 need not have neighbouring codes: eyes04 has 4 and 67, while horn06 has 79 and
    // 80.
    const struct {
        int code;
        const char* field;
    } cases[] = {
        {0, "eyes01GO"},    {-7, "eyes01GO"},   {87, "eyes01GO"},    {INT_MIN, "eyes01GO"}, {INT_MAX, "eyes01GO"},
        {1, "eyes01GO"},    {4, "eyes04_1GO"},  {5, "eyes05_1GO"},   {43, "other19GO"},     {44, "beard04GO"},
        {45, "boss01_1GO"}, {64, "boss20_1GO"}, {66, "effects02GO"}, {67, "eyes04_2GO"},    {73, "boss20_2GO"},
        {79, "horn06_1GO"}, {80, "horn06_2GO"}, {82, "horn07_2GO"},  {85, "effects05GO"},   {86, "eyes06GO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Compares addresses, so the editor must hand out the registered template itself and not a
        // copy.
        EXPECT_EQ(editor->LoadEditorObjects(c.code), &templateNamed(c.field));
    }
}

TEST_F(Catalogue, EveryCodeHasItsOwnTemplateCarryingThatCode) {
    std::set<const engine::GameObject*> seen;
    for (int code = 1; code <= PartCatalogue::kPartKinds; ++code) {
        SCOPED_TRACE(code);
        const engine::GameObject* t = editor->LoadEditorObjects(code);
        ASSERT_NE(t, nullptr);
        // A code that wrongly fell back to eyes01 would be caught here, as code 1 has already put
        // that address in the set.
        EXPECT_TRUE(seen.insert(t).second) << "shared template";
        const auto* part = t->getComponent<EditorObjectScript>();
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->editorType, code);
        EXPECT_EQ(part->StandardScale(), t->transform().localScale());
        // The rebuild colours the part's own renderer and those of its direct children.
        const auto* r = t->getComponent<engine::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->sharedMaterial()->color(), engine::Color::white());
        for (int c = 0; c < t->childCount(); ++c) EXPECT_NE(t->child(c).getComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_TRUE(t->getComponent<engine::BoxCollider>() || t->getComponent<engine::MeshCollider>());
    }
}

TEST_F(Catalogue, StartPointsOfTheEditor) {
    // A kind may take over the two passed numbers as y and z or keep its own: Eyes01 gives (0,
    // 1.5, -0.4), Effects01 stays at (0, 0.8, 0). The name must be known, since the pointer is not
    // checked.
    auto at = [](const char* name) { return PartCatalogue::KindNamed(name)->startPoint.resolve(1.5f, -0.4f); };
    EXPECT_EQ(at("Eyes01"), engine::Vec3(0, 1.5f, -0.4f));
    EXPECT_EQ(at("Effects01"), engine::Vec3(0, 0.8f, 0));
    EXPECT_EQ(at("Boss12_1"), engine::Vec3(-0.199f, 1.5f, -0.4f));
    EXPECT_EQ(at("Boss12_2"), engine::Vec3(0.199f, 1.5f, -0.4f));
    EXPECT_EQ(PartCatalogue::KindNamed("boss07GO")->startRotation, engine::Vec3(-99.81499f, 0, 0));
    EXPECT_EQ(PartCatalogue::KindNamed("Eyes04_2")->code, 67);
}

TEST_F(Catalogue, LoadButtonAppendsTheSavedPartsAsTheyWere) {
    struct Saved {
        int code;
        engine::Vec3 position, euler, scale;
        engine::Color colour;
    };
    // Two parts share code 1 but differ in colour, which shows up any colour leaking between
    // copies. The codes used here need a box collider, because the loop below reads it unchecked.
    const Saved saved[] = {
        {1, {0.1f, 1.4f, -0.4f}, {11.376f, -91.52801f, 80.883f}, {0.4f, 0.5f, 0.6f}, {1, 0, 0, 1}},
        {1, {-0.1f, 1.4f, -0.4f}, {270, 180, 90}, {0.45f, 0.45f, 0.45f}, {0, 0, 1, 0.3f}},
        {56, {-0.2f, 1.5f, -0.45f}, {0, 0, -180}, {0.3f, 0.3f, 0.3f}, {0.2f, 0.9f, 0.4f, 1}},
    };
    for (const Saved& s : saved) addPart(s.code, s.position, s.euler, s.scale, s.colour);
    editor->EditorSave02Button_isClicked();

    // Another editor character that already has a part.
    body = &world().createObject("SecondBody");
    editor->localPlayer = engine::Ref<engine::GameObject>(body);
    engine::GameObject& earlier = addPart(30, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {0.5f, 0.5f, 0.5f, 1});
    editor->EditorLoad02Button_isClicked();

    // Stops the test on a wrong count, as the loop indexes children 1 to 3: one earlier part plus
    // three loaded ones.
    ASSERT_EQ(body->childCount(), 4);
    EXPECT_EQ(&body->child(0), &earlier);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Saved& s = saved[i];
        const engine::GameObject& p = body->child(i + 1);
        EXPECT_EQ(p.getComponent<EditorObjectScript>()->editorType, s.code);
        EXPECT_EQ(p.transform().localPosition(), s.position);
        // Different Euler triples can describe the same turn, so the angle between the rotations
        // is compared instead of the numbers.
        EXPECT_LT(engine::angleBetween(p.transform().localRotation(), engine::Quat::euler(s.euler)), 0.01f);
        EXPECT_EQ(p.transform().localScale(), s.scale);
        // Alpha is expected back as 1 whatever was set: the blue part with 0.3 returns as (0, 0,
        // 1, 1).
        const engine::Color opaque{s.colour.r, s.colour.g, s.colour.b, 1};
        EXPECT_EQ(colourOf(p), opaque);
        // Direct children take the colour, deeper ones keep theirs.
        for (int c = 0; c < p.childCount(); ++c) {
            EXPECT_EQ(colourOf(p.child(c)), opaque);
            for (int g = 0; g < p.child(c).childCount(); ++g)
                EXPECT_EQ(colourOf(p.child(c).child(g)),
                          colourOf(editor->LoadEditorObjects(s.code)->child(c).child(g)));
        }
        // In the editor the loaded parts stay touchable.
        EXPECT_TRUE(p.getComponent<engine::BoxCollider>()->enabled());
    }
    // Parts of one template took their colours each on their own material.
    EXPECT_EQ(colourOf(*editor->LoadEditorObjects(1)), engine::Color::white());
    ASSERT_GT(body->child(1).childCount(), 0);
    EXPECT_GT(body->child(1).child(0).childCount(), 0) << "eyes01 needs fixed-colour pupils for the check above";

    // Saving again writes the earlier part first, then the loaded ones.
    editor->EditorSave02Button_isClicked();
    auto record = SaveEditorSlot2::LoadEditorSlot02Stuff();
    ASSERT_TRUE(record.has_value());
    // Four codes and not seven: the second save replaces the three parts of the first.
    EXPECT_EQ(record->typeOfInstantiatedChild, (std::vector<std::int32_t>{30, 1, 1, 56}));
}

TEST_F(Catalogue, LoadButtonWithoutPartsToLoadLeavesTheCharacter) {
    addPart(2, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1, 1});
    editor->EditorLoad09Button_isClicked();  // no file
    EXPECT_EQ(noLoadLines(), 1);
    EXPECT_EQ(body->childCount(), 1);

    ASSERT_TRUE(EditorSlotFile::Save(9, contentOf({})));
    editor->EditorLoad09Button_isClicked();
    EXPECT_EQ(body->childCount(), 1);
    // Still the one line from the missing file: a slot that exists but holds no parts loads
    // without that message.
    EXPECT_EQ(noLoadLines(), 1);
}

}  // namespace
