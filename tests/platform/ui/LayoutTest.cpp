/*
 * Checks where rectangles end up on the screen, from anchors, offsets, pivot and size, through
 * scaled, turned and plain parents, up to the canvas scale. Each test places elements and compares
 * their screen rectangles, given as left, bottom, width and height in pixels, with numbers worked
 * out by hand. No test steps a frame after its changes, so placement has to follow a new screen
 * size or transform at once.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

void expectRect(const ScreenRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct Layout : ::testing::Test {
    TestWorld tw;
    GameObject* root = nullptr;
    void SetUp() override {
        tw.loadScene([this](World& w) { root = &ui_test::canvas(w); });
    }
    RectTransform& add(const char* name, GameObject* parent = nullptr) {
        GameObject& g = (parent ? *parent : *root).createChild(name);
        return g.addComponent<RectTransform>();
    }
};

TEST_F(Layout, AnchoredRectanglesFollowTheScreenSize) {
    RectTransform& slot = add("slot");
    // The centre anchor (540, 960) plus the offset gives (170, 1450); taking off half the size
    // puts the corner at (120, 1400).
    slot.place({0.5f, 0.5f}, {-370, 490}, {100, 100});
    RectTransform& margins = add("margins");
    // Insets for left, bottom, right and top: 1080 - 10 - 30 = 1040 wide, 1920 - 20 - 40 = 1860
    // high.
    margins.stretch(10, 20, 30, 40);
    RectTransform& corner = add("corner");
    // The pivot is the top-right corner, so that corner sits at (1060, 1900) and the box reaches
    // left and down from it.
    corner.place({1, 1}, {-20, -20}, {200, 100}, {1, 1});
    RectTransform& panel = add("panel");
    panel.place({0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform& leftHalf = add("leftHalf", &panel.gameObject());
    leftHalf.setAnchors({0, 0}, {0.5f, 1});
    leftHalf.setSizeDelta({0, 0});

    struct Case {
        RectTransform* rt;
        ScreenRect full;  // on the 1080 x 1920 screen; the 540 x 960 screen halves everything
    } cases[] = {
        {&slot, {120, 1400, 100, 100}},
        {&margins, {10, 20, 1040, 1860}},
        {&corner, {860, 1800, 200, 100}},
        {&leftHalf, {340, 760, 200, 400}},
    };
    for (int screen = 0; screen < 2; ++screen) {
        float k = screen == 0 ? 1.0f : 0.5f;
        tw.world().setScreenSize(static_cast<int>(1080 * k), static_cast<int>(1920 * k));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rt->gameObject().name() + " at scale " + std::to_string(k));
            expectRect(c.rt->screenRect(), c.full.x * k, c.full.y * k, c.full.width * k, c.full.height * k);
        }
    }
}

TEST_F(Layout, CanvasBlendsWidthAndHeightRatios) {
    Canvas& c = *root->getComponent<Canvas>();
    tw.world().setScreenSize(1920, 1080);
    EXPECT_NEAR(c.scaleFactor(), 1.0f, 1e-5f) << "the geometric mean of 1920/1080 and 1080/1920";
    c.setMatchWidthOrHeight(0);
    EXPECT_NEAR(c.scaleFactor(), 1920.0f / 1080.0f, 1e-4f);
    RectTransform& centred = add("centred");
    centred.place({0.5f, 0.5f}, {0, 0}, {108, 108});
    float k = 1920.0f / 1080.0f;
    // 108 units become 192 pixels, half of them on each side of the centre, so the box starts at
    // (864, 444).
    expectRect(centred.screenRect(), 960 - 54 * k, 540 - 54 * k, 108 * k, 108 * k);
}

TEST_F(Layout, ScaleAndRotationTurnAboutThePivotAndCarryChildren) {
    RectTransform& parent = add("parent");
    parent.place({0, 0}, {500, 500}, {200, 100});
    RectTransform& child = add("child", &parent.gameObject());
    child.place({1, 1}, {0, 0}, {20, 20});  // centred on the parent's top-right corner

    parent.transform().setLocalScale({2, 2, 1});
    expectRect(parent.screenRect(), 300, 400, 400, 200);
    // The corner offset (100, 50) doubles to (200, 100), which puts the child's centre at (700,
    // 600); its size doubles too.
    expectRect(child.screenRect(), 680, 580, 40, 40);

    parent.transform().setLocalScale({1, 1, 1});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    // For a turned box the screen rectangle is the upright one around it: 200 x 100 becomes 100 x
    // 200.
    expectRect(parent.screenRect(), 450, 400, 100, 200);
    // The corner (+100, +50) from the pivot turns to (-50, +100).
    ScreenRect c = child.screenRect();
    EXPECT_NEAR(c.x + c.width / 2, 450, 1e-3f);
    EXPECT_NEAR(c.y + c.height / 2, 600, 1e-3f);
    EXPECT_TRUE(parent.containsScreenPoint({500, 590}));
    EXPECT_FALSE(parent.containsScreenPoint({590, 500})) << "inside the unturned box only";
}

TEST_F(Layout, AnchoredPositionIsTheLocalPositionSoLocalTweensMoveControls) {
    RectTransform& r = add("r");
    r.place({0, 0}, {100, 100}, {50, 50});
    r.transform().setLocalPosition({130, 90, 0});
    EXPECT_EQ(r.anchoredPosition(), (Vec2{130, 90}));
    // The position is that of the pivot in the middle of the box: 130 - 25 = 105 and 90 - 25 = 65.
    expectRect(r.screenRect(), 105, 65, 50, 50);
    r.setAnchoredPosition3D({-370, 490, 0});
    EXPECT_EQ(r.transform().localPosition(), (Vec3{-370, 490, 0}));
}

TEST_F(Layout, PlainObjectsFillTheirParentAndObjectsOffCanvasHaveNoPlacement) {
    RectTransform& panel = add("panel");
    panel.place({0, 0}, {300, 300}, {200, 200});
    GameObject& holder = panel.gameObject().createChild("holder");  // no RectTransform
    GameObject& inner = holder.createChild("inner");
    RectTransform& innerRt = inner.addComponent<RectTransform>();
    innerRt.stretch();
    // The holder counts as filling the panel, which spans 200..400 both ways, so the stretched
    // child gets that same square.
    expectRect(innerRt.screenRect(), 200, 200, 200, 200);

    GameObject& loose = tw.world().createObject("loose");
    // With no canvas above it there is nothing to place it against.
    EXPECT_FALSE(loose.addComponent<RectTransform>().placement().valid);
}

}  // namespace
