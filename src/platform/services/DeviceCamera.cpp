/*
 * Forwards the static shorthands to the current world's camera service and supplies the
 * placeholder picture and the bounds-checked pixel read.
 */
#include "platform/services/DeviceCamera.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/services/CameraService.h"

namespace engine {

std::shared_ptr<DeviceCamera> DeviceCamera::openDefault() { return CameraService::of(World::current()).openDefault(); }

bool DeviceCamera::permissionGranted() { return CameraService::of(World::current()).permissionGranted(); }

void DeviceCamera::requestPermission() { CameraService::of(World::current()).requestPermission(); }

std::shared_ptr<PixelImage> DeviceCamera::placeholderImage() {
    auto img = std::make_shared<PixelImage>();
    img->width = img->height = kPlaceholderSize;
    img->rgba.assign(static_cast<size_t>(kPlaceholderSize) * kPlaceholderSize * 4, 0);
    // The fill left all four channels at 0, which is transparent; setting each fourth byte, the
    // alpha, makes the black opaque.
    for (size_t i = 3; i < img->rgba.size(); i += 4) img->rgba[i] = 255;
    return img;
}

Color DeviceCamera::pixelOf(const PixelImage& img, int x, int y) {
    // This must come before the clamping, whose upper bound would be -1 for an empty image. A
    // buffer too short for its stated size also reads as clear.
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() < static_cast<size_t>(img.width) * img.height * 4)
        return Color::clear();
    x = std::clamp(x, 0, img.width - 1);
    y = std::clamp(y, 0, img.height - 1);
    // In a 4 x 3 image, (5, -1) is clamped to (3, 0), giving index 3 and byte offset 12.
    const size_t index = static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x);
    const uint8_t* p = img.rgba.data() + index * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
