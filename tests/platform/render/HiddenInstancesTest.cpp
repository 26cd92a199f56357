// A frame for a back end that draws leaves out what lies wholly behind a large opaque solid box:
// the camera's every line of sight to it meets the box first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

// The unit cube, known to be solid all through.
std::shared_ptr<const Mesh> solidCube() {
    const Mesh& cube = *Mesh::primitive(PrimitiveType::Cube);
    auto m = std::make_shared<Mesh>("solid", cube.vertices(), cube.indices());
    m->setSolidBox(Mat4{});
    return m;
}

struct Thing {
    const char* name;
    Vec3 at;
    float size;
};

struct Hiding : ::testing::Test {
    testing_support::TestWorld tw;
    Camera* cam = nullptr;
    void SetUp() override {
        tw.loadScene([&](World& w) {
            GameObject& c = w.createObject("cam");
            c.transform().setPosition({0, 0, -10});  // looking along +z at the box
            cam = &c.addComponent<Camera>();
        });
    }
    // The names of the things still drawn beside a box of `boxScale` at the origin, in order.
    std::vector<std::string> drawn(const std::vector<Thing>& things, Vec3 boxScale = {2, 2, 2}, float alpha = 1,
                                   bool forScreen = true) {
        RenderFrame f;
        f.reset();
        f.hasCamera = true;
        f.view = cam->viewMatrix();
        f.projection = cam->projectionMatrix();
        f.viewProjection = f.projection * f.view;
        f.cameraPosition = cam->transform().position();
        f.cameraForward = cam->transform().forward();
        f.cullOutsideView = forScreen;
        f.add(solidCube(), true, false, Mat4::trs({}, {}, boxScale), {1, 1, 1, alpha});
        for (size_t i = 0; i < things.size(); ++i)
            f.add(Mesh::primitive(PrimitiveType::Sphere), true, false,
                  Mat4::trs(things[i].at, {}, Vec3{1, 1, 1} * things[i].size), {static_cast<float>(i) / 100, 0, 0, 1});
        f.finish();
        std::vector<std::string> out;
        for (size_t b = 0; b < f.batchCount(); ++b)
            for (const InstanceData& d : f.batch(b).instances)
                if (f.batch(b).mesh->solidBox() == nullptr)
                    out.push_back(things[static_cast<size_t>(d.color[0] * 100 + 0.5f)].name);
                else
                    out.push_back("box");
        std::sort(out.begin(), out.end());
        return out;
    }
};

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

const std::vector<Thing> kThings = {
    {"behind", {0, 0, 3}, 0.5f},
    {"inside", {0, 0, 0}, 0.5f},
    {"beside", {2.2f, 0, 0}, 0.5f},
    {"in front", {0, 0, -2}, 0.5f},
    // Beyond the box's edge straight back, yet inside the cone its edges cast from the camera.
    {"behind, off the edge", {1.2f, 0, 3}, 0.2f},
    {"sticking out behind", {1.9f, 0, 3}, 0.5f},
    {"on the near face", {0, 0, -1}, 0.2f},
    {"large, behind", {0, 0, 6}, 5},
};

TEST_F(Hiding, WhatTheBoxWhollyHidesIsLeftOutAndTheRestStays) {
    EXPECT_EQ(drawn(kThings),
              sorted({"box", "beside", "in front", "sticking out behind", "on the near face", "large, behind"}));
}

TEST_F(Hiding, AnOrthographicViewHidesOnlyWhatLiesStraightBehind) {
    cam->setOrthographic(true);
    cam->setOrthographicSize(8);
    EXPECT_EQ(drawn(kThings), sorted({"box", "beside", "in front", "behind, off the edge", "sticking out behind",
                                      "on the near face", "large, behind"}));
}

TEST_F(Hiding, NothingIsLeftOutWhenTheBoxCannotBeTrustedToBeDrawnWhole) {
    // (What lies inside the box is a matter for the enclosing test of the frame; here only what
    // lies outside it.)
    std::vector<Thing> outside = kThings;
    outside.erase(outside.begin() + 1);
    const std::vector<std::string> all = sorted({"box", "behind", "beside", "in front", "behind, off the edge",
                                                 "sticking out behind", "on the near face", "large, behind"});
    EXPECT_EQ(drawn(outside, {2, 2, 2}, 0.5f), all) << "a see-through box";
    EXPECT_EQ(drawn(outside, {-2, 2, 2}), all) << "a mirrored box is drawn inside out";
    EXPECT_EQ(drawn(outside, {2, 2, 2}, 1, false), all) << "a frame that is not drawn keeps everything";
    // The near plane cuts into a box that reaches back to the camera: its near face is not drawn.
    cam->transform().setPosition({0, 0, -1.2f});
    EXPECT_EQ(drawn({{"behind", {0, 0, 3}, 0.5f}}), sorted({"box", "behind"}));
}

}  // namespace
