/*
 * Checks how a character's colour choice shows up as a numeric code in playerColor, a material on
 * its renderer and a colour on the controller's paint image. SetUp spawns one character and keeps
 * pointers to it and to the scene's material set, so the tests can compare materials by address as
 * well as by colour. Colours are chosen by direct calls, through the controller and by function
 * keys. The last test turns to the static PlayerInteraction::instance and follows it as characters
 * come and go.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PlayerTestScene.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

using namespace player_test;
using engine::Color;
using engine::Key;

namespace {

class ColourState : public PlayerScene {
protected:
    engine::GameObject* c = nullptr;
    PlayerInteraction* pi = nullptr;
    // Tests compare its entries by address, so it must be the same set that the character takes
    // its materials from.
    const ColourMaterialSet* materials = nullptr;

    // The base fixture supplies spawn, assets and gm, so its set-up runs before anything here uses
    // them.
    void SetUp() override {
        PlayerScene::SetUp();
        c = &spawn({0, 0, 0});
        pi = &interaction(*c);
        materials = &scene::colourMaterials(assets());
    }
    engine::Image& image() { return *gm->currentPaintColorImage; }
    engine::MeshRenderer& renderer() { return *c->getComponent<engine::MeshRenderer>(); }
    Color shownColour() { return renderer().sharedMaterial()->color(); }
};

// Allows 1e-5 per channel, so float rounding in a value such as 128/255 does not fail a test.
void expectColour(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(ColourState, EachOperationSetsTheCodeTheMaterialAndTheImage) {
    struct Case {
        const char* name;
        // Holds a pointer to a member function, which std::function calls on the object passed as
        // its argument.
        std::function<void(PlayerInteraction&)> op;
        int code;
        int material;  // 0 start, -1 eraser, 1..8 filled
        Color image;
    };
    const Case cases[] = {
        {"red", &PlayerInteraction::RedButton_isClicked, 1, 1, {1, 0, 0, 1}},
        {"green", &PlayerInteraction::GreenButton_isClicked, 2, 2, {0, 1, 0, 1}},
        {"blue", &PlayerInteraction::BlueButton_isClicked, 3, 3, {0, 0, 1, 1}},
        {"orange", &PlayerInteraction::OrangeButton_isClicked, 4, 4, {1, 0.49f, 0, 1}},
        {"pink", &PlayerInteraction::PinkButton_isClicked, 5, 5, {1, 0, 0.69f, 1}},
        {"yellow", &PlayerInteraction::YellowButton_isClicked, 6, 6, {1, 0.87f, 0, 1}},
        {"turquoise", &PlayerInteraction::TourquoisButton_isClicked, 7, 7, {0, 1, 0.96f, 1}},
        {"violet", &PlayerInteraction::VioletButton_isClicked, 8, 8, PlayerInteraction::ButtonColour(8)},
        {"start", &PlayerInteraction::SetToStartColor, 0, 0, {0, 0, 0, 0}},
        {"eraser", &PlayerInteraction::DeleteColorButton_isClicked, 9999, -1, {0, 0, 0, 0}},
    };
    EXPECT_EQ(pi->playerColor, 0) << "no colour after waking";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Start and eraser both expect an all-zero image, so without this reset the eraser row
        // would pass on what the start row left behind.
        image().setColor({0.3f, 0.3f, 0.3f, 0.3f});
        k.op(*pi);
        EXPECT_EQ(pi->playerColor, k.code);
        // The eraser's code 9999 is no index into the filled materials, which is why a row carries
        // a material number apart from its code.
        const auto expected = k.material == 0    ? materials->startColor
                              : k.material == -1 ? materials->deleteColorFilled
                                                 : materials->Filled(k.material);
        EXPECT_EQ(renderer().sharedMaterial(), expected) << "the shared material itself, not a copy";
        expectColour(image().color(), k.image);
    }
    // Through the controller's buttons, on the registered character.
    gm->GreenButton_isClicked();
    // The loop ended on the eraser with code 9999, so the 2 can only come from the controller's
    // call.
    EXPECT_EQ(pi->playerColor, 2);
}

TEST_F(ColourState, PaintColoursTintTheCharactersOwnCopy) {
    // Starts from the shared eraser material, so that the checks below can tell a tinted copy from
    // the original.
    pi->DeleteColorButton_isClicked();
    // Takes channels from 0 to 255 and keeps them as fractions: 128 becomes 128/255, about 0.502.
    pi->SetIndividualColor(255, 128, 0);
    EXPECT_EQ(pi->playerColor, PlayerInteraction::individualColorCode);
    EXPECT_FLOAT_EQ(pi->localIndividualRed, 1.0f);
    EXPECT_FLOAT_EQ(pi->localIndividualGreen, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(pi->localIndividualBlue, 0.0f);
    const Color individual{1, 128.0f / 255.0f, 0, 1};
    expectColour(image().color(), individual);
    expectColour(shownColour(), individual);
    EXPECT_EQ(renderer().sharedMaterial()->name(), "DeleteColorFilled") << "the eraser's look stays, tinted";
    EXPECT_NE(renderer().sharedMaterial(), materials->deleteColorFilled) << "tinted on its own copy";
    // The shared material must keep its own colour, since a tint written to it would reach
    // whatever else uses it.
    expectColour(materials->deleteColorFilled->color(), {0.32f, 0.32f, 0.36f, 1});

    const Color half{0.2f, 0.4f, 0.6f, 0.5f};
    // The alpha of 0.5 has to arrive in both the image and the material.
    pi->ColorFromCamera(half);
    EXPECT_EQ(pi->playerColor, PlayerInteraction::cameraColorCode);
    expectColour(image().color(), half);
    expectColour(shownColour(), half);

    pi->ColorOfGroundButton_isClicked({0.1f, 0.1f, 0.9f, 1});
    EXPECT_EQ(pi->playerColor, PlayerInteraction::groundColorCode);
    expectColour(image().color(), {0.1f, 0.1f, 0.9f, 1});

    // Takes fractions rather than 0 to 255, and no alpha; the tint comes out with alpha 1.
    pi->SetPlayerToCorrectColor(0.7f, 0.2f, 0.1f);
    EXPECT_EQ(pi->playerColor, PlayerInteraction::numberPictureColorCode);
    expectColour(shownColour(), {0.7f, 0.2f, 0.1f, 1});
    expectColour(image().color(), {0.1f, 0.1f, 0.9f, 1});  // the image is left to the caller
}

TEST_F(ColourState, ColourKeysPickTheFirstKeyAndWorkAfterTheRunIsLost) {
    // A marker colour: the key changes the code and the material, and this grey must still be
    // there afterwards.
    image().setColor({0.5f, 0.5f, 0.5f, 1});
    tw.pressKey(Key::F3);
    EXPECT_EQ(pi->playerColor, 3);
    EXPECT_EQ(renderer().sharedMaterial(), materials->Filled(3));
    expectColour(image().color(), {0.5f, 0.5f, 0.5f, 1});

    // Both keys go down before a single step, F5 ahead of F1, and the result is 1, so the earlier
    // press does not win.
    world().input().keyDown(Key::F5);
    world().input().keyDown(Key::F1);
    tw.step();
    EXPECT_EQ(pi->playerColor, 1);

    pi->playerDied = true;
    tw.pressKey(Key::F8);
    EXPECT_EQ(pi->playerColor, 8);
}

TEST_F(ColourState, TheFirstCharacterStaysRegisteredUntilItIsGone) {
    EXPECT_EQ(PlayerInteraction::instance.get(), pi);
    engine::GameObject& second = spawn({3, 0, 0});
    EXPECT_EQ(PlayerInteraction::instance.get(), pi);
    // The reference is read only after a step, which gives the destruction time to take effect.
    world().destroy(*c);
    tw.step();
    // The second character is still alive but does not move up; the place stays empty until the
    // next one is spawned.
    EXPECT_EQ(PlayerInteraction::instance.get(), nullptr);
    engine::GameObject& third = spawn({5, 0, 0});
    EXPECT_EQ(PlayerInteraction::instance.get(), &interaction(third));
    EXPECT_NE(&second, &third);
}

}  // namespace
