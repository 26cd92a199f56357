// Direct drags in the editor: a press on a part moves, turns or scales it by its pixel rules, a
// drag on the camera holder orbits the camera, and the view and zoom buttons set the camera.
#include <gtest/gtest.h>

#include <string>

#include "EditorVisit.h"
#include "characters/EditorObjectScript.h"
#include "characters/PartCatalogue.h"
#include "editor/EditorCameraHolderScript.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiSystem.h"
#include "player/CameraFollowScript.h"
#include "scene/EditorTemplates.h"

namespace {

using editor_test::EditorVisit;

// Sends finger drags to one Mouth01 part and to the camera holder and compares the resulting poses
// with the pixel rules. The drag helper goes through the world's touch input, a frame at a time,
// so picking and selecting run as well. Where a test needs exact control of single frames it calls
// the part's Press, DragFrame and Release itself, in that order. World points are turned into
// pixels through the main camera, so a screen point is good only until the part or the camera
// moves.
class PartDrag : public EditorVisit {
protected:
    engine::GameObject* part = nullptr;

    void SetUp() override {
        EditorVisit::SetUp();
        tw.settings().setInt("EditorTutorial", 7);
        enterAndSettle(1);
        part = builder()->AddPart(*PartCatalogue::KindNamed("Mouth01"));
        ASSERT_NE(part, nullptr);
        // Stands the part in front of the body where a touch can reach it. A z of -0.7 is outside
        // the box a moved part is kept in, so the first move drag also brings it to -0.49.
        part->transform().setPosition({0, 1.1f, -0.7f});
        tw.step();
    }
    engine::Vec2 onScreen(engine::Vec3 world) {
        const engine::Vec3 p = engine::Camera::main(tw.world())->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    engine::Vec2 partCentre() {
        // The collider's centre is in the part's own space, so it has to pass through the part's
        // position, rotation and scale before it is projected.
        const auto* box = part->getComponent<engine::BoxCollider>();
        return onScreen(part->transform().transformPoint(box->center()));
    }
    // A finger down at `from`, then one frame at each of `moves` (relative to `from`), then up.
    void drag(engine::Vec2 from, std::initializer_list<engine::Vec2> moves) {
        tw.world().input().touchBegan(0, from);
        // The press gets a frame of its own, so the first move is measured from a press already
        // taken in.
        tw.step();
        for (engine::Vec2 m : moves) {
            // Offsets count from the press and not from the move before: {10, 0} then {20, 0}
            // travels 20 pixels in all, not 30.
            tw.world().input().touchMoved(0, from + m);
            tw.step();
        }
        // Lifts at the last offset, so the release adds no travel. This needs at least one move in
        // the list.
        tw.world().input().touchEnded(0, from + *(moves.end() - 1));
        tw.step();
    }
    EditorObjectScript& script() { return *part->getComponent<EditorObjectScript>(); }
};

TEST_F(PartDrag, AMoveDragFollowsTheFingerAndPutsAPartPastTheBoxBackInside) {
    const engine::Vec3 start = part->transform().position();
    drag(partCentre(), {{10, 0}, {20, 0}});
    EXPECT_GT(part->transform().position().x, start.x) << "right on the screen (the camera looks along +z)";
    EXPECT_NEAR(part->transform().position().y, start.y, 1e-3f);
    EXPECT_EQ(builder()->selectedGameObject.get(), part) << "the press selected it";
    EXPECT_FALSE(script().isMoving) << "released";

    // The box kept it at z -0.49, half in the body: the part's own press and drag, 600 px right.
    const engine::Vec2 at = partCentre();
    script().Press(at);
    script().DragFrame(at + engine::Vec2{600, 0});
    EXPECT_NEAR(part->transform().position().x, 0.39f, 1e-5f) << "past 0.5 it is put back to 0.39";
    EXPECT_NEAR(part->transform().position().z, -0.49f, 1e-5f);
    script().Release();

    struct Case {
        engine::Vec3 dragged, kept;
    };
    // A coordinate past an edge is put back to a fixed value inside the box, and the other
    // coordinates stay: {0, 1, -0.7} changes only z. The last case is out on all three axes, so
    // each is corrected by itself: 0.7 to 0.39, 0.2 to 0.51 and 0.9 to 0.49.
    for (const Case& c : {Case{{0.6f, 1, 0}, {0.39f, 1, 0}}, Case{{-0.6f, 1, 0}, {-0.39f, 1, 0}},
                          Case{{0, 0.4f, 0}, {0, 0.51f, 0}}, Case{{0, 1.7f, 0}, {0, 1.59f, 0}},
                          Case{{0, 1, -0.7f}, {0, 1, -0.49f}}, Case{{0.7f, 0.2f, 0.9f}, {0.39f, 0.51f, 0.49f}}})
        EXPECT_TRUE(engine::approx(EditorObjectScript::BackInsideBox(c.dragged), c.kept, 1e-6f)) << c.dragged.x;
}

TEST_F(PartDrag, ARotateDragTurnsTwoTenthsOfADegreePerPixelAboutTheChosenAxis) {
    builder()->RotateObjectButton_isClicked();
    const engine::Quat q0 = part->transform().localRotation();
    // No axis has been chosen yet, so the turn is about x. The finger ends 50 pixels right, and 50
    // times 0.2 is 10 degrees; the stop at 20 pixels must not be added on top.
    drag(partCentre(), {{20, 0}, {50, 0}});
    EXPECT_LT(engine::angleBetween(part->transform().localRotation(), q0 * engine::Quat::euler(10, 0, 0)), 0.01f);

    const engine::Quat q1 = part->transform().localRotation();
    drag(partCentre(), {{0, 40}, {0, 80}});
    EXPECT_LT(engine::angleBetween(part->transform().localRotation(), q1), 1e-3f) << "vertical moves do not turn";

    builder()->RotateYObjectButton_isClicked();
    // 25 pixels left times 0.2 gives -5 degrees, now about y. The start is still q1, because the
    // vertical drag left it unchanged.
    drag(partCentre(), {{-25, 0}});
    EXPECT_LT(engine::angleBetween(part->transform().localRotation(), q1 * engine::Quat::euler(0, -5, 0)), 0.01f);
}

TEST_F(PartDrag, AScaleDragHeldAwayFromThePressKeepsGrowingUpToTheMaximum) {
    builder()->ScaleObjectButton_isClicked();
    EditorObjectScript& s = script();
    const engine::Vec3 s0 = part->transform().localScale();
    const engine::Vec2 at = partCentre();
    s.Press(at);
    ASSERT_TRUE(s.isScaling);
    s.DragFrame(at + engine::Vec2{100, 0});
    EXPECT_NEAR(part->transform().localScale().x, s0.x * 1.01f, 1e-5f) << "100 px right: 1 % of the start scale";
    // The offset is taken from the press on every frame, so a resting finger goes on scaling and
    // adds another 1 % of the start scale.
    s.DragFrame(at + engine::Vec2{100, 0});
    EXPECT_NEAR(part->transform().localScale().x, s0.x * 1.02f, 1e-5f) << "the same again while it rests";
    // Sixty more frames would reach 1.62 times the start scale if nothing held them, so the limit
    // has to stop the growth.
    for (int i = 0; i < 60; ++i) s.DragFrame(at + engine::Vec2{100, 0});
    EXPECT_TRUE(engine::approx(part->transform().localScale(), s.ScaleMax(), 1e-6f));
    const engine::Vec3 held = part->transform().localScale();
    // Horizontal and vertical offsets are summed, and -100 plus 100 gives no change.
    s.DragFrame(at + engine::Vec2{-100, 100});
    EXPECT_TRUE(engine::approx(part->transform().localScale(), held, 1e-7f)) << "up-left by equal amounts";
    s.Release();
    EXPECT_FALSE(s.isScaling || s.isMoving || s.isRotating);
}

TEST_F(PartDrag, APartsLimitsComeFromItsStandardScaleOverTheBodysScale) {
    const EditorObjectScript& s = script();
    const engine::Vec3 body = part->parent()->transform().localScale();
    // Limits are local scales under the body, hence the division. With a standard scale of 0.5 and
    // a body scale of 2 the base is 0.25, and the limits are 0.125 and 0.3.
    EXPECT_NEAR(s.scaleXMax, s.standardScaleX / body.x * 1.2f, 1e-6f);
    EXPECT_NEAR(s.scaleYMin, s.standardScaleY / body.y * 0.5f, 1e-6f);
    EXPECT_NEAR(s.scaleZSensitivity, part->transform().localScale().z * 0.0001f, 1e-9f);
    EXPECT_FLOAT_EQ(s.rotaSensitivity, 0.1f);
}

TEST_F(PartDrag, ADragOnTheCameraHolderOrbitsAndTakesTheTutorialsFirstStep) {
    engine::GameObject& holder = *builder()->localCameraHolder.get();
    const engine::Vec2 floor = onScreen({1.0f, scene::kEditorStageTop, -1.2f});
    // Makes sure that no control covers the point and that the holder is what a ray hits there;
    // otherwise the drags below would test something else.
    ASSERT_FALSE(engine::UiSystem::of(tw.world()).controlAt(floor));
    ASSERT_EQ(engine::UiSystem::of(tw.world()).pickCollider(floor), &holder);

    tw.settings().setInt("EditorTutorial", 0);
    const engine::Quat q0 = holder.transform().rotation();
    // 30 pixels times 0.2 is 6 degrees about the vertical.
    drag(floor, {{30, 0}});
    EXPECT_LT(engine::angleBetween(holder.transform().rotation(), q0 * engine::Quat::euler(0, 6, 0)), 0.01f);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 1);
    EXPECT_FALSE(holder.getComponent<EditorCameraHolderScript>()->isRotating);

    const engine::Quat q1 = holder.transform().rotation();
    drag(floor, {{-20, 20}});
    EXPECT_LT(engine::angleBetween(holder.transform().rotation(), q1), 1e-3f) << "up-left by equal amounts";
    // The orbit measures from the frame before, unlike the scale drag: 10 pixels down give -2
    // degrees, and the resting second frame gives nothing.
    drag(floor, {{0, -10}, {0, -10}});
    EXPECT_LT(engine::angleBetween(holder.transform().rotation(), q1 * engine::Quat::euler(0, -2, 0)), 0.01f)
        << "down turns the other way, once: the pointer rests on the second frame";
}

TEST_F(PartDrag, TheOrbitTakesNoDragInTheFirstSecondsOfAVisit) {
    // The set-up has already let its visit settle, so a new one is begun to have its first seconds
    // to test.
    tw.loadScene(1);
    tw.settings().setInt("EditorTutorial", 0);
    enter(1);
    advanceTo(1.0);
    engine::GameObject& holder = *builder()->localCameraHolder.get();
    const engine::Quat q0 = holder.transform().rotation();
    const engine::Vec2 floor = onScreen({1.0f, scene::kEditorStageTop, -1.2f});
    drag(floor, {{30, 0}, {60, 0}});
    EXPECT_LT(engine::angleBetween(holder.transform().rotation(), q0), 1e-4f);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 0);
}

TEST_F(PartDrag, TheViewAndZoomButtonsSetTheCameraWithinTheirLimits) {
    auto* rig = tw.world().findComponent<CameraFollowScript>();
    engine::GameObject& cam = *gm().MainCamera.get();
    tw.settings().setInt("EditorTutorial", 4);
    tap("cameraFrontViewButton");
    EXPECT_EQ(rig->editorCamPositionPhase, 3);
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 5);
    tap("editorCamZoomInButton");
    EXPECT_NEAR(cam.transform().localPosition().z, -4.47f, 1e-5f) << "the front view is the nearest";
    tap("editorCamZoomOutButton");
    EXPECT_NEAR(cam.transform().localPosition().z, -5.47f, 1e-5f);

    // Put back to 4, since the front view has already moved it to 5 and the check below would pass
    // without any step.
    tw.settings().setInt("EditorTutorial", 4);
    tap("cameraTopDownViewButton");
    for (int i = 0; i < 8; ++i) tap("editorCamZoomOutButton");
    EXPECT_NEAR(cam.transform().localPosition().y, 13.64f, 1e-4f) << "seven steps out, the eighth does nothing";
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 5);

    tw.settings().setInt("EditorTutorial", 4);
    tap("cameraTiltViewButton");
    tap("editorCamZoomInButton");
    // The tilt view sits off the body in both height and depth, so the whole position is compared.
    EXPECT_TRUE(engine::approx(cam.transform().localPosition(), {0, 2.672766f, -4.265524f}, 1e-5f));
    EXPECT_EQ(tw.settings().getInt("EditorTutorial"), 5) << "a zoom that changes nothing still counts";
}

}  // namespace
