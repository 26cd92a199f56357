/*
 * Draws a synthetic camera picture on the CPU. While playing, each advanceFrame() past the warm-up
 * renders into the one shared image and raises its version, which shows holders of image() that
 * the pixels changed. start() refuses without a current world whose camera permission is granted.
 * The scroll follows the number of pictures drawn, so the pattern pauses while stopped and goes on
 * from there.
 */
#include "platform/services/TestPatternCamera.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/CameraService.h"

namespace engine {

namespace {
constexpr Color kBars[] = {
    {1, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1},
};
constexpr int kBarCount = sizeof(kBars) / sizeof(kBars[0]);

uint8_t byteOf(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

TestPatternCamera::TestPatternCamera(int width, int height)
    : frameWidth_(std::clamp(width, 101, kMaxSide)),
      frameHeight_(std::clamp(height, 101, kMaxSide)),
      image_(placeholderImage()) {}

bool TestPatternCamera::start() {
    if (!World::hasCurrent() || !CameraService::of(World::current()).permissionGranted()) {
        Log::warning("camera: not started, the user has not allowed the camera");
        return false;
    }
    // Only a start from rest resets the warm-up count; a second call while playing leaves it
    // alone.
    if (!playing_) framesSinceStart_ = 0;
    playing_ = true;
    return true;
}

void TestPatternCamera::stop() { playing_ = false; }

void TestPatternCamera::advanceFrame() {
    if (!playing_) return;
    // Calls 1 and 2 return here and call 3 draws the first picture. Once one has been drawn, a
    // restart delivers at once.
    if (++framesSinceStart_ < kFramesUntilFirstPicture && picturesShown_ == 0) return;
    render();
}

Color TestPatternCamera::barColour(int x, int width, int64_t scroll) {
    const int64_t w = std::max(width, 1);
    // The double remainder keeps pos within 0 to w - 1 for a negative scroll too, so the index
    // stays below kBarCount. At width 640, x 630 and scroll 20, pos is 10, and 10 * 8 / 640 picks
    // bar 0.
    const int64_t pos = ((x + scroll) % w + w) % w;
    return kBars[static_cast<size_t>(pos * kBarCount / w)];
}

void TestPatternCamera::render() {
    PixelImage& img = *image_;
    img.width = frameWidth_;
    img.height = frameHeight_;
    img.rgba.resize(static_cast<size_t>(frameWidth_) * static_cast<size_t>(frameHeight_) * 4);
    const int64_t scroll = picturesShown_ * kScrollPerFrame;
    // Every row is the same, so one row is made and copied.
    uint8_t* row0 = img.rgba.data();
    for (int x = 0; x < frameWidth_; ++x) {
        Color c = barColour(x, frameWidth_, scroll);
        uint8_t* p = row0 + static_cast<size_t>(x) * 4;
        p[0] = byteOf(c.r);
        p[1] = byteOf(c.g);
        p[2] = byteOf(c.b);
        p[3] = byteOf(c.a);
    }
    const size_t rowBytes = static_cast<size_t>(frameWidth_) * 4;
    for (int y = 1; y < frameHeight_; ++y) std::copy(row0, row0 + rowBytes, row0 + static_cast<size_t>(y) * rowBytes);
    ++picturesShown_;
    ++img.version;
}

Color TestPatternCamera::pixel(int x, int y) const { return pixelOf(*image_, x, y); }

}  // namespace engine
