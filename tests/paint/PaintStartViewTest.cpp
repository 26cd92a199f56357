// What the camera shows of each fixed canvas when it opens: the 10 x 10 canvas whole, between the
// paint screen's top bar and its palette; a larger one from its start corner, its first column and
// row in view and the screen's right edge on a border between two columns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PaintVisit.h"
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "support/ShownGraphics.h"

namespace {

using engine::Vec3;

class PaintStartView : public paint_test::PaintVisit {
protected:
    // The screen rectangles of the paint screen's shown controls.
    std::vector<engine::ScreenRect> controls() { return testing_support::graphicsUnder(object("paintHolder")); }
    // Whether the camera shows `world` on the screen, clear of every control.
    bool seen(const engine::Camera& camera, const std::vector<engine::ScreenRect>& covers, Vec3 world) {
        const Vec3 s = camera.worldToScreenPoint(world);
        if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x > static_cast<float>(tw.world().screenWidth()) ||
            s.y > static_cast<float>(tw.world().screenHeight()))
            return false;
        for (const engine::ScreenRect& r : covers)
            if (s.x > r.x && s.x < r.x + r.width && s.y > r.y && s.y < r.y + r.height) return false;
        return true;
    }
    // Where the ray through a screen point meets the plane of the cells.
    Vec3 onCanvas(const engine::Camera& camera, float x, float y) {
        const engine::Ray ray = camera.screenPointToRay({x, y});
        const float t = (0.5f - ray.origin.y) / ray.direction.y;
        return ray.at(t);
    }
};

TEST_F(PaintStartView, TheTenByTenCanvasOpensWholeBetweenTheControls) {
    tw.settings().setInt("PaintTutorial", 11);
    enter(10);
    settle();
    script("wait 1\n");  // the camera comes down from the menu's height onto the character
    const engine::Camera& camera = *engine::Camera::main(tw.world());
    const auto covers = controls();
    ASSERT_FALSE(covers.empty());
    // The canvas's outer corners and the middles of its sides, just inside, and the start square.
    const float in = 0.05f;
    for (Vec3 p : {Vec3{-0.5f + in, 0.5f, 0.5f + in}, Vec3{9.5f - in, 0.5f, 0.5f + in}, Vec3{-0.5f + in, 0.5f, 10.5f - in},
                   Vec3{9.5f - in, 0.5f, 10.5f - in}, Vec3{4.5f, 0.5f, 10.5f - in}, Vec3{9.5f - in, 0.5f, 5.5f},
                   Vec3{0, 0.5f, 0}})
        EXPECT_TRUE(seen(camera, covers, p)) << "(" << p.x << ", " << p.z << ") is off the screen or under a control";
}

TEST_F(PaintStartView, ALargerCanvasOpensOnItsStartCornerWithoutACutColumn) {
    for (int side : {20, 30, 40}) {
        SCOPED_TRACE(side);
        tw.settings().setInt("PaintTutorial", 11);
        tw.world().loadSceneNow(scene::kGameScene);
        enter(side);
        settle();
        script("wait 1\n");
        const engine::Camera& camera = *engine::Camera::main(tw.world());
        const auto covers = controls();
        EXPECT_TRUE(seen(camera, covers, {-0.45f, 0.5f, 0.55f})) << "the corner of the first column and row";
        EXPECT_TRUE(seen(camera, covers, {-0.45f, 0.5f, 5.0f})) << "the first column";
        EXPECT_TRUE(seen(camera, covers, {5.0f, 0.5f, 0.55f})) << "the first row";
        // The screen's right edge, level with the character, falls on a border of two columns.
        const Vec3 c = camera.worldToScreenPoint(character().transform().position());
        const float edge = onCanvas(camera, static_cast<float>(tw.world().screenWidth()), c.y).x;
        const float past = edge + 0.5f - std::round(edge + 0.5f);
        EXPECT_LT(std::abs(past), 0.05f) << "the right edge at x " << edge << " cuts a column";
        EXPECT_GT(edge, 5.0f);
    }
}

}  // namespace
