#pragma once
// A webcam through Video4Linux2. libv4l2 converts whatever the device delivers (YUYV, MJPEG, ...)
// to 24-bit RGB, so one conversion, to the game's bottom-up RGBA, serves every camera. The device is
// opened (and its format set) when the picker asks for a camera, read without blocking once a
// frame, and closed when the camera stops.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/DeviceCamera.h"

namespace engine {

class V4l2Camera : public DeviceCamera {
public:
    // The calls into the device: libv4l2's by default, stand-ins in tests.
    struct Calls {
        std::function<int(const std::string& path)> open;  // a non-blocking descriptor, or -1 with errno
        std::function<int(int fd, unsigned long request, void* arg)> ioctl;
        std::function<long(int fd, void* buffer, size_t bytes)> read;
        std::function<void(int fd)> close;
        static Calls libv4l2();
    };

    // The camera at `path`, opened with its format set; null (with the reason in `why`) when there is
    // no capture device there, or it is busy or will not give RGB pictures.
    static std::shared_ptr<V4l2Camera> open(const std::string& path, int width, int height, Calls calls,
                                            std::string* why);
    ~V4l2Camera() override;

    bool start() override;
    void stop() override;
    bool isPlaying() const override { return playing_; }
    int width() const override { return image_->width; }
    int height() const override { return image_->height; }
    Color pixel(int x, int y) const override;
    std::shared_ptr<PixelImage> image() const override { return image_; }
    void advanceFrame() override;

    // A device frame of 24-bit RGB, top row first, `bytesPerLine` apart, as the game's RGBA with the
    // bottom row first. False, and `out` untouched, when the frame is shorter than its lines.
    static bool convertRgb24(const uint8_t* frame, size_t bytes, int width, int height, int bytesPerLine,
                             PixelImage& out);

private:
    V4l2Camera(std::string path, Calls calls);
    bool openDevice(int width, int height, std::string* why);
    void closeDevice();

    std::string path_;
    Calls calls_;
    int fd_ = -1;
    int frameWidth_ = 0, frameHeight_ = 0, bytesPerLine_ = 0;
    int askedWidth_ = 0, askedHeight_ = 0;
    bool playing_ = false;
    std::vector<uint8_t> frame_;
    std::shared_ptr<PixelImage> image_;
};

}  // namespace engine
