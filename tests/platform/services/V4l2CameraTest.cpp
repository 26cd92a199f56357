// The webcam through Video4Linux2: the fall-back to the test image when there is no device or it is
// busy, the conversion of a device frame, a device read without blocking and closed when stopped
// (through stand-in calls), and a capture from a real device where the machine has one.
#include "platform/services/V4l2Camera.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/services/CameraService.h"
#include "platform/services/TestPatternCamera.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

constexpr int kW = 160, kH = 120, kLine = 488;
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kOrange{1, 128 / 255.0f, 0, 1};

std::vector<uint8_t> recordedFrame() {
    std::ifstream in(std::string(CUBILOOM_TEST_DATA_DIR) + "/camera/quadrants-160x120-rgb24-488.raw", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A capture device of stand-in calls: what it answers and what was asked of it.
struct FakeDevice {
    int openErrno = 0;    // open fails with this
    int formatErrno = 0;  // VIDIOC_S_FMT fails with this
    uint32_t caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING;
    std::vector<uint8_t> frame = recordedFrame();
    int framesUntilPicture = 2;  // reads that find no frame yet
    int opens = 0, closes = 0, reads = 0;

    V4l2Camera::Calls calls() {
        V4l2Camera::Calls c;
        c.open = [this](const std::string&) {
            if (openErrno) return errno = openErrno, -1;
            ++opens;
            return 42;
        };
        c.ioctl = [this](int, unsigned long request, void* arg) {
            if (request == VIDIOC_QUERYCAP) {
                auto* cap = static_cast<v4l2_capability*>(arg);
                cap->capabilities = caps;
                return 0;
            }
            if (request == VIDIOC_S_FMT) {
                if (formatErrno) return errno = formatErrno, -1;
                v4l2_pix_format& pix = static_cast<v4l2_format*>(arg)->fmt.pix;
                pix.width = kW;  // the device picks its nearest size
                pix.height = kH;
                pix.bytesperline = kLine;
                return 0;
            }
            return errno = ENOTTY, -1;
        };
        c.read = [this](int, void* buffer, size_t bytes) -> long {
            ++reads;
            if (framesUntilPicture-- > 0) return errno = EAGAIN, -1;
            const size_t n = std::min(bytes, frame.size());
            std::memcpy(buffer, frame.data(), n);
            return static_cast<long>(n);
        };
        c.close = [this](int) { ++closes; };
        return c;
    }
};

struct Camera : ::testing::Test {
    TestWorld tw;
    CameraService* service = nullptr;
    void SetUp() override {
        tw.loadScene([](World& w) { w.createObject("scene"); });
        service = &CameraService::of(tw.world());
        DeviceCamera::requestPermission();
        tw.step();
        ASSERT_TRUE(DeviceCamera::permissionGranted());
    }
};

TEST(V4l2Camera, ADeviceFrameBecomesTheGamesBottomUpImage) {
    const std::vector<uint8_t> frame = recordedFrame();
    ASSERT_EQ(frame.size(), static_cast<size_t>(kLine * kH));
    PixelImage img;
    ASSERT_TRUE(V4l2Camera::convertRgb24(frame.data(), frame.size(), kW, kH, kLine, img));
    ASSERT_EQ(img.width, kW);
    ASSERT_EQ(img.height, kH);
    const struct {
        int x, y;
        Color c;
    } cases[] = {
        {0, kH - 1, kRed},   {kW - 1, kH - 1, kGreen},  {0, 0, kBlue},
        {kW - 1, 0, kWhite}, {kW / 2, kH / 2, kOrange}, {kW / 2 + 2, kH / 2 + 2, kGreen},
    };
    for (const auto& c : cases) EXPECT_EQ(DeviceCamera::pixelOf(img, c.x, c.y), c.c) << c.x << "," << c.y;

    // A short read (a frame cut off in its last line) changes nothing.
    PixelImage before = img;
    EXPECT_FALSE(V4l2Camera::convertRgb24(frame.data(), frame.size() - kLine + kW * 3 - 1, kW, kH, kLine, img));
    EXPECT_FALSE(V4l2Camera::convertRgb24(frame.data(), frame.size(), kW, kH, kW * 3 - 1, img)) << "lines too short";
    EXPECT_EQ(img.rgba, before.rgba);
    // The padding after the last line's pixels is not needed.
    EXPECT_TRUE(V4l2Camera::convertRgb24(frame.data(), frame.size() - (kLine - kW * 3), kW, kH, kLine, img));
}

TEST_F(Camera, WithoutADeviceThePickerGetsTheTestImageAndKnowsWhy) {
    struct Case {
        std::vector<std::string> paths;
        const char* reason;
    };
    const Case cases[] = {
        {{}, "no capture device"},
        {{"/nonexistent/video0"}, "/nonexistent/video0: No such file or directory"},
        {{"/dev/null"}, "/dev/null: not a Video4Linux2 device"},
    };
    for (const Case& c : cases) {
        service->useDevices(c.paths);
        auto cam = DeviceCamera::openDefault();
        EXPECT_TRUE(cam->isTestImage()) << c.reason;
        EXPECT_EQ(service->fallbackReason(), c.reason);
        EXPECT_TRUE(cam->start());
        tw.step(TestPatternCamera::kFramesUntilFirstPicture);
        EXPECT_GT(cam->width(), 100) << "the test image plays as before";
    }
}

TEST_F(Camera, ABusyOrUnfitDeviceFallsBackAndIsLeftClosed) {
    struct Case {
        const char* what;
        int openErrno, formatErrno;
        uint32_t caps;
        const char* reason;
    };
    const Case cases[] = {
        {"busy at open", EBUSY, 0, V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, "/dev/video0: busy"},
        {"busy at format", 0, EBUSY, V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING, "/dev/video0: busy"},
        {"an output device", 0, 0, V4L2_CAP_VIDEO_OUTPUT | V4L2_CAP_STREAMING, "/dev/video0: not a capture device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDevice dev;
        dev.openErrno = c.openErrno;
        dev.formatErrno = c.formatErrno;
        dev.caps = c.caps;
        service->useDevices({"/dev/video0"}, dev.calls());
        auto cam = DeviceCamera::openDefault();
        EXPECT_TRUE(cam->isTestImage());
        EXPECT_EQ(service->fallbackReason(), c.reason);
        EXPECT_EQ(dev.opens, dev.closes) << "nothing is left open";
    }
}

TEST_F(Camera, ADeviceIsReadOnceAFrameWithoutWaitingAndClosedWhenStopped) {
    FakeDevice dev;
    // The first device is busy; the second is taken.
    FakeDevice busy;
    busy.openErrno = EBUSY;
    auto calls = dev.calls();
    auto busyCalls = busy.calls();
    V4l2Camera::Calls both = calls;
    both.open = [&](const std::string& path) {
        return path == "/dev/video0" ? busyCalls.open(path) : calls.open(path);
    };
    service->useDevices({"/dev/video0", "/dev/video1"}, both);

    auto cam = DeviceCamera::openDefault();
    ASSERT_FALSE(cam->isTestImage());
    EXPECT_EQ(service->fallbackReason(), "");
    EXPECT_EQ(dev.opens, 1) << "opened at the picker's request";
    EXPECT_LE(cam->width(), 100) << "nothing before it starts";
    tw.step(3);
    EXPECT_EQ(dev.reads, 0) << "a stopped camera is not read";

    ASSERT_TRUE(cam->start());
    tw.step();
    tw.step();
    EXPECT_LE(cam->width(), 100) << "no frame ready: the game goes on without waiting";
    tw.step();
    ASSERT_EQ(cam->width(), kW);
    EXPECT_EQ(cam->pixel(kW / 2, kH / 2), kOrange) << "the picker's centre pixel";
    const uint64_t version = cam->image()->version;
    tw.step(2);
    EXPECT_EQ(cam->image()->version, version + 2) << "a new picture each frame";

    cam->stop();
    EXPECT_EQ(dev.closes, 1) << "stopping gives the camera back";
    const int reads = dev.reads;
    tw.step(3);
    EXPECT_EQ(dev.reads, reads);
    ASSERT_TRUE(cam->start());
    EXPECT_EQ(dev.opens, 2) << "opened again for the next view";
    cam.reset();
    EXPECT_EQ(dev.closes, 2);
}

// On a machine with a webcam: a real capture. Elsewhere skipped, saying why.
TEST_F(Camera, ARealDeviceDeliversPictures) {
    const std::vector<std::string> devices = CameraService::systemDevices();
    if (devices.empty()) GTEST_SKIP() << "no Video4Linux2 capture device on this machine";
    service->useDevices(devices);
    auto cam = DeviceCamera::openDefault();
    if (cam->isTestImage()) GTEST_SKIP() << "no capture device could be opened: " << service->fallbackReason();
    ASSERT_TRUE(cam->start());
    const uint64_t first = cam->image()->version;
    for (int i = 0; i < 300 && cam->image()->version < first + 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));  // the device works in real time
        tw.step();
    }
    EXPECT_GE(cam->image()->version, first + 3) << "three pictures within five seconds";
    EXPECT_GT(cam->width(), 0);
    cam->stop();
}

}  // namespace
