#include "platform/services/DeviceCamera.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <tuple>

#include "platform/services/CameraService.h"
#include "platform/services/TestPatternCamera.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct DeviceCameraFixture : ::testing::Test {
    TestWorld tw;
    void SetUp() override {
        tw.loadScene([](World& w) { w.createObject("scene"); });
        tw.step();
    }
    void grant() {
        DeviceCamera::requestPermission();
        tw.step();
        ASSERT_TRUE(DeviceCamera::permissionGranted());
    }
};

TEST_F(DeviceCameraFixture, PermissionIsAskedWithoutWaitingAndMayBeRefused) {
    EXPECT_FALSE(DeviceCamera::permissionGranted());
    tw.settings().setInt("CameraDenyPermission", 1);
    DeviceCamera::requestPermission();
    EXPECT_FALSE(DeviceCamera::permissionGranted()) << "the answer is not there inside the call";
    tw.step();
    EXPECT_FALSE(DeviceCamera::permissionGranted());

    auto cam = DeviceCamera::openDefault();
    EXPECT_FALSE(cam->start());
    tw.step(10);
    EXPECT_FALSE(cam->isPlaying());
    EXPECT_LE(cam->width(), 100) << "a camera that never started delivers nothing";

    // Asking again after a refusal is allowed.
    tw.settings().deleteKey("CameraDenyPermission");
    DeviceCamera::requestPermission();
    tw.step();
    EXPECT_TRUE(DeviceCamera::permissionGranted());
    EXPECT_TRUE(cam->start());
}

TEST_F(DeviceCameraFixture, WidthStaysAtMost100UntilTheFirstFrameArrives) {
    grant();
    auto cam = DeviceCamera::openDefault();
    EXPECT_LE(cam->width(), 100);
    EXPECT_EQ(cam->pixel(cam->width() / 2, cam->height() / 2), Color::black()) << "placeholder";
    ASSERT_TRUE(cam->start());
    EXPECT_TRUE(cam->isPlaying());
    int framesUntilPicture = 0;
    while (cam->width() <= 100 && framesUntilPicture < 60) {
        tw.step();
        ++framesUntilPicture;
    }
    EXPECT_GE(framesUntilPicture, 2) << "a camera takes a few frames to deliver";
    EXPECT_LT(framesUntilPicture, 60);
    EXPECT_EQ(cam->width(), CameraService::kDefaultWidth);
    EXPECT_EQ(cam->height(), CameraService::kDefaultHeight);
    EXPECT_EQ(cam->image()->width, cam->width());
}

TEST_F(DeviceCameraFixture, ThePatternMovesInTheSameImageUntilStopped) {
    grant();
    auto cam = DeviceCamera::openDefault();
    auto image = cam->image();
    ASSERT_TRUE(cam->start());
    tw.step(TestPatternCamera::kFramesUntilFirstPicture);
    ASSERT_GT(cam->width(), 100);
    std::set<std::tuple<float, float, float>> centres;
    uint64_t version = image->version;
    for (int i = 0; i < 200; ++i) {
        tw.step();
        EXPECT_GT(image->version, version);
        version = image->version;
        Color c = cam->pixel(cam->width() / 2, cam->height() / 2);
        EXPECT_EQ(c.a, 1.0f);
        centres.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(cam->image(), image) << "a raw image keeps showing the live picture";
    EXPECT_GE(centres.size(), 4u) << "the centre pixel passes over several bars";
    EXPECT_TRUE(centres.count({1.0f, 1.0f, 1.0f}) || centres.count({0.0f, 0.0f, 0.0f}));

    cam->stop();
    EXPECT_FALSE(cam->isPlaying());
    const Color last = cam->pixel(cam->width() / 2, cam->height() / 2);
    tw.step(5);
    EXPECT_EQ(image->version, version);
    EXPECT_EQ(cam->pixel(cam->width() / 2, cam->height() / 2), last);
}

TEST_F(DeviceCameraFixture, PixelReadsOutsideTheImageReadTheNearestEdge) {
    grant();
    auto cam = DeviceCamera::openDefault();
    // Before the first frame and after it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int w = cam->width(), h = cam->height();
        const struct {
            int x, y, ex, ey;
        } cases[] = {
            {-1, 0, 0, 0},
            {w, h - 1, w - 1, h - 1},
            {INT_MIN, INT_MIN, 0, 0},
            {INT_MAX, INT_MAX, w - 1, h - 1},
            {w / 2, -5, w / 2, 0},
            {w - 1, h + 100, w - 1, h - 1},
        };
        for (const auto& c : cases) EXPECT_EQ(cam->pixel(c.x, c.y), cam->pixel(c.ex, c.ey)) << c.x << "," << c.y;
        EXPECT_EQ(cam->pixel(w / 2, h / 2).a, 1.0f);
        ASSERT_TRUE(cam->start());
        tw.step(TestPatternCamera::kFramesUntilFirstPicture);
    }
}

TEST(TestPatternCamera, BarsCoverTheWidthAndWrapAround) {
    EXPECT_EQ(TestPatternCamera::barColour(0, 320, 0), Color::white());
    EXPECT_EQ(TestPatternCamera::barColour(319, 320, 0), Color::black());
    EXPECT_EQ(TestPatternCamera::barColour(0, 320, 320), TestPatternCamera::barColour(0, 320, 0));
    EXPECT_EQ(TestPatternCamera::barColour(0, 320, 319), Color::black());
    EXPECT_EQ(TestPatternCamera::barColour(-1, 320, 0), Color::black()) << "negative columns wrap too";
}

}  // namespace
