#pragma once
// The desktop's default camera: colour bars that scroll sideways, two pixels a frame. The first
// picture arrives a few frames after the start, as with a real camera warming up.
#include <cstdint>
#include <memory>

#include "platform/services/DeviceCamera.h"

namespace engine {

class TestPatternCamera : public DeviceCamera {
public:
    static constexpr int kFramesUntilFirstPicture = 3;
    static constexpr int kScrollPerFrame = 2;
    static constexpr int kMaxSide = 4096;

    // Sizes are kept within 101 .. kMaxSide, so a delivering camera always reads as delivering.
    TestPatternCamera(int width, int height);

    bool start() override;
    void stop() override;
    bool isPlaying() const override { return playing_; }
    int width() const override { return image_->width; }
    int height() const override { return image_->height; }
    Color pixel(int x, int y) const override;
    std::shared_ptr<PixelImage> image() const override { return image_; }
    void advanceFrame() override;
    bool isTestImage() const override { return true; }

    bool delivering() const { return picturesShown_ > 0; }
    // The bar colour the pattern has at column `x` after `scroll` pixels of movement.
    static Color barColour(int x, int width, int64_t scroll);

private:
    void render();

    int frameWidth_;
    int frameHeight_;
    bool playing_ = false;
    int framesSinceStart_ = 0;
    int64_t picturesShown_ = 0;
    std::shared_ptr<PixelImage> image_;
};

}  // namespace engine
