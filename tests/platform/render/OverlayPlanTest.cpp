// How the 2D list of a frame is planned: what is left out, what the dimmers become and which
// items share a draw, checked against painting every item in order.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/OverlayPlan.h"

using namespace engine;

namespace {

constexpr float kW = 1080, kH = 1920;

OverlayPlan::Piece plain(ScreenRect r, Color c) {
    OverlayPlan::Piece p;
    p.bounds = r;
    p.key = OverlayPlan::kPlain;
    p.color = c;
    p.opaque = c.a >= 1;
    p.fills = true;
    return p;
}

OverlayPlan::Piece glyphs(ScreenRect r) {
    OverlayPlan::Piece p;
    p.bounds = r;
    p.key = OverlayPlan::kGlyphs;
    p.color = Color::white();
    return p;
}

Color over(Color below, Color top) {
    return {below.r + (top.r - below.r) * top.a, below.g + (top.g - below.g) * top.a,
            below.b + (top.b - below.b) * top.a, 1};
}

void expectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
}

TEST(OverlayPlan, LeavesOutWhatPaintsNothingOnScreenOrLiesUnderALaterOpaqueItem) {
    std::vector<OverlayPlan::Piece> pieces = {
        plain({10, 10, 0, 50}, {1, 0, 0, 1}),                // 0 no width
        plain({-300, 10, 200, 50}, {1, 0, 0, 1}),            // 1 left of the screen
        plain({100, 2000, 50, 50}, {1, 0, 0, 1}),            // 2 above it
        plain({200, 200, 100, 100}, {0, 1, 0, 0.5f}),        // 3 under the panel
        glyphs({220, 220, 60, 20}),                          // 4 under the panel
        plain({150, 150, 300, 50}, {0, 0, 1, 1}),            // 5 sticks out of the panel
        plain({190, 190, 400, 400}, {0.2f, 0.2f, 0.2f, 1}),  // 6 the panel
        plain({250, 250, 50, 50}, {1, 1, 1, 0.3f}),          // 7 on the panel
        plain({100, 100, 900, 900}, {1, 1, 1, 0.9f}),        // 8 translucent: hides nothing
    };
    OverlayPlan plan;
    plan.build(pieces, kW, kH);
    const bool drawn[] = {false, false, false, false, false, true, true, true, true};
    for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(plan.drawn(i), drawn[i]) << "item " << i;
    EXPECT_EQ(plan.itemsLeftOut(), 5u);
    EXPECT_FALSE(plan.sceneHidden());
}

// The lowest opaque quad over the whole screen hides the scene and all before it, and becomes the
// colour the screen is cleared to, with the dimmers above it mixed in; an image over the whole
// screen hides as much but is drawn.
TEST(OverlayPlan, AnOpaqueItemOverTheWholeScreenHidesTheSceneAndEverythingBeforeIt) {
    const Color dim{0, 0, 0.5f, 0.5f};
    std::vector<OverlayPlan::Piece> pieces = {plain({0, 0, 50, 50}, {1, 0, 0, 1}), glyphs({0, 0, 5000, 5000}),
                                              plain({-10, -10, kW + 20, kH + 20}, {0.2f, 0.4f, 0.6f, 1}),
                                              glyphs({10, 10, 100, 40}), plain({0, 0, kW, kH}, dim)};
    OverlayPlan plan;
    plan.build(pieces, kW, kH);
    EXPECT_TRUE(plan.sceneHidden());
    EXPECT_FALSE(plan.usesDepth());
    for (size_t i : {0, 1, 2, 4}) EXPECT_FALSE(plan.drawn(i)) << i;
    EXPECT_TRUE(plan.drawn(3));
    expectNear(plan.background(), over({0.2f, 0.4f, 0.6f}, dim));
    EXPECT_EQ(plan.background().a, 1.0f);

    OverlayPlan::Piece image = pieces[2];
    image.key = OverlayPlan::kFirstImage;
    pieces[2] = image;
    plan.build(pieces, kW, kH);
    EXPECT_TRUE(plan.sceneHidden());
    EXPECT_TRUE(plan.drawn(2));
    EXPECT_FALSE(plan.drawn(1));
    EXPECT_EQ(plan.background().a, 0.0f) << "the scene's clear colour stays";

    plan.build({plain({0, 0, kW, kH}, {0, 0, 0, 0.99f})}, kW, kH);
    EXPECT_EQ(plan.background().a, 0.0f) << "a translucent quad is a dimmer, not the background";
}

// Dimmers over the whole screen are mixed into what lies below them; the pixels must come out as
// painting every layer in order would make them.
TEST(OverlayPlan, DimmersMixedIntoWhatLiesBelowGiveThePixelsOfPaintingThemInOrder) {
    const Color scene{0.3f, 0.6f, 0.9f};
    const Color button{0.9f, 0.2f, 0.1f, 1}, card{0.1f, 0.1f, 0.3f, 0.96f}, label{1, 1, 1, 0.8f};
    const Color dimA{0, 0, 0, 0.55f}, dimB{0.1f, 0, 0.2f, 0.65f};
    std::vector<OverlayPlan::Piece> pieces = {
        plain({100, 100, 200, 100}, button),  // 0 under both dimmers
        plain({0, 0, kW, kH}, dimA),          // 1
        plain({50, 50, 500, 500}, card),      // 2 between the dimmers
        plain({0, 0, kW, kH}, dimB),          // 3
        plain({60, 60, 100, 40}, label),      // 4 above both
    };
    OverlayPlan plan;
    plan.build(pieces, kW, kH);
    EXPECT_FALSE(plan.drawn(1));
    EXPECT_FALSE(plan.drawn(3));
    // A pixel of the scene, of the button under the card, and of the label over the card.
    const Color inOrderScene = over(over(scene, dimA), dimB);
    const Color inOrderButton = over(over(over(over(scene, button), dimA), card), dimB);
    const Color inOrderLabel = over(over(over(over(scene, dimA), card), dimB), label);
    auto paint = [&](Color below, size_t i) {
        Color c = OverlayPlan::mixed(pieces[i].color, plan.mix(i));
        return over(below, c);
    };
    const Color planScene = OverlayPlan::mixed(scene, plan.sceneMix());
    expectNear(planScene, inOrderScene);
    expectNear(paint(paint(planScene, 0), 2), inOrderButton);
    expectNear(paint(paint(planScene, 2), 4), inOrderLabel);
    EXPECT_EQ(plan.mix(4).a, 0.0f) << "nothing dims what lies above the dimmers";
}

// A hundred tiles with a label each, in list order: a tile overlaps no label but its own, so the
// tiles share one draw and the labels another.
TEST(OverlayPlan, LikeItemsShareOneDrawWhereNothingBetweenThemOverlaps) {
    std::vector<OverlayPlan::Piece> pieces;
    for (int i = 0; i < 100; ++i) {
        const float x = static_cast<float>(i % 50) * 20, y = static_cast<float>(i / 50) * 20;
        pieces.push_back(plain({x, y, 18, 18}, {0.5f, 0.5f, 0.5f, 1}));
        pieces.push_back(glyphs({x + 2, y + 2, 10, 10}));
    }
    OverlayPlan plan;
    plan.build(pieces, kW, kH);
    const auto& draws = plan.orderedDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_TRUE(draws[0].opaque);
    EXPECT_FALSE(draws[1].opaque);
    for (const auto& d : draws) {
        ASSERT_EQ(d.items.size(), 100u);
        for (size_t k = 1; k < d.items.size(); ++k) ASSERT_LT(d.items[k - 1], d.items[k]) << "in list order";
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_GE(plan.depth(i), 0.0f);
        EXPECT_LT(plan.depth(i), OverlayPlan::kDepthSpan);
        if (i > 0) {
            EXPECT_LT(plan.depth(i), plan.depth(i - 1)) << "a later item lies nearer";
        }
    }
}

TEST(OverlayPlan, TranslucentItemsKeepTheirOrderWhereTheyOverlap) {
    const Color glass{1, 1, 1, 0.5f};
    std::vector<OverlayPlan::Piece> pieces = {
        plain({0, 0, 100, 100}, glass),      // 0
        glyphs({50, 50, 100, 100}),          // 1 over 0
        plain({120, 120, 100, 100}, glass),  // 2 over 1: may not join 0's draw
        plain({500, 500, 50, 50}, glass),    // 3 touches nothing drawn after 2: joins it
        glyphs({700, 700, 10, 10}),          // 4 joins 1
    };
    OverlayPlan plan;
    plan.build(pieces, kW, kH);
    const auto& draws = plan.orderedDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].items, (std::vector<uint32_t>{0}));
    EXPECT_EQ(draws[1].items, (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(draws[2].items, (std::vector<uint32_t>{2, 3}));
}

// Opaque items share draws of their own, which go unblended, and translucent ones theirs; an
// item still keeps its place after everything drawn before it that it overlaps. The depth buffer
// is wanted only when a scene is drawn: not without one, nor when the bars leave it no room.
TEST(OverlayPlan, OpaqueItemsShareUnblendedDrawsAndKeepTheirOrderWhereTheyOverlap) {
    const Color solid{0.5f, 0.5f, 0.5f, 1}, glass{1, 1, 1, 0.5f};
    const std::vector<OverlayPlan::Piece> pieces = {
        plain({0, 0, kW, 300}, solid),       // 0 a bar
        plain({0, 1620, kW, 300}, solid),    // 1 a bar
        plain({100, 500, 200, 200}, solid),  // 2 a tile
        glyphs({120, 620, 100, 40}),         // 3 its label
        plain({150, 600, 200, 200}, glass),  // 4 over the tile and its label
        plain({500, 500, 100, 100}, solid),  // 5 over nothing drawn after the bars' draw: joins it
        glyphs({500, 900, 100, 40}),         // 6 joins 3
        plain({200, 700, 50, 50}, solid),    // 7 over 4: after it, in a draw of its own
    };
    std::vector<OverlayPlan::Piece> closed = pieces;
    closed.push_back(plain({0, 250, kW, 1400}, solid));  // 8 fills what the bars leave, hiding 2 to 7
    using Lists = std::vector<std::vector<uint32_t>>;
    struct Case {
        const char* what;
        std::vector<OverlayPlan::Piece> pieces;
        bool scene, depth;
        Lists items;
        std::vector<bool> opaque;
    };
    const Lists open = {{0, 1, 2, 5}, {3, 6}, {4}, {7}};
    for (const Case& c : {Case{"a scene", pieces, true, true, open, {true, false, false, true}},
                          Case{"no scene", pieces, false, false, open, {true, false, false, true}},
                          Case{"the bars leave no room", closed, true, false, {{0, 1, 8}}, {true}}}) {
        OverlayPlan plan;
        plan.build(c.pieces, kW, kH, c.scene);
        EXPECT_EQ(plan.usesDepth(), c.depth) << c.what;
        Lists items;
        std::vector<bool> opaque;
        for (const auto& d : plan.orderedDraws()) {
            items.push_back(d.items);
            opaque.push_back(d.opaque);
        }
        EXPECT_EQ(items, c.items) << c.what;
        EXPECT_EQ(opaque, c.opaque) << c.what;
    }
}

// The scene is drawn only where the opaque bars along the screen's edges leave it open. A bar
// counts once the bars cut before it have made it run along a whole edge of what is left; a
// translucent bar, a text or a turned panel hides nothing of the scene.
TEST(OverlayPlan, OpaqueBarsAlongTheEdgesCutTheSceneDownToWhatTheyLeaveOpen) {
    auto turned = [](OverlayPlan::Piece p) {
        p.fills = false;
        return p;
    };
    struct Case {
        const char* what;
        std::vector<OverlayPlan::Piece> pieces;
        ScreenRect area;
    };
    const Color solid{0.2f, 0.2f, 0.3f, 1}, glass{0.2f, 0.2f, 0.3f, 0.9f};
    const std::vector<Case> cases = {
        {"nothing", {}, {0, 0, kW, kH}},
        {"bottom and top bars",
         {plain({0, 0, kW, 400}, solid), plain({-10, 1800, kW + 20, 200}, solid)},
         {0, 400, kW, 1400}},
        // The side panel spans the height left between the bars only after they are cut; it is
        // listed first, so a second pass finds it.
        {"a side panel between the bars",
         {plain({0, 350, 130, 1500}, solid), plain({0, 0, kW, 400}, solid), plain({0, 1800, kW, 120}, solid)},
         {130, 400, kW - 130, 1400}},
        {"a bar short of the right edge", {plain({0, 0, kW - 1, 400}, solid)}, {0, 0, kW, kH}},
        {"translucent, turned and text",
         {plain({0, 0, kW, 400}, glass), turned(plain({0, 1500, kW, 420}, solid)), glyphs({0, 0, kW, 300})},
         {0, 0, kW, kH}},
        {"overlapping bars", {plain({0, 0, kW, 300}, solid), plain({0, 200, kW, 300}, solid)}, {0, 500, kW, 1420}},
        {"bars that meet", {plain({0, 0, kW, 1000}, solid), plain({0, 1000, kW, 920}, solid)}, {0, 1000, kW, 0}},
    };
    for (const Case& c : cases) {
        OverlayPlan plan;
        plan.build(c.pieces, kW, kH);
        const ScreenRect& a = plan.sceneArea();
        EXPECT_FLOAT_EQ(a.x, c.area.x) << c.what;
        EXPECT_FLOAT_EQ(a.y, c.area.y) << c.what;
        EXPECT_FLOAT_EQ(a.width, c.area.width) << c.what;
        EXPECT_FLOAT_EQ(a.height, c.area.height) << c.what;
    }
}

// Paints a plan onto a grid of whole pixels, a pixel taken by every rectangle that holds its centre
// (edges half open, as a rasteriser shares an edge between two rectangles that meet). Opaque items
// replace a pixel's value, translucent ones fold into it, so the order of blending shows. `panel`
// counts the pixels one item paints.
struct Grid {
    static constexpr int kW = 120, kH = 80;
    std::vector<uint64_t> px = std::vector<uint64_t>(kW * kH, 7);
    std::vector<int> painted = std::vector<int>(64, 0);
    void paint(float x0, float y0, float x1, float y1, const OverlayPlan::Piece& p, size_t id) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float cx = x + 0.5f, cy = y + 0.5f;
                if (cx < x0 || cx >= x1 || cy < y0 || cy >= y1) continue;
                uint64_t& v = px[y * kW + x];
                v = p.opaque ? id + 1 : v * 1000003u + id + 1;
                ++painted[id];
            }
    }
    void paint(const OverlayPlan::Piece& p, size_t id) {
        paint(p.bounds.x, p.bounds.y, p.bounds.x + p.bounds.width, p.bounds.y + p.bounds.height, p, id);
    }
};

Grid inOrder(const std::vector<OverlayPlan::Piece>& pieces) {
    Grid g;
    for (size_t i = 0; i < pieces.size(); ++i) g.paint(pieces[i], i);
    return g;
}

Grid asPlanned(const std::vector<OverlayPlan::Piece>& pieces, const OverlayPlan& plan) {
    Grid g;
    for (const auto& d : plan.orderedDraws())
        for (uint32_t i : d.items) {
            if (!plan.cut(i)) {
                g.paint(pieces[i], i);
                continue;
            }
            for (const OverlayPlan::Span& s : plan.openParts(i)) g.paint(s.x0, s.y0, s.x1, s.y1, pieces[i], i);
        }
    return g;
}

// An opaque panel is painted only where the opaque upright items above it leave it open, and the
// screen comes out as painting every item in order: buttons in rows, meeting, overlapping, over
// its edge and at fractional places are holes; a translucent, a turned or a text item, or one
// below the panel in the list, is not.
TEST(OverlayPlan, AnOpaquePanelIsPaintedOnlyWhereTheOpaqueItemsAboveItLeaveItOpen) {
    const Color panel{0.1f, 0.1f, 0.2f, 1}, button{0.2f, 0.5f, 0.9f, 1}, glass{1, 1, 1, 0.5f};
    auto turned = [](OverlayPlan::Piece p) {
        p.fills = false;
        return p;
    };
    struct Case {
        const char* what;
        std::vector<OverlayPlan::Piece> pieces;  // the panel is item 0 unless `panelAt` says
        int covered;                             // the panel's pixels under its holes
        size_t panelAt = 0;
    };
    const ScreenRect whole{0, 0, 120, 40};
    std::vector<OverlayPlan::Piece> rows = {plain(whole, panel)};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            rows.push_back(plain({5.0f + c * 38, 3.0f + r * 18, 34, 15}, button));
            rows.push_back(glyphs({8.0f + c * 38, 5.0f + r * 18, 20, 10}));
        }
    const std::vector<Case> cases = {
        {"two rows of three buttons with labels", rows, 6 * 34 * 15},
        {"buttons that meet and overlap",
         {plain(whole, panel), plain({10, 10, 20, 20}, button), plain({30, 10, 20, 20}, button),
          plain({40, 20, 20, 10}, button)},
         20 * 20 * 2 + 10 * 10},
        {"over the panel's edges", {plain(whole, panel), plain({-5, 30, 20, 20}, button), plain({100, -3, 30, 8}, button)},
         15 * 10 + 20 * 5},
        {"fractional edges", {plain({0.25f, 0, 119.5f, 40}, panel), plain({10.5f, 10.5f, 20.25f, 9.5f}, button)},
         21 * 10},
        {"covered whole by two halves", {plain(whole, panel), plain({0, 0, 60, 40}, button), plain({60, 0, 60, 40}, button)},
         120 * 40},
        {"no holes", {plain(whole, panel), plain({10, 10, 20, 20}, glass), turned(plain({40, 10, 20, 20}, button)),
                      glyphs({70, 10, 20, 20})},
         0},
        {"an item below the panel, and the panel under a translucent one",
         {plain({10, 10, 20, 20}, button), plain(whole, panel), plain({40, 10, 20, 20}, glass), plain({50, 15, 20, 20}, button)},
         20 * 20, 1},
    };
    for (const Case& c : cases) {
        OverlayPlan plan;
        plan.build(c.pieces, Grid::kW, Grid::kH);
        const Grid want = inOrder(c.pieces), got = asPlanned(c.pieces, plan);
        EXPECT_EQ(got.px, want.px) << c.what;
        EXPECT_EQ(got.painted[c.panelAt], want.painted[c.panelAt] - c.covered) << c.what;
        EXPECT_EQ(plan.cut(c.panelAt), c.covered > 0) << c.what;
    }
}

}  // namespace
