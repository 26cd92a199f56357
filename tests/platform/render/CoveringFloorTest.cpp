// The floor a back end may paint with the clear: an opaque flat rectangle facing the camera that
// every pixel of the open part of the screen sees within its edges and its depth range.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The plane primitive's four corners (10 x 10 in x-z) as two triangles, given by corner index:
// 0 (-5, -5), 1 (5, -5), 2 (5, 5), 3 (-5, 5) in x, z.
std::shared_ptr<const Mesh> rectangleOf(std::vector<uint32_t> indices) {
    std::vector<MeshVertex> vs;
    for (Vec3 p : {Vec3{-5, 0, -5}, Vec3{5, 0, -5}, Vec3{5, 0, 5}, Vec3{-5, 0, 5}}) vs.push_back({p, {0, 1, 0}});
    return std::make_shared<Mesh>("rect", vs, indices);
}

std::shared_ptr<const Mesh> texturedPlane() {
    const Mesh& plane = *Mesh::primitive(PrimitiveType::Plane);
    auto img = std::make_shared<PixelImage>();
    img->width = img->height = 1;
    img->rgba = {255, 255, 255, 255};
    return std::make_shared<Mesh>("pictured", plane.vertices(), plane.indices(),
                                  std::vector<Vec2>(plane.vertices().size(), Vec2{0.5f, 0.5f}), img);
}

// The same rectangle in a colour of its own, which one clear colour cannot stand for in general.
std::shared_ptr<const Mesh> colouredRectangle() {
    const auto r = rectangleOf({0, 2, 1, 0, 3, 2});
    return std::make_shared<Mesh>("coloured", r->vertices(), r->indices(), std::vector<Color>(4, Color{1, 0, 0, 1}));
}

std::shared_ptr<const Mesh> colouredPlane() {
    const Mesh& plane = *Mesh::primitive(PrimitiveType::Plane);
    return std::make_shared<Mesh>("coloured", plane.vertices(), plane.indices(),
                                  std::vector<Color>(plane.vertices().size(), Color{1, 0, 0, 1}));
}

struct Floor : ::testing::Test {
    TestWorld tw;
    Camera* cam = nullptr;
    RenderFrame frame;
    void SetUp() override {
        tw.world().setScreenSize(540, 960);
        tw.loadScene([&](World& w) { cam = &w.createObject("cam").addComponent<Camera>(); });
    }
};

TEST_F(Floor, OnlyAnOpaqueRectangleFacingTheCameraThatFillsTheOpenPartIsTaken) {
    struct Case {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        Vec3 scale{2, 1, 2};  // 20 x 20 under a view about 6.5 x 11.5 wide at its distance
        float alpha = 1;
        Vec3 eye{0, 10, 0};
        float pitch = 90;  // looking straight down
        float farPlane = 1000;
        int rect[4] = {0, 0, 540, 960};
        bool taken;
    };
    const auto plane = Mesh::primitive(PrimitiveType::Plane);
    const Case cases[] = {
        {.what = "a plane filling the view", .mesh = plane, .taken = true},
        {.what = "the plane's two triangles as a mesh of their own", .mesh = rectangleOf({0, 2, 1, 0, 3, 2}),
         .taken = true},
        {.what = "translucent", .mesh = plane, .alpha = 0.5f, .taken = false},
        {.what = "too small: the view's far corners see past its edges", .mesh = plane, .scale = {1, 1, 1},
         .taken = false},
        {.what = "too small for the screen, but filling the part between bars", .mesh = plane, .scale = {1, 1, 1},
         .rect = {0, 100, 540, 860}, .taken = true},
        {.what = "seen from below", .mesh = plane, .eye = {0, -10, 0}, .pitch = -90, .taken = false},
        {.what = "mirrored, so drawn inside out", .mesh = plane, .scale = {-2, 1, 2}, .taken = false},
        {.what = "a flat box, not a flat rectangle", .mesh = Mesh::primitive(PrimitiveType::Cube),
         .scale = {20, 0.01f, 20}, .taken = false},
        {.what = "textured", .mesh = texturedPlane(), .taken = false},
        {.what = "its vertices coloured, which the instance's colour only scales", .mesh = colouredPlane(),
         .taken = false},
        {.what = "with vertex colours", .mesh = colouredRectangle(), .taken = false},
        {.what = "two triangles sharing an edge, leaving a quarter open", .mesh = rectangleOf({0, 2, 1, 0, 3, 1}),
         .taken = false},
        {.what = "the view raised to the horizon", .mesh = plane, .scale = {20, 1, 20}, .pitch = 30, .taken = false},
        {.what = "beyond the far plane", .mesh = plane, .farPlane = 5, .taken = false},
    };
    for (const Case& c : cases) {
        cam->transform().setPosition(c.eye);
        cam->transform().setRotation(Quat::euler(c.pitch, 0, 0));
        cam->setClipPlanes(0.3f, c.farPlane);
        frame.reset();
        frame.width = 540;
        frame.height = 960;
        frame.hasCamera = true;
        frame.view = cam->viewMatrix();
        frame.projection = cam->projectionMatrix();
        frame.viewProjection = frame.projection * frame.view;
        frame.cameraPosition = c.eye;
        frame.cameraForward = cam->transform().forward();
        // A cube stands on it, so the floor is not the only thing in its batch or the frame.
        frame.add(Mesh::primitive(PrimitiveType::Cube), true, false, Mat4::trs({0, 0.5f, 0}, {}, Vec3::one()),
                  {1, 0, 0, 1});
        frame.add(c.mesh, false, false, Mat4::trs({}, {}, c.scale), {0.2f, 0.4f, 0.6f, c.alpha});
        frame.finish();
        RenderFrame::CoveringFloor f;
        ASSERT_EQ(frame.coveringFloor(c.rect[0], c.rect[1], c.rect[2], c.rect[3], f), c.taken) << c.what;
        if (!c.taken) continue;
        EXPECT_EQ(frame.batch(f.batch).mesh, c.mesh) << c.what;
        EXPECT_NEAR(f.color.r, 0.2f, 1e-6f) << c.what << ": unlit, its own colour";
        EXPECT_NEAR(f.color.b, 0.6f, 1e-6f) << c.what;
        // Its plane, y = 0, keeps what is above.
        EXPECT_NEAR(f.plane[1], 1, 1e-5f) << c.what;
        EXPECT_NEAR(f.plane[3], 0, 1e-5f) << c.what;
    }
}

// Of two floors that both fill the view, the nearer hides the other and is the one taken.
TEST_F(Floor, OfTwoFloorsTheNearerIsTaken) {
    cam->transform().setPosition({0, 10, 0});
    cam->transform().setRotation(Quat::euler(90, 0, 0));
    frame.reset();
    frame.width = 540;
    frame.height = 960;
    frame.hasCamera = true;
    frame.view = cam->viewMatrix();
    frame.projection = cam->projectionMatrix();
    frame.viewProjection = frame.projection * frame.view;
    const auto plane = Mesh::primitive(PrimitiveType::Plane);
    frame.add(plane, true, false, Mat4::trs({0, -3, 0}, {}, {3, 1, 3}), {0, 0, 1, 1});
    frame.add(plane, true, false, Mat4::trs({0, 2, 0}, {}, {3, 1, 3}), {0, 1, 0, 1});
    frame.add(plane, true, false, Mat4::trs({0, -1, 0}, {}, {3, 1, 3}), {1, 0, 0, 1});
    frame.finish();
    RenderFrame::CoveringFloor f;
    ASSERT_TRUE(frame.coveringFloor(0, 0, 540, 960, f));
    EXPECT_EQ(f.instance, 1u);
    EXPECT_NEAR(f.plane[3], -2, 1e-4f);
}

}  // namespace
