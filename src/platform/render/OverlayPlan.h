#pragma once
// How a frame's 2D list gets drawn with as little fill and as few draws as the same pixels allow.
// A back end describes each item (where it paints, what it draws with, whether it is opaque) and
// the plan decides:
//  - Items that paint nothing on screen, and items that an opaque item later in the list covers
//    completely, are left out.
//  - A translucent plain quad over the whole screen (a dimmer) is not drawn: its colour is mixed
//    into everything painted before it, the 3D scene and the clear colour included. Mixing
//    c' = c (1 - a) + d a into what lies below is exactly what blending it on top would give.
//  - Opaque upright quads that run along a whole edge of what is left of the screen (bars, panels)
//    cut the 3D scene's area down: nothing of the scene can show under them.
//  - 3D instances whose box on screen lies wholly under one opaque upright item (a dialog's panel)
//    can be left out of the scene (covers()).
//  - The lowest opaque plain quad over the whole screen is not drawn: the screen is cleared to its
//    colour instead, which costs nothing more than the clear that is made anyway.
//  - An opaque plain panel is drawn only where the opaque upright items later in the list (its
//    buttons) leave it open: what they cover would be painted over anyway.
//  - Every item is drawn after the 3D scene in list order, with no depth test: an item joins the
//    last draw of its kind and opacity when nothing drawn after that draw overlaps it, so like
//    items share a draw; opaque items go in draws of their own, which are not blended.
//  - The depth buffer is used (and cleared) only when there is a 3D scene to draw.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace engine {

class OverlayPlan {
public:
    // Depths of 2D items lie in [0, kDepthSpan), later items nearer; the 3D scene is drawn into
    // [kDepthSpan, 1].
    static constexpr float kDepthSpan = 0.125f;
    // Only opaque items at least this share of the screen are tried as covers of others.
    static constexpr float kCoverMinShare = 1.0f / 400;

    enum Key : int { kPlain = 0, kGlyphs = 1, kFirstImage = 2 };

    struct Piece {
        ScreenRect bounds;    // everything the item paints lies inside
        int key = kPlain;     // items with one key can share a draw
        bool opaque = false;  // every pixel it paints is opaque
        bool fills = false;   // paints every pixel of `bounds` (an upright quad)
        Color color;          // its colour, for a dimmer
    };

    // A rectangle by its edges, so that rectangles which meet share the very same edge.
    struct Span {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    // Rectangles of one item, in a flat list kept by the plan.
    struct Spans {
        const Span* first = nullptr;
        size_t count = 0;
        const Span* begin() const { return first; }
        const Span* end() const { return first + count; }
    };

    struct Draw {
        int key = kPlain;
        bool opaque = false;
        std::vector<uint32_t> items;  // indices into the pieces
    };

    // `scene`: the frame has 3D instances that would be drawn where the 2D list leaves them open.
    void build(const std::vector<Piece>& pieces, float screenWidth, float screenHeight, bool scene = true);

    bool drawn(size_t i) const { return items_[i].drawn; }
    float depth(size_t i) const { return items_[i].depth; }
    // An opaque panel that later opaque items partly cover is drawn as the rectangles they leave
    // open (`openParts`, possibly none) in place of its bounds.
    bool cut(size_t i) const { return items_[i].cut; }
    Spans openParts(size_t i) const {
        const Item& it = items_[i];
        return {parts_.data() + it.firstPart, it.partCount};
    }
    // The colour mixed over an item (rgb, with the amount in a): none when a is 0.
    Color mix(size_t i) const { return items_[i].mix; }
    // Mixed over the 3D scene and the clear colour.
    Color sceneMix() const { return sceneMix_; }
    // An opaque item covers the whole screen: the 3D scene need not be drawn.
    bool sceneHidden() const { return sceneHidden_; }
    // The screen less the opaque bars along its edges: the only part where the 3D scene can show.
    const ScreenRect& sceneArea() const { return sceneArea_; }
    // `r` lies wholly inside one drawn opaque upright item (of at least kCoverMinShare of the
    // screen), so nothing of the scene there can show.
    bool covers(const ScreenRect& r) const;
    bool hasCovers() const { return !covers_.empty(); }
    // The largest of those items' rectangles (empty when there is none).
    ScreenRect largestCover() const;
    // The colour the screen is cleared to in place of the lowest full-screen opaque quad (alpha 0:
    // there is none, and the clear colour is the scene's).
    Color background() const { return background_; }
    // The 3D scene is drawn this frame (and so needs the depth buffer).
    bool usesDepth() const { return usesDepth_; }

    // Drawn after the scene in list order; a draw is opaque when all its items are.
    const std::vector<Draw>& orderedDraws() const { return ordered_; }
    size_t itemsLeftOut() const { return leftOut_; }

    // c mixed with `over` (rgb, amount in a); alpha stays.
    static Color mixed(Color c, Color over);
    // The single mix equal to `below` and then `above`.
    static Color combined(Color below, Color above);

private:
    struct Item {
        bool drawn = false;
        float depth = 0;
        Color mix = Color::clear();
        bool cut = false;
        uint32_t firstPart = 0, partCount = 0;
    };
    std::vector<Item> items_;
    std::vector<Span> parts_;
    std::vector<Draw> ordered_;
    Color sceneMix_ = Color::clear();
    Color background_ = Color::clear();
    bool sceneHidden_ = false;
    bool usesDepth_ = true;
    ScreenRect sceneArea_;
    size_t leftOut_ = 0;

    struct Cover {
        size_t index;
        ScreenRect rect;
    };
    std::vector<Cover> covers_;
    std::vector<ScreenRect> drawBounds_;
    std::vector<ScreenRect> bars_;
    std::vector<Span> solids_;  // opaque upright items drawn above the one being planned
    std::vector<Span> holes_;
    std::vector<float> bandEdges_;
    void cutSceneArea();
    void cutAround(Item& item, const ScreenRect& panel);
};

}  // namespace engine
