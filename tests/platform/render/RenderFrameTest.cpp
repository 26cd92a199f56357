// What a drawn frame leaves out before it goes to the back end: instances inside opaque closed
// convex ones.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct Enclosed : ::testing::Test {
    TestWorld tw;
    Camera* cam = nullptr;
    RenderFrame frame;
    void SetUp() override {
        tw.world().setScreenSize(540, 960);
        tw.loadScene([&](World& w) { cam = &w.createObject("cam").addComponent<Camera>(); });
    }
    void begin(Vec3 eye, bool drawn = true) {
        cam->transform().setPosition(eye);
        cam->transform().setRotation(Quat::euler(0, 0, 0));
        frame.reset();
        frame.hasCamera = true;
        frame.view = cam->viewMatrix();
        frame.projection = cam->projectionMatrix();
        frame.viewProjection = frame.projection * frame.view;
        frame.cullOutsideView = drawn;
    }
    void add(PrimitiveType type, Vec3 at, Vec3 size, float alpha = 1, Quat turn = Quat::euler(0, 0, 0)) {
        frame.add(Mesh::primitive(type), true, false, Mat4::trs(at, turn, size), {0.5f, 0.5f, 0.5f, alpha});
    }
    // Instances left in the frame, after the enclosing box (which always stays).
    size_t keptBesideTheBox() {
        frame.finish();
        return frame.instanceCount() - 1;
    }
};

// A 4-unit crate at the origin, the camera 10 in front of it unless a case moves it.
TEST_F(Enclosed, WhatLiesWhollyInsideAnOpaqueBoxIsLeftOut) {
    struct Case {
        const char* what;
        PrimitiveType type;
        Vec3 at, size;
        float crateAlpha = 1;
        Vec3 eye{0, 0, -10};
        Quat crateTurn = Quat::euler(0, 0, 0);
        size_t kept;
    };
    const Case cases[] = {
        {"a cube well inside", PrimitiveType::Cube, {0.5f, -1, 0}, {1, 1, 1}, 1, {0, 0, -10}, {}, 0},
        {"a sphere well inside", PrimitiveType::Sphere, {-1, 1, 1}, {1.5f, 1.5f, 1.5f}, 1, {0, 0, -10}, {}, 0},
        {"a cube whose top pokes out", PrimitiveType::Cube, {0, 1.8f, 0}, {1, 1, 1}, 1, {0, 0, -10}, {}, 1},
        {"a cube whose face lies on the crate's", PrimitiveType::Cube, {0, 1.5f, 0}, {1, 1, 1}, 1, {0, 0, -10}, {}, 1},
        {"a cube inside a see-through crate", PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, 0.5f, {0, 0, -10}, {}, 1},
        {"a cube with the camera inside the crate", PrimitiveType::Cube, {0, 0, 1}, {1, 1, 1}, 1, {0, 0, -1}, {}, 1},
        {"a cube with the crate's near face closer than the near plane", PrimitiveType::Cube, {0, 0, 1}, {1, 1, 1},
         1, {0, 0, -2.1f}, {}, 1},
        {"a cube inside a turned crate", PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1}, 1, {0, 0, -10},
         Quat::euler(0, 45, 0), 0},
        {"a cube inside the crate's world box but outside the turned crate", PrimitiveType::Cube, {1.75f, 0, 1.75f},
         {0.4f, 0.4f, 0.4f}, 1, {0, 0, -10}, Quat::euler(0, 45, 0), 1},
    };
    for (const Case& c : cases) {
        begin(c.eye);
        add(PrimitiveType::Cube, {0, 0, 0}, {4, 4, 4}, c.crateAlpha, c.crateTurn);
        add(c.type, c.at, c.size);
        EXPECT_EQ(keptBesideTheBox(), c.kept) << c.what;
    }
}

// Any closed convex shape hides what lies inside it, and nothing else does: a cube in the hole of
// a ring or a torus is seen through it, one inside a sphere's bounds but outside the sphere
// pokes out of it, and a mirrored sphere (drawn inside out) shows what is in it. A frame that is not drawn (headless) keeps everything.
TEST_F(Enclosed, OnlyAClosedConvexShapeHidesAndOnlyInADrawnFrame) {
    struct Case {
        const char* what;
        PrimitiveType around;
        Vec3 at, size;
        size_t kept;
        Vec3 aroundSize{4, 4, 4};
    };
    const Case cases[] = {
        {"a cube inside a sphere", PrimitiveType::Sphere, {0.3f, 0, 0}, {1, 1, 1}, 0},
        {"a cube inside a mirrored sphere, drawn inside out", PrimitiveType::Sphere, {0.3f, 0, 0}, {1, 1, 1}, 1,
         {-4, 4, 4}},
        {"a cube in a sphere's bounds' corner", PrimitiveType::Sphere, {1.6f, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, 1},
        {"a cube inside a cylinder", PrimitiveType::Cylinder, {0, 2, 0}, {1, 1, 1}, 0},
        {"a cube inside a capsule", PrimitiveType::Capsule, {0, 3, 0}, {1, 1, 1}, 0},
        {"a cube in a torus's hole", PrimitiveType::Torus, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1},
        {"a cube in a ring's hole", PrimitiveType::Ring, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, 1},
    };
    for (const Case& c : cases) {
        begin({0, 0, -10});
        add(c.around, {0, 0, 0}, c.aroundSize);
        add(PrimitiveType::Cube, c.at, c.size);
        EXPECT_EQ(keptBesideTheBox(), c.kept) << c.what;
    }

    begin({0, 0, -10}, false);
    add(PrimitiveType::Cube, {0, 0, 0}, {4, 4, 4});
    add(PrimitiveType::Cube, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(keptBesideTheBox(), 1u);
}

// Left-out instances go from their batch; a batch left empty is not drawn at all, and the
// batches keep their order.
TEST_F(Enclosed, ABatchLeftEmptyIsNotDrawn) {
    begin({0, 0, -10});
    add(PrimitiveType::Cube, {0, 0, 0}, {4, 4, 4});
    add(PrimitiveType::Sphere, {0, 0, 0}, {1, 1, 1});
    add(PrimitiveType::Cylinder, {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    add(PrimitiveType::Cylinder, {3, 0, 0}, {0.5f, 0.5f, 0.5f});
    add(PrimitiveType::Cylinder, {0.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, 0.5f);  // see-through, inside
    frame.finish();
    ASSERT_EQ(frame.batchCount(), 2u);
    EXPECT_EQ(frame.batch(0).mesh->name(), "Cube");
    EXPECT_EQ(frame.batch(1).mesh->name(), "Cylinder");
    ASSERT_EQ(frame.batch(1).instances.size(), 1u);
    EXPECT_FLOAT_EQ(frame.batch(1).instances[0].model[12], 3);
}

}  // namespace
