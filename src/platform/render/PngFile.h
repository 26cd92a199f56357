#pragma once
// PNG files to and from RGBA8 images (rows bottom-up, as the renderer and PixelImage keep them).
#include <optional>
#include <string>

#include "platform/render/Draw2D.h"

namespace engine {

class PngFile {
public:
    // Writes RGB, or RGBA when `keepAlpha`; false (and the reason) on failure.
    static bool write(const std::string& path, const PixelImage& image, bool keepAlpha, std::string* error = nullptr);
    // Any PNG, converted to RGBA8; nothing for a missing or damaged file.
    static std::optional<PixelImage> read(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
