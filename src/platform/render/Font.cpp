/*
 * Rasterises glyphs with FreeType on first use and packs them into one atlas, caching each by size
 * and code point. glyph() sets the face's size, renders, asks place() for room and copies the
 * bitmap in. A glyph that finds no room marks the atlas full, and the next beginFrame() empties
 * atlas and cache together. Whoever holds a copy of the atlas compares version_ to know when to
 * refresh it.
 */
#include "platform/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"

namespace engine {

struct Font::Library {
    FT_Library ft = nullptr;
};

Font& Font::standard() {
    static Font font(kDefaultPath);
    return font;
}

Font::Font(const std::string& path, int atlasSize)
    : lib_(std::make_unique<Library>()),
      atlasSize_(std::max(64, atlasSize)),
      atlas_(static_cast<size_t>(atlasSize_) * atlasSize_, 0) {
    if (FT_Init_FreeType(&lib_->ft) != 0) {
        error_ = "FreeType did not start";
        lib_->ft = nullptr;
    } else {
        FT_Face face = nullptr;
        if (FT_New_Face(lib_->ft, path.c_str(), 0, &face) != 0) {
            error_ = "cannot open the font " + path;
        } else {
            face_ = face;
        }
    }
    // With face_ left null, glyph() returns an unplaced glyph and metrics() estimates from the
    // pixel size.
    if (!error_.empty()) Log::error(error_ + "; texts are not drawn");
    clearAtlas();
}

void Font::clearAtlas() {
    std::fill(atlas_.begin(), atlas_.end(), 0);
    // solidU() and solidV() point at 1.5 pixels, the centre of this block, so linear filtering
    // there reads full coverage only.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) atlas_[static_cast<size_t>(y) * atlasSize_ + x] = 255;
    // Glyphs go to the right of the solid block, a pixel apart.
    shelfX_ = 4;
    shelfY_ = 1;
    shelfH_ = 3;
}

Font::~Font() {
    // The face goes first, because FT_Done_FreeType also destroys the faces still open in its
    // library.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (lib_->ft) FT_Done_FreeType(lib_->ft);
}

void Font::setSize(int px) {
    // Callers check face_ before coming here.
    if (px == currentSize_) return;
    FT_Set_Pixel_Sizes(static_cast<FT_Face>(face_), 0, static_cast<FT_UInt>(px));
    currentSize_ = px;
}

Font::Metrics Font::metrics(int px) {
    px = std::clamp(px, 1, 512);
    auto it = metrics_.find(px);
    if (it != metrics_.end()) return it->second;
    Metrics m;
    if (face_) {
        setSize(px);
        const FT_Size_Metrics& sm = static_cast<FT_Face>(face_)->size->metrics;
        // FreeType counts in 64ths of a pixel: 1216 means 19 pixels.
        m.ascender = static_cast<float>(sm.ascender) / 64.0f;
        m.descender = static_cast<float>(sm.descender) / 64.0f;
        m.lineHeight = static_cast<float>(sm.height) / 64.0f;
    } else {
        m = {px * 0.8f, -px * 0.2f, px * 1.15f};
    }
    metrics_[px] = m;
    return m;
}

bool Font::place(int w, int h, int& x, int& y) {
    // Shelf packing with a pixel of space around each glyph, so filtering never bleeds.
    if (w + 2 > atlasSize_ || h + 2 > atlasSize_) return false;
    // In an atlas 64 wide with shelfX_ at 50, a glyph 14 wide needs 65, so it opens a new shelf
    // below the tallest glyph of this one.
    if (shelfX_ + w + 1 > atlasSize_) {
        shelfY_ += shelfH_ + 1;
        shelfX_ = 1;
        shelfH_ = 0;
    }
    if (shelfY_ + h + 1 > atlasSize_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + 1;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

const Font::Glyph& Font::glyph(uint32_t cp, int px) {
    px = std::clamp(px, 1, 512);
    // The size sits above the 32 bits of the code point, so the same character at two sizes gets
    // two entries.
    const uint64_t key = (static_cast<uint64_t>(px) << 32) | cp;
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    static const Glyph kNone{};
    if (!face_) return kNone;
    FT_Face face = static_cast<FT_Face>(face_);
    setSize(px);
    // A failed load falls back to U+FFFD, the replacement character.
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0 && FT_Load_Char(face, 0xFFFD, FT_LOAD_RENDER) != 0) return kNone;
    const FT_GlyphSlot slot = face->glyph;
    Glyph g;
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.bearingX = slot->bitmap_left;
    g.bearingY = slot->bitmap_top;
    g.advance = static_cast<float>(slot->advance.x) / 64.0f;
    if (g.width > 0 && g.height > 0) {
        int x = 0, y = 0;
        if (!place(g.width, g.height, x, y)) {
            // No room: skip it this frame (not cached), start a fresh atlas next frame.
            if (!full_) Log::warning("text atlas full; starting a new one");
            full_ = true;
            // The next glyph without room overwrites this one, so its reference is short-lived;
            // its advance still holds, which keeps the text's spacing.
            static Glyph skipped;
            skipped = g;
            skipped.placed = false;
            return skipped;
        }
        const FT_Bitmap& bm = slot->bitmap;
        for (int row = 0; row < g.height; ++row) {
            const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(row) * bm.pitch;
            std::memcpy(&atlas_[static_cast<size_t>(y + row) * atlasSize_ + x], src, static_cast<size_t>(g.width));
        }
        const float s = static_cast<float>(atlasSize_);
        g.u0 = x / s;
        g.v0 = y / s;
        g.u1 = (x + g.width) / s;
        g.v1 = (y + g.height) / s;
        g.placed = true;
        ++version_;
    }
    // Later insertions leave this reference valid; the clear in beginFrame() ends it.
    return glyphs_.emplace(key, g).first->second;
}

void Font::beginFrame() {
    if (!full_) return;
    full_ = false;
    // Cached glyphs hold coordinates into the old atlas, so they cannot outlive it; metrics_ does
    // not depend on it and stays.
    glyphs_.clear();
    clearAtlas();
    ++version_;
}

}  // namespace engine
