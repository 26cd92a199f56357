/*
 * Reads RGB frames from a video device and turns them into the shared image. openDevice()
 * negotiates the format and sizes the raw buffer; advanceFrame() reads into that buffer and
 * converts it. stop() gives up the descriptor, so the next start() opens the device again with the
 * size first asked for. fd_ is -1 while no device is held.
 */
#include "platform/services/V4l2Camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/CameraService.h"

namespace engine {

namespace {
constexpr int kMaxSide = 4096;

// ioctl that retries when a signal interrupts it, as the V4L2 documentation advises.
int retrying(const V4l2Camera::Calls& calls, int fd, unsigned long request, void* arg) {
    int r;
    do r = calls.ioctl(fd, request, arg);
    while (r == -1 && errno == EINTR);
    return r;
}
}  // namespace

V4l2Camera::Calls V4l2Camera::Calls::libv4l2() {
    Calls c;
    // O_NONBLOCK makes a read without a waiting frame fail with EAGAIN instead of stalling the
    // game's frame; O_CLOEXEC keeps the descriptor out of programs the game starts.
    c.open = [](const std::string& path) { return v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC); };
    c.ioctl = [](int fd, unsigned long request, void* arg) { return v4l2_ioctl(fd, request, arg); };
    c.read = [](int fd, void* buffer, size_t bytes) { return static_cast<long>(v4l2_read(fd, buffer, bytes)); };
    c.close = [](int fd) { v4l2_close(fd); };
    return c;
}

V4l2Camera::V4l2Camera(std::string path, Calls calls)
    : path_(std::move(path)), calls_(std::move(calls)), image_(placeholderImage()) {}

V4l2Camera::~V4l2Camera() { closeDevice(); }

std::shared_ptr<V4l2Camera> V4l2Camera::open(const std::string& path, int width, int height, Calls calls,
                                             std::string* why) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<V4l2Camera> cam(new V4l2Camera(path, std::move(calls)));
    if (!cam->openDevice(width, height, why)) return nullptr;
    return cam;
}

// Expects fd_ to be -1, as it is in both callers, since it overwrites the descriptor. On failure
// the device is closed again and why, when given, holds the path and the reason.
bool V4l2Camera::openDevice(int width, int height, std::string* why) {
    // The reason is already built when closeDevice() runs, so closing cannot change the errno it
    // was taken from.
    auto fail = [&](const std::string& reason) {
        if (why) *why = path_ + ": " + reason;
        closeDevice();
        return false;
    };
    askedWidth_ = std::clamp(width, 1, kMaxSide);
    askedHeight_ = std::clamp(height, 1, kMaxSide);
    fd_ = calls_.open(path_);
    if (fd_ < 0) {
        // libv4l2 asks the device what it is while opening it: a file that is no video device fails there.
        if (errno == ENOTTY || errno == EINVAL) return fail("not a Video4Linux2 device");
        return fail(errno == EBUSY ? "busy" : std::strerror(errno));
    }

    v4l2_capability cap{};
    if (retrying(calls_, fd_, VIDIOC_QUERYCAP, &cap) != 0) return fail("not a Video4Linux2 device");
    // capabilities describes the whole physical device, which may have several nodes; device_caps,
    // when present, describes the node that was opened.
    const uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!(caps & V4L2_CAP_VIDEO_CAPTURE)) return fail("not a capture device");
    if (!(caps & (V4L2_CAP_READWRITE | V4L2_CAP_STREAMING))) return fail("gives no pictures to read");

    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = static_cast<uint32_t>(askedWidth_);
    fmt.fmt.pix.height = static_cast<uint32_t>(askedHeight_);
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    // The driver may adjust the request and writes back what it chose, so the code below goes by
    // the returned format and not by the asked size.
    if (retrying(calls_, fd_, VIDIOC_S_FMT, &fmt) != 0) return fail(errno == EBUSY ? "busy" : std::strerror(errno));
    const v4l2_pix_format& pix = fmt.fmt.pix;
    if (pix.pixelformat != V4L2_PIX_FMT_RGB24) return fail("gives no RGB pictures");
    if (pix.width < 1 || pix.height < 1 || pix.width > kMaxSide || pix.height > kMaxSide)
        return fail("gives pictures of an unusable size");
    frameWidth_ = static_cast<int>(pix.width);
    frameHeight_ = static_cast<int>(pix.height);
    // Lines can be padded, so the device's own spacing is kept. A reported 0 falls back to tight
    // packing: at width 640 that is 1920 bytes.
    bytesPerLine_ = std::max(static_cast<int>(pix.bytesperline), frameWidth_ * 3);
    frame_.resize(static_cast<size_t>(bytesPerLine_) * static_cast<size_t>(frameHeight_));
    return true;
}

void V4l2Camera::closeDevice() {
    if (fd_ >= 0) calls_.close(fd_);
    fd_ = -1;
}

bool V4l2Camera::start() {
    if (!World::hasCurrent() || !CameraService::of(World::current()).permissionGranted()) {
        Log::warning("camera: not started, the user has not allowed the camera");
        return false;
    }
    if (fd_ < 0) {
        std::string why;
        if (!openDevice(askedWidth_, askedHeight_, &why)) {
            Log::warning("camera: cannot open " + why);
            return false;
        }
    }
    playing_ = true;
    return true;
}

void V4l2Camera::stop() {
    playing_ = false;
    closeDevice();  // lets other programs have the camera while the picker is closed
}

void V4l2Camera::advanceFrame() {
    if (!playing_ || fd_ < 0) return;
    const long got = calls_.read(fd_, frame_.data(), frame_.size());
    if (got < 0) {
        if (errno == EAGAIN || errno == EINTR) return;  // no new frame yet
        Log::warning(std::string("camera: reading ") + path_ + " failed: " + std::strerror(errno));
        // Closing the device on a real error also keeps the warning from repeating each frame; a
        // later start() tries to open it again.
        stop();
        return;
    }
    // A frame too short to convert leaves the last picture and its version as they were.
    if (convertRgb24(frame_.data(), static_cast<size_t>(got), frameWidth_, frameHeight_, bytesPerLine_, *image_))
        ++image_->version;
}

bool V4l2Camera::convertRgb24(const uint8_t* frame, size_t bytes, int width, int height, int bytesPerLine,
                              PixelImage& out) {
    if (!frame || width < 1 || height < 1 || bytesPerLine < width * 3) return false;
    const size_t line = static_cast<size_t>(bytesPerLine);
    // The last line may come without its padding: 2 by 2 pixels at 8 bytes per line need 8 + 6 =
    // 14 bytes, not 16.
    const size_t needed = line * static_cast<size_t>(height - 1) + static_cast<size_t>(width) * 3;
    if (bytes < needed) return false;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = frame + line * static_cast<size_t>(y);
        // Rows are written in reverse order: at height 480, source row 0 goes to row 479.
        uint8_t* dst = out.rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x, src += 3, dst += 4) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
            dst[3] = 255;
        }
    }
    return true;
}

Color V4l2Camera::pixel(int x, int y) const { return pixelOf(*image_, x, y); }

}  // namespace engine
