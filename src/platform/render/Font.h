#pragma once
// A TrueType font rasterised with FreeType into one shared coverage atlas (8 bits a pixel, rows
// top-down). Glyphs are made on first use per pixel size. When the atlas fills up, glyphs that do
// not fit are skipped for the rest of the frame and the atlas starts afresh at the next one.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Font {
public:
    struct Glyph {
        int width = 0, height = 0;       // bitmap size in pixels
        int bearingX = 0, bearingY = 0;  // from the pen to the bitmap's left and top edges
        float advance = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, v0 at the bitmap's top
        bool placed = false;                   // false: nothing to draw (space, or no room)
    };
    struct Metrics {
        float ascender = 0, descender = 0, lineHeight = 0;
    };

    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // DejaVu Sans, opened on first use; check ok() before relying on it.
    static Font& standard();

    explicit Font(const std::string& path, int atlasSize = 2048);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool ok() const { return face_ != nullptr; }
    const std::string& error() const { return error_; }

    const Glyph& glyph(uint32_t codepoint, int pixelSize);
    Metrics metrics(int pixelSize);

    // Called once per frame by whoever draws; clears the atlas if it filled up.
    void beginFrame();
    int atlasSize() const { return atlasSize_; }
    // Atlas coordinates of a block of full coverage: plain quads drawn from the atlas share a
    // draw call with the texts around them.
    float solidU() const { return 1.5f / static_cast<float>(atlasSize_); }
    float solidV() const { return 1.5f / static_cast<float>(atlasSize_); }
    const std::vector<uint8_t>& atlas() const { return atlas_; }
    uint64_t atlasVersion() const { return version_; }

private:
    bool place(int w, int h, int& x, int& y);
    void clearAtlas();
    void setSize(int px);
    struct Library;
    std::unique_ptr<Library> lib_;
    void* face_ = nullptr;  // FT_Face
    std::string error_;
    int atlasSize_;
    std::vector<uint8_t> atlas_;
    uint64_t version_ = 1;
    bool full_ = false;
    int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
    int currentSize_ = -1;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<int, Metrics> metrics_;
};

}  // namespace engine
