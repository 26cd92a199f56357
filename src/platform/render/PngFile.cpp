/*
 * Converts between PixelImage and PNG files through libpng's simplified API. Both directions fill
 * a zeroed png_image, choose an 8-bit format and pass a negative row stride to flip between the
 * file's top-down rows and the image's bottom-up ones.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <cstring>

namespace engine {

bool PngFile::write(const std::string& path, const PixelImage& image, bool keepAlpha, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // The product is taken in size_t so that large dimensions do not overflow int. A buffer longer
    // than needed is accepted.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return fail("empty or short image");
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // Declared outside the branch because `pixels` may point into it until the file is written.
    std::vector<uint8_t> rgb;
    const void* pixels = image.rgba.data();
    int channels = 4;
    if (!keepAlpha) {
        rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
        for (size_t i = 0, n = rgb.size() / 3; i < n; ++i) std::memcpy(&rgb[i * 3], &image.rgba[i * 4], 3);
        png.format = PNG_FORMAT_RGB;
        pixels = rgb.data();
        channels = 3;
    }
    // A negative stride tells libpng the rows are stored bottom-up.
    png_int_32 stride = -static_cast<png_int_32>(image.width * channels);
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels, stride, nullptr)) {
        std::string why = png.message[0] ? png.message : "cannot write the file";
        png_image_free(&png);
        return fail(why);
    }
    return true;
}

std::optional<PixelImage> PngFile::read(const std::string& path, std::string* error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    auto fail = [&]() -> std::optional<PixelImage> {
        if (error) *error = png.message[0] ? png.message : "cannot read the file";
        png_image_free(&png);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_file(&png, path.c_str())) return fail();
    // Asks libpng to convert whatever the file holds. It must come before the size and stride
    // macros below, which work from this format.
    png.format = PNG_FORMAT_RGBA;
    // Refuse sizes that would not fit in memory before allocating.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        // fail() reports png.message, so the reason is put there; the last byte is left for the
        // terminator.
        std::strncpy(png.message, "image too large", sizeof png.message - 1);
        return fail();
    }
    PixelImage img;
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.rgba.resize(PNG_IMAGE_SIZE(png));
    // For a picture 100 wide this is -400 bytes: libpng puts the file's first row at the end of
    // the buffer.
    png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(png));
    if (!png_image_finish_read(&png, nullptr, img.rgba.data(), stride, nullptr)) return fail();
    img.version = 1;
    return img;
}

}  // namespace engine
