// Copy, delete, mirror and the part colours of the editor, through their buttons.
#include <gtest/gtest.h>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/PartCatalogue.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace {

using editor_test::EditorVisit;

// Runs the editing tools on a Horn01 part and reads the results from the body's children, their
// materials and the lists the builder would save. The tools act on the builder's current part,
// which is the selected one or, with none selected, the previous one. That fallback matters
// because a tap on a tool's button also casts a ray that hits no part and so moves the selection
// into the previous part. Tests that depend on which of the two is set therefore write the
// references or call the button's handler themselves.
class PartTools : public EditorVisit {
protected:
    engine::GameObject* a = nullptr;

    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("EditorTutorial", 7);
        tw.settings().setInt("LevelUnlocked", 51);
        enterAndSettle(3);
        a = add("Horn01");
    }
    // Goes to the builder without any tap, so no press puts the earlier part aside. The name has
    // to be in the catalogue, since the lookup's result is dereferenced at once.
    engine::GameObject* add(const char* name) {
        engine::GameObject* p = builder()->AddPart(*PartCatalogue::KindNamed(name));
        screens().DeactivateAllEditorLoadButtons();
        tw.step();
        return p;
    }
    static engine::Color colourOf(const engine::GameObject& g) {
        return g.getComponent<engine::MeshRenderer>()->sharedMaterial()->color();
    }
};

TEST_F(PartTools, DeleteTakesTheSelectedPartThenThePreviousOneThenNothing) {
    engine::GameObject* b = add("Mouth01");
    // Written by hand because add() leaves no previous part behind, and the second delete needs
    // one to fall back on.
    builder()->previousSelectedGameObject = engine::Ref<engine::GameObject>(a);
    ASSERT_EQ(builder()->selectedGameObject.get(), b);
    ASSERT_EQ(body().childCount(), 2);
    auto deletePressed = [&] {
        screens().DeleteObjectButton_isClicked();
        // A destroyed part is counted out only after a frame, so the children are read after this
        // step.
        tw.step();
    };
    deletePressed();
    EXPECT_EQ(body().childCount(), 1);
    EXPECT_EQ(&body().child(0), a);
    EXPECT_EQ(builder()->CurrentPart(), a) << "the destroyed part reads as none";
    deletePressed();
    EXPECT_EQ(body().childCount(), 0);
    // With neither a selected nor a previous part left, the press must change nothing.
    deletePressed();
    EXPECT_EQ(body().childCount(), 0);
    EXPECT_EQ(builder()->CurrentPart(), nullptr);

    // A tap on the button casts its ray too: it moves the selected part into the previous one
    // first, so the tap deletes the part that was selected.
    engine::GameObject* c = add("Mouth02");
    ASSERT_EQ(builder()->selectedGameObject.get(), c);
    tap("deleteObjectButton");
    EXPECT_EQ(body().childCount(), 0);
}

TEST_F(PartTools, ACopyLiesExactlyOnThePartAsTheBodysLastChildAndIsNotSelected) {
    a->transform().setPosition({0.2f, 1.3f, -0.45f});
    a->transform().setEulerAngles({10, 20, 30});
    // Position, rotation, scale and colour all differ now from those of a new Horn01, so a copy
    // built afresh from the catalogue would fail the comparisons below.
    a->transform().setLocalScale(a->transform().localScale() * 1.1f);
    builder()->ChangeColorButtonIsClicked(0.2f, 0.4f, 0.6f);
    tap("copyObjectButton");
    ASSERT_EQ(body().childCount(), 2);
    engine::GameObject& copy = body().child(1);
    EXPECT_NE(&copy, a);
    EXPECT_TRUE(engine::approx(copy.transform().position(), a->transform().position(), 1e-5f));
    EXPECT_LT(engine::angleBetween(copy.transform().rotation(), a->transform().rotation()), 0.01f);
    EXPECT_TRUE(engine::approx(copy.transform().localScale(), a->transform().localScale(), 1e-5f));
    EXPECT_EQ(colourOf(copy), colourOf(*a));
    EXPECT_EQ(builder()->CurrentPart(), a) << "the copy is not selected";
    EXPECT_EQ(builder()->EditorTypeOfChild(), (std::vector<std::int32_t>{15, 15})) << "saved as a part of its own";
    // Its own material: colouring the copy leaves the original.
    builder()->selectedGameObject = engine::Ref<engine::GameObject>(&copy);
    // If the two shared one material, the original would turn red as well and the colours would be
    // equal.
    builder()->ChangeColorButtonIsClicked(1, 0, 0);
    EXPECT_NE(colourOf(copy), colourOf(*a));
    // Gives the copy's script a frame before its values are read. For a local scale of 1.1 the
    // sensitivity would be 0.00011.
    tw.step();
    EXPECT_NEAR(copy.getComponent<EditorObjectScript>()->scaleXSensitivity, copy.transform().localScale().x * 1e-4f,
                1e-9f)
        << "its sensitivities come from the scale at the copy";
}

TEST_F(PartTools, EachMirrorTurnsThePartInThePlaneOfItsAxisAndTwiceGivesItBack) {
    struct Case {
        const char* button;
        engine::Vec3 from, mirrored;
    };
    // A mirror reverses the turns about the other two axes: X those about z and y, Y those about z
    // and x, Z those about x and y. Each case turns about a single axis, so the expected angle is
    // just the negative.
    const Case cases[] = {
        {"mirrorObjectXButton", {0, 0, 30}, {0, 0, -30}}, {"mirrorObjectXButton", {0, 40, 0}, {0, -40, 0}},
        {"mirrorObjectYButton", {0, 0, 30}, {0, 0, -30}}, {"mirrorObjectYButton", {25, 0, 0}, {-25, 0, 0}},
        {"mirrorObjectZButton", {25, 0, 0}, {-25, 0, 0}}, {"mirrorObjectZButton", {0, 40, 0}, {0, -40, 0}},
    };
    // Shows the axis buttons once; they stay for all the cases, so the loop never taps this again.
    tap("mirrorObjectButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        a->transform().setLocalEulerAngles(c.from);
        // Kept to show that a mirror turns the part in place and does not carry it across the
        // body.
        const engine::Vec3 pos = a->transform().localPosition();
        tap(c.button);
        EXPECT_LT(engine::angleBetween(a->transform().localRotation(), engine::Quat::euler(c.mirrored)), 0.01f);
        EXPECT_TRUE(engine::approx(a->transform().localPosition(), pos, 1e-6f));
        tap(c.button);
        EXPECT_LT(engine::angleBetween(a->transform().localRotation(), engine::Quat::euler(c.from)), 0.01f);
    }
}

TEST_F(PartTools, TheMirrorButtonShowsAndHidesTheThreeAxisButtons) {
    ASSERT_FALSE(shown("mirrorObjectXButton") || shown("mirrorObjectYButton") || shown("mirrorObjectZButton"));
    tap("mirrorObjectButton");
    EXPECT_TRUE(shown("mirrorObjectXButton") && shown("mirrorObjectYButton") && shown("mirrorObjectZButton"));
    tap("mirrorObjectButton");
    EXPECT_FALSE(shown("mirrorObjectXButton") || shown("mirrorObjectYButton") || shown("mirrorObjectZButton"));
}

TEST_F(PartTools, AColourButtonGivesItsImagesColourWithAlphaOneToThePartAndItsDirectChildren) {
    // A child with a child of its own.
    engine::GameObject& child = a->createChild("Child");
    // Child and grandchild each start black with a material of their own, so a new colour on one
    // cannot come from the other.
    child.addComponent<engine::MeshRenderer>().setMaterial(engine::Material::create({0, 0, 0, 1}, "c"));
    engine::GameObject& grandchild = child.createChild("Grandchild");
    grandchild.addComponent<engine::MeshRenderer>().setMaterial(engine::Material::create({0, 0, 0, 1}, "g"));

    engine::Image& swatch = *object("violetEditorButton").getComponent<engine::Image>();
    // The swatch gets an alpha of 0.5 so that the alpha of 1 on the part must come from the
    // button's handling and not from the image.
    swatch.setColor({0.3f, 0.1f, 0.7f, 0.5f});
    tap("violetEditorButton");
    EXPECT_EQ(colourOf(*a), (engine::Color{0.3f, 0.1f, 0.7f, 1}));
    EXPECT_EQ(colourOf(child), (engine::Color{0.3f, 0.1f, 0.7f, 1}));
    // Still black, because the colour goes down one level only.
    EXPECT_EQ(colourOf(grandchild), (engine::Color{0, 0, 0, 1}));
    // Three numbers for the one part: alpha is left out, and the coloured child adds no entry.
    EXPECT_EQ(builder()->EditorTextureOfChild(), (std::vector<float>{0.3f, 0.1f, 0.7f}));

    tw.world().destroy(*a);
    tw.step();
    tap("blackEditorButton");
    tap("copyObjectButton");
    // Brings up the axis buttons, so that the Z mirror can be tapped with no part to act on.
    tap("mirrorObjectButton");
    tap("mirrorObjectZButton");
    EXPECT_EQ(body().childCount(), 0) << "without a part nothing happens";
}

}  // namespace
