// Selecting parts by touch in the editor, the pulse of a selected part, and which held step the
// builder's frame runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EditorVisit.h"
#include "characters/PartCatalogue.h"
#include "platform/physics/BoxCollider.h"
#include "scene/EditorTemplates.h"

namespace {

using editor_test::EditorVisit;

class PartSelection : public EditorVisit {
protected:
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    engine::Vec3 scaleA, scaleB;

    // Two mouths side by side in front of the body, neither selected.
    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("EditorTutorial", 7);
        enterAndSettle(2);
        const PartCatalogue::Kind& mouth = *PartCatalogue::KindNamed("Mouth01");
        a = builder()->AddPart(mouth);
        b = builder()->AddPart(mouth);
        ASSERT_TRUE(a && b);
        a->transform().setPosition({-0.35f, 1.1f, -0.7f});
        b->transform().setPosition({0.35f, 1.1f, -0.7f});
        builder()->selectedGameObject = {};
        scaleA = a->transform().localScale();
        scaleB = b->transform().localScale();
        tw.step();
    }
    void tapPart(engine::GameObject& part) {
        const auto* box = part.getComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        tapAt(part.transform().transformPoint(box->center()));
    }
    // High above the stage: no collider there.
    void tapEmpty() { tw.tap({10, static_cast<float>(tw.world().screenHeight()) * 0.8f}); }
    engine::GameObject* selected() { return builder()->selectedGameObject.get(); }
    engine::GameObject* previous() { return builder()->previousSelectedGameObject.get(); }
    static float grown(const engine::GameObject& part, engine::Vec3 rest) {
        return part.transform().localScale().x / rest.x;
    }
    // The largest size factor the part reaches over the next `seconds`.
    float largestWithin(const engine::GameObject& part, engine::Vec3 rest, double seconds) {
        float largest = 0;
        const double until = engine::Time::time() + seconds;
        while (engine::Time::time() < until) {
            tw.step();
            largest = std::max(largest, grown(part, rest));
        }
        return largest;
    }
};

TEST_F(PartSelection, ATapSelectsThePartAndPulsesItUpAndBack) {
    const double pressed = engine::Time::time() + testing_support::TestWorld::kFrame;  // the tap's first frame
    tapPart(*a);
    EXPECT_EQ(selected(), a);
    EXPECT_EQ(previous(), nullptr);
    EXPECT_TRUE(builder()->isScaleHitmarking);
    EXPECT_NEAR(largestWithin(*a, scaleA, 0.2), 1.2f, 1e-3f);
    // Idle again 0.251 s after the pulse began (up, a 0.101 s wait, then 0.15 s from the start of
    // the way back), give or take the frames the waits end on; not before.
    while (builder()->isScaleHitmarking && engine::Time::time() < pressed + 1) tw.step();
    const double idleAfter = engine::Time::time() - pressed;
    EXPECT_GE(idleAfter, 0.251 - 1e-6);
    EXPECT_LE(idleAfter, 0.251 + 2 * testing_support::TestWorld::kFrame);
    EXPECT_NEAR(grown(*a, scaleA), 1.0f, 1e-4f);
}

TEST_F(PartSelection, ASecondTapWithinThePulseSelectsWithoutPulsing) {
    tapPart(*a);
    tw.advance(0.1);
    tapPart(*b);
    EXPECT_EQ(selected(), b);
    EXPECT_EQ(previous(), nullptr) << "a part replaces a part without touching the previous one";
    EXPECT_NEAR(largestWithin(*b, scaleB, 0.5), 1.0f, 1e-4f) << "B keeps its size";
    EXPECT_NEAR(grown(*a, scaleA), 1.0f, 1e-4f) << "A is back to its size";
    EXPECT_FALSE(builder()->isScaleHitmarking);
    tapPart(*b);
    EXPECT_NEAR(largestWithin(*b, scaleB, 0.2), 1.2f, 1e-3f) << "after the rest a tap pulses again";
}

TEST_F(PartSelection, ATapOnNoPartKeepsTheSelectionAsThePreviousPartForTheTools) {
    tapPart(*a);
    tw.advance(0.05);
    tapEmpty();
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(previous(), a);
    EXPECT_EQ(builder()->CurrentPart(), a);
    tw.advance(0.4);
    EXPECT_NEAR(grown(*a, scaleA), 1.0f, 1e-4f) << "the pulse still ends";

    tapPart(*b);
    tapEmpty();
    EXPECT_EQ(builder()->CurrentPart(), b) << "A, empty, B, empty: the tools act on B";
    tapEmpty();
    EXPECT_EQ(previous(), b) << "an empty tap with nothing selected changes nothing";

    // A tap on the stage or the floor is no part either.
    tapPart(*a);
    tapAt({0.7f, scene::kEditorStageTop, -0.6f});
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(previous(), a);
}

TEST_F(PartSelection, WhileADialogIsShownATapSelectsButDoesNotPulse) {
    tap("editorExitButton");
    ASSERT_TRUE(shown("exitOptionsBG"));
    tapPart(*a);
    EXPECT_EQ(selected(), a);
    EXPECT_FALSE(builder()->isScaleHitmarking);
    EXPECT_NEAR(largestWithin(*a, scaleA, 0.3), 1.0f, 1e-4f);
}

TEST_F(PartSelection, AfterADeleteTheReferenceReadsNoneAndTheCurrentPartFallsBack) {
    tapPart(*a);
    tapEmpty();
    tapPart(*b);
    tw.world().destroy(*b);
    tw.step();
    EXPECT_EQ(selected(), nullptr);
    EXPECT_EQ(builder()->CurrentPart(), a);
}

TEST(HeldStep, TheFirstSetFlagOfTheLiveToolRunsOneStep) {
    using S = PlayerEditorGeneratorScript;
    struct Case {
        std::vector<bool S::*> set;
        const char* step;
    };
    const Case cases[] = {
        {{}, ""},
        {{&S::moveObject}, ""},
        {{&S::moveObject, &S::movePlusX, &S::moveMinusZ}, "MoveObjectPlusXButton_isClicked"},
        {{&S::moveObject, &S::movePlusZ, &S::moveMinusY}, "MoveObjectMinusYButton_isClicked"},
        {{&S::movePlusX}, ""},  // the move tool is not chosen
        {{&S::rotateObject, &S::movePlusX, &S::rotatePlusY}, "RotateObjectPlusYButton_isClicked"},
        {{&S::moveObject, &S::rotateObject, &S::rotateMinusX}, ""},  // move wins, and no move arrow is held
        {{&S::scaleObject, &S::scaleSmaller, &S::scaleBigger}, "ScaleObjectBiggerButton_isClicked"},
        {{&S::scaleObject, &S::scaleSmaller}, "ScaleObjectSmallerButton_isClicked"},
        {{&S::rotateObject, &S::scaleBigger}, ""},
    };
    for (const Case& c : cases) {
        S builder;
        for (bool S::*flag : c.set) builder.*flag = true;
        EXPECT_EQ(builder.HeldStep(), c.step) << "case with step '" << c.step << "'";
    }
}

}  // namespace
