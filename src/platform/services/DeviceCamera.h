#pragma once
// The live image of a device camera. Before its first frame arrives (and while it was never
// started) an image is a 16 x 16 placeholder, so code that waits for pictures tests for a width
// above 100. Pixels are read with (0, 0) at the bottom-left; a point outside the image reads the
// nearest edge pixel.
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace engine {

class DeviceCamera {
public:
    static constexpr int kPlaceholderSize = 16;

    virtual ~DeviceCamera() = default;

    // False (and the camera stays stopped) without the user's permission.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual Color pixel(int x, int y) const = 0;
    // The pixels a raw image can show; the same object for the camera's whole life, updated in
    // place as frames arrive (its version counts the updates).
    virtual std::shared_ptr<PixelImage> image() const = 0;
    // Called once per frame by the camera service: a new frame when one is due.
    virtual void advanceFrame() = 0;
    // True for the generated picture shown when no real camera could be had.
    virtual bool isTestImage() const { return false; }

    // The opaque black placeholder a camera shows until its first frame.
    static std::shared_ptr<PixelImage> placeholderImage();
    // A pixel of `img` as pixel() reads it: the nearest edge pixel outside, clear for no image.
    static Color pixelOf(const PixelImage& img, int x, int y);

    // Shorthands on the current world's camera service.
    static std::shared_ptr<DeviceCamera> openDefault();
    static bool permissionGranted();
    // Asks the user for the camera; returns at once, the answer comes on a later frame.
    static void requestPermission();
};

}  // namespace engine
