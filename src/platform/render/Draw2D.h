#pragma once
// The 2D layer of a frame: screen-space quads and texts that the user interface hands to the
// renderer after the 3D scene is drawn. Coordinates are screen pixels, origin bottom-left,
// y growing upwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;  // bottom-left corner and size
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Pixels of an image made at run time (a camera frame, a generated texture), RGBA8, rows bottom-up.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    uint64_t version = 0;  // bumped by the writer whenever the pixels change
};

struct Draw2DItem {
    enum class Kind { Quad, Text, Image } kind = Kind::Quad;
    ScreenRect rect;
    Color color;
    // Quads: the visible share, filled horizontally from the left (1 = whole).
    float fillAmount = 1.0f;
    float rotationDeg = 0.0f;  // about the rect's centre
    // Texts.
    std::string text;
    float fontSize = 32.0f;  // pixels
    int alignH = 1;          // 0 left, 1 centre, 2 right
    int alignV = 1;          // 0 bottom, 1 middle, 2 top
    bool wrap = true;        // break lines wider than the rect at spaces
    // Images.
    std::shared_ptr<const PixelImage> image;
};

struct DrawList2D {
    std::vector<Draw2DItem> items;  // painted in order
    void clear() { items.clear(); }
};

// Implemented by the user-interface layer; the renderer asks every painter once per frame.
class Painter2D {
public:
    virtual ~Painter2D() = default;
    virtual void paint(DrawList2D& out) = 0;
};

}  // namespace engine
