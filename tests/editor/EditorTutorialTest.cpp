// The editor tutorial walked as a first-time player does, and its steps taken out of order.
#include <gtest/gtest.h>

#include "EditorVisit.h"
#include "platform/input/Input.h"
#include "scene/EditorTemplates.h"

namespace {

using editor_test::EditorVisit;

// Real taps and swipes drive the editor, and the stored EditorTutorial number is read back after
// the actions to see which ones advanced it. Each test sets that number before entering a slot,
// because the frame shows for a visit begun at 0 but not for one begun at 1.
class EditorTutorial : public EditorVisit {
protected:
    int step() { return tw.settings().getInt("EditorTutorial"); }
    void holdArrow(const std::string& name) {
        const engine::ScreenRect r = engine::RectTransform::placementOf(object(name)).screenBounds();
        const engine::Vec2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        tw.world().input().touchBegan(0, c);
        // The finger stays down for five frames so the arrow acts as held; the step after the
        // release lets the lift be processed before the number is read.
        tw.step(5);
        tw.world().input().touchEnded(0, c);
        tw.step();
    }
    void orbit() {
        // Projected afresh on each call, since view buttons may have changed what the camera
        // shows.
        const engine::Vec3 p =
            engine::Camera::main(tw.world())->worldToScreenPoint({1.0f, scene::kEditorStageTop, -1.2f});
        tw.swipe({p.x, p.y}, {p.x + 40, p.y});
    }
};

TEST_F(EditorTutorial, AFirstVisitWalksTheSevenPanelsInOrder) {
    tw.settings().setInt("EditorTutorial", 0);
    enterAndSettle(1);
    EXPECT_TRUE(shown("editorTutorialHolder") && shown("editorTut1StepHolder"));
    orbit();
    EXPECT_EQ(step(), 1);
    tap("openEyesScrollViewButton");
    tap("eyes01Button");
    tap("backFromObjectScrollViewButton");
    EXPECT_EQ(step(), 2);
    tap("moveObjectButton");
    EXPECT_EQ(step(), 3);
    holdArrow("moveObjectPlusYButton");
    EXPECT_EQ(step(), 4);
    tap("cameraTiltViewButton");
    EXPECT_EQ(step(), 5);
    tap("editorSave01Button");
    EXPECT_EQ(step(), 6);
    tw.advance(1.1);
    tap("editorExitButton");
    EXPECT_EQ(step(), 7);
    for (int panel = 1; panel <= 7; ++panel)
        EXPECT_FALSE(shown("editorTut" + std::to_string(panel) + "StepHolder")) << panel;
    EXPECT_TRUE(shown("editorTutorialHolder")) << "the empty frame stays until the reload";
}

TEST_F(EditorTutorial, StepsTakenOutOfOrderAdvanceNothing) {
    tw.settings().setInt("EditorTutorial", 1);
    enterAndSettle(2);
    EXPECT_FALSE(shown("editorTutorialHolder")) << "a visit that begins later shows no frame";
    // In the full walk a view button counts at 4 and the orbit at 0, so at 1 neither moves the
    // number.
    tap("cameraTopDownViewButton");
    orbit();
    EXPECT_EQ(step(), 1);
    tap("openEyesScrollViewButton");
    tap("eyes01Button");
    tap("backFromObjectScrollViewButton");
    // Adding the part took 1 to 2, where a tool button is due, so the arrow leaves it at 2.
    holdArrow("moveObjectPlusYButton");
    EXPECT_EQ(step(), 2);
    tap("scaleObjectButton");
    EXPECT_EQ(step(), 3);
    tw.settings().setInt("EditorTutorial", 5);
    tap("editorSave02Button");
    tw.advance(1.1);
    tap("editorExitButton");
    EXPECT_EQ(step(), 5) << "only slot 1's save takes the save step, and the exit waits for it";
}

}  // namespace
