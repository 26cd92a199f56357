// The tool buttons and the held arrow buttons of the editor: which steps run, their sizes per
// frame and their limits, the buttons' looks and holders, and the tutorial's tool and arrow
// steps.
#include <gtest/gtest.h>

#include <string>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/PartCatalogue.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace {

using editor_test::EditorVisit;

class HeldSteps : public EditorVisit {
protected:
    engine::GameObject* part = nullptr;

    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("EditorTutorial", 7);
        enterAndSettle(1);
        part = builder()->AddPart(*PartCatalogue::KindNamed("Mouth01"));
        ASSERT_NE(part, nullptr);
        screens().DeactivateAllEditorLoadButtons();
        tw.step();
    }
    // A finger down on the button's centre for `frames` frames, then lifted at `releaseAt`
    // (the centre when not given).
    void hold(const std::string& button, int frames, engine::Vec2* releaseAt = nullptr) {
        const engine::ScreenRect r = engine::RectTransform::placementOf(object(button)).screenBounds();
        const engine::Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        tw.world().input().touchBegan(0, centre);
        tw.step(frames);
        tw.world().input().touchEnded(0, releaseAt ? *releaseAt : centre);
        tw.step();
    }
    engine::Color lookOf(const std::string& button) { return object(button).getComponent<engine::Image>()->color(); }
};

TEST_F(HeldSteps, AMoveArrowStepsTheCurrentPartWhileHeldUpToThePartBox) {
    struct Case {
        const char* arrow;
        engine::Vec3 from;
        int frames;
        engine::Vec3 to;
    };
    const Case cases[] = {
        {"moveObjectPlusXButton", {0.498f, 1, 0}, 10, {0.498f, 1, 0}},   // 0.503 is not below 0.5
        {"moveObjectPlusXButton", {0.49f, 1, 0}, 10, {0.495f, 1, 0}},    // once, then stays
        {"moveObjectMinusYButton", {0, 0.503f, 0}, 10, {0, 0.503f, 0}},  // 0.498 is not above 0.5
        {"moveObjectPlusZButton", {0, 1, 0}, 10, {0, 1, 0.05f}},         // 0.005 a frame
        {"moveObjectMinusXButton", {0.7f, 1, 0}, 4, {0.68f, 1, 0}},      // outside, it may step back
        {"moveObjectPlusXButton", {0.7f, 1, 0}, 4, {0.7f, 1, 0}},        // but never further out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from x " + std::to_string(c.from.x));
        part->transform().setPosition(c.from);
        hold(c.arrow, c.frames);
        {
            const engine::Vec3 p = part->transform().position();
            EXPECT_TRUE(engine::approx(p, c.to, 1e-5f)) << p.x << " " << p.y << " " << p.z;
        }
        EXPECT_FALSE(builder()->movePlusX || builder()->moveMinusY || builder()->moveMinusX || builder()->movePlusZ)
            << "the flag goes with the finger";
    }
}

TEST_F(HeldSteps, OnlyTheFirstHeldFlagOfTheChosenToolActsAndTheFlagFollowsTheFinger) {
    part->transform().setPosition({0, 1, 0});
    builder()->movePlusY = builder()->movePlusX = true;
    tw.step();
    EXPECT_TRUE(engine::approx(part->transform().position(), {0.005f, 1, 0}, 1e-6f)) << "only -X, +X, -Y ... first";
    builder()->movePlusY = builder()->movePlusX = false;

    // A turn arrow held under the move tool does nothing; the rotate tool makes it act at once.
    const engine::Quat before = part->transform().localRotation();
    builder()->rotatePlusY = true;
    tw.step(3);
    EXPECT_LT(engine::angleBetween(part->transform().localRotation(), before), 1e-4f);
    builder()->RotateObjectButton_isClicked();
    tw.step(10);
    builder()->rotatePlusY = false;
    const engine::Quat turned = before * engine::Quat::euler(0, 9, 0);
    EXPECT_LT(engine::angleBetween(part->transform().localRotation(), turned), 0.01f) << "0.9 degrees a frame";

    // A finger released away from its arrow still clears the flag.
    engine::Vec2 away{5, 5};
    hold("moveObjectMinusZButton", 1, &away);
    EXPECT_FALSE(builder()->moveMinusZ);
}

TEST_F(HeldSteps, TheScaleArrowsGrowAndShrinkByTheirFactorAndHoverAtTheirLimits) {
    screens().ScaleObjectButton_isClicked();
    auto* limits = part->getComponent<EditorObjectScript>();
    const engine::Vec3 s0 = part->transform().localScale();
    hold("scaleObjectBiggerButton", 1);
    EXPECT_NEAR(part->transform().localScale().y, s0.y * 1.006f, 1e-6f);

    // x already above its maximum: it shrinks by 1.006 * 0.994 a frame while y and z grow.
    part->transform().setLocalScale(s0);
    limits->scaleXMax = s0.x * 0.9f;
    limits->scaleYMax = limits->scaleZMax = s0.y * 1.03f;
    hold("scaleObjectBiggerButton", 1);
    EXPECT_NEAR(part->transform().localScale().x, s0.x * 1.006f * 0.994f, 1e-6f);
    EXPECT_NEAR(part->transform().localScale().y, s0.y * 1.006f, 1e-6f);
    hold("scaleObjectBiggerButton", 60);
    EXPECT_LE(part->transform().localScale().y, limits->scaleYMax);
    EXPECT_GT(part->transform().localScale().y, limits->scaleYMax * 0.99f) << "held at the maximum it hovers below";

    part->transform().setLocalScale(s0);
    limits->scaleXMin = limits->scaleYMin = limits->scaleZMin = s0.x * 0.97f;
    hold("scaleObjectSmallerButton", 60);
    // Past the minimum a step takes back its shrink on the shrunk value (0.999964 a frame), so
    // the axis creeps just under the minimum instead of falling by 0.6 % a frame.
    EXPECT_GT(part->transform().localScale().x, limits->scaleXMin * 0.99f);
    EXPECT_LT(part->transform().localScale().x, limits->scaleXMin * 1.006f);
}

TEST_F(HeldSteps, TheToolButtonsSetTheModeTheLooksAndTheHolders) {
    const engine::Color active{0, 0, 0, 1};
    const engine::Color inactive{0.6415094f, 0.6415094f, 0.6415094f, 0.8f};
    tap("rotateObjectButton");
    EXPECT_TRUE(builder()->rotateObject && builder()->selectedObjectIsRotating && builder()->rotateX);
    EXPECT_FALSE(builder()->moveObject || builder()->scaleObject || builder()->selectedObjectIsMoving);
    EXPECT_TRUE(shown("rotateXObjectButton") && shown("rotateYObjectButton") && shown("rotateZObjectButton"));
    EXPECT_EQ(lookOf("rotateXObjectButton"), active);
    EXPECT_EQ(lookOf("rotateYObjectButton"), inactive);
    EXPECT_EQ(lookOf("rotateObjectButton"), active);
    EXPECT_EQ(lookOf("moveObjectButton"), inactive);
    EXPECT_TRUE(shown("rotateObjectXButtonsHolder"));
    EXPECT_FALSE(shown("moveObjectButtonsHolder") || shown("scaleObjectButtonsHolder"));

    tap("rotateZObjectButton");
    EXPECT_TRUE(builder()->rotateZ && !builder()->rotateX && builder()->rotateObject);
    EXPECT_EQ(lookOf("rotateZObjectButton"), active);
    EXPECT_EQ(lookOf("rotateXObjectButton"), inactive);
    EXPECT_TRUE(shown("rotateObjectZButtonsHolder") && !shown("rotateObjectXButtonsHolder"));

    tap("scaleObjectButton");
    EXPECT_TRUE(builder()->scaleObject && builder()->selectedObjectIsScaling && !builder()->rotateZ);
    EXPECT_FALSE(shown("rotateXObjectButton") || shown("rotateObjectZButtonsHolder"));
    EXPECT_TRUE(shown("scaleObjectButtonsHolder") && !shown("moveObjectButtonsHolder"));

    tap("moveObjectButton");
    EXPECT_TRUE(builder()->moveObject && builder()->selectedObjectIsMoving && !builder()->scaleObject);
    EXPECT_TRUE(shown("moveObjectButtonsHolder") && !shown("scaleObjectButtonsHolder"));
    EXPECT_EQ(lookOf("moveObjectButton"), active);
    EXPECT_EQ(lookOf("scaleObjectButton"), inactive);
}

TEST_F(HeldSteps, TheToolAndArrowStepsOfTheTutorialTakeOnlyTheirOwnButtons) {
    tw.settings().setInt("EditorTutorial", 2);
    hold("moveObjectPlusXButton", 2);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 2) << "an arrow at the tool step";
    tap("rotateObjectButton");
    tap("rotateXObjectButton");
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 3) << "the rotate tool, not the axis button, took it";
    tw.settings().setInt("EditorTutorial", 2);
    tap("rotateXObjectButton");
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 2);

    // An arrow at step 3 takes it even when there is no part left.
    tw.settings().setInt("EditorTutorial", 3);
    tw.world().destroy(*part);
    tw.step();
    ASSERT_EQ(builder()->CurrentPart(), nullptr);
    hold("rotateObjectPlusXButton", 1);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 4);
    EXPECT_FALSE(shown("editorTut4StepHolder"));
    EXPECT_TRUE(shown("editorTut5StepHolder") == shown("editorTutorialHolder"));
}

}  // namespace
