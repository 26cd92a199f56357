#include "platform/render/OverlayPlan.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Covers tried per item, and items looked at before a translucent item gives up joining an
// earlier draw: both keep a list of thousands of items linear.
constexpr size_t kMaxCovers = 64;
constexpr size_t kMaxLookBack = 256;
constexpr size_t kMaxDrawsBack = 32;
// Passes over the opaque quads when cutting the scene's area: each pass can only cut along an
// edge a bar found in an earlier pass has made, and screens have a few bars at most.
constexpr int kMaxCutPasses = 4;
// Panels cut around what covers them, and covering items tried for each: a few panels with their
// buttons; a list of thousands of tiles keeps its panels whole.
constexpr size_t kMaxCutPanels = 16;
constexpr size_t kMaxSolids = 256;
constexpr size_t kMaxHoles = 48;

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

ScreenRect united(const ScreenRect& a, const ScreenRect& b) {
    float x0 = std::fmin(a.x, b.x), y0 = std::fmin(a.y, b.y);
    float x1 = std::fmax(a.x + a.width, b.x + b.width), y1 = std::fmax(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Color OverlayPlan::mixed(Color c, Color over) {
    if (over.a <= 0) return c;
    return {c.r + (over.r - c.r) * over.a, c.g + (over.g - c.g) * over.a, c.b + (over.b - c.b) * over.a, c.a};
}

Color OverlayPlan::combined(Color below, Color above) {
    // mix(mix(c, b, ab), a, aa) = c (1 - ab)(1 - aa) + b ab (1 - aa) + a aa
    const float amount = 1 - (1 - below.a) * (1 - above.a);
    if (amount <= 0) return Color::clear();
    const float wb = below.a * (1 - above.a), wa = above.a;
    return {(below.r * wb + above.r * wa) / amount, (below.g * wb + above.g * wa) / amount,
            (below.b * wb + above.b * wa) / amount, amount};
}

void OverlayPlan::build(const std::vector<Piece>& pieces, float screenWidth, float screenHeight, bool scene) {
    const size_t n = pieces.size();
    items_.assign(n, Item{});
    ordered_.clear();
    background_ = Color::clear();
    drawBounds_.clear();
    covers_.clear();
    sceneMix_ = Color::clear();
    sceneHidden_ = false;
    leftOut_ = 0;
    bars_.clear();
    solids_.clear();
    parts_.clear();
    size_t cutPanels = 0;
    const ScreenRect screen{0, 0, screenWidth, screenHeight};
    sceneArea_ = screen;
    const float minCover = screenWidth * screenHeight * kCoverMinShare;

    // Back to front: what lies on top is known when an item is reached.
    Color over = Color::clear();  // the dimmers above, as one mix
    for (size_t i = n; i-- > 0;) {
        const Piece& p = pieces[i];
        bool hidden = sceneHidden_ || !(p.bounds.width > 0) || !(p.bounds.height > 0) || !overlaps(p.bounds, screen);
        for (size_t c = 0; c < covers_.size() && !hidden; ++c) hidden = inside(p.bounds, covers_[c].rect);
        if (hidden) {
            ++leftOut_;
            continue;
        }
        if (p.key == kPlain && !p.opaque && p.fills && inside(screen, p.bounds)) {
            over = combined({p.color.r, p.color.g, p.color.b, clamp01(p.color.a)}, over);
            ++leftOut_;
            continue;
        }
        if (p.key == kPlain && p.opaque && p.fills && inside(screen, p.bounds)) {
            // Nothing below it shows: it becomes the colour the screen is cleared to.
            background_ = mixed(p.color, over);
            background_.a = 1;
            sceneHidden_ = true;
            ++leftOut_;
            continue;
        }
        Item& it = items_[i];
        it.drawn = true;
        it.mix = over;
        it.depth = static_cast<float>(kDepthSpan * (1.0 - static_cast<double>(i + 1) / static_cast<double>(n + 1)));
        if (p.opaque && p.fills) {
            if (p.key == kPlain && cutPanels < kMaxCutPanels && p.bounds.width * p.bounds.height >= minCover) {
                cutAround(it, p.bounds);
                if (it.cut) ++cutPanels;
            }
            if (solids_.size() < kMaxSolids)
                solids_.push_back({p.bounds.x, p.bounds.y, p.bounds.x + p.bounds.width, p.bounds.y + p.bounds.height});
            bars_.push_back(p.bounds);
            if (inside(screen, p.bounds))
                sceneHidden_ = true;
            else if (p.bounds.width * p.bounds.height >= minCover && covers_.size() < kMaxCovers)
                covers_.push_back({i, p.bounds});
        }
    }
    sceneMix_ = sceneHidden_ ? Color::clear() : over;
    cutSceneArea();
    usesDepth_ = scene && !sceneHidden_ && sceneArea_.width > 0 && sceneArea_.height > 0;

    for (size_t i = 0; i < n; ++i) {
        const Piece& p = pieces[i];
        if (!items_[i].drawn) continue;
        size_t last = ordered_.size();
        for (size_t d = ordered_.size(); d-- > 0 && ordered_.size() - d <= kMaxDrawsBack;)
            if (ordered_[d].key == p.key && ordered_[d].opaque == p.opaque) {
                last = d;
                break;
            }
        bool join = last < ordered_.size();
        size_t looked = 0;
        for (size_t d = last + 1; join && d < ordered_.size(); ++d) {
            if (!overlaps(drawBounds_[d], p.bounds)) continue;
            for (uint32_t j : ordered_[d].items)
                if (++looked > kMaxLookBack || overlaps(pieces[j].bounds, p.bounds)) {
                    join = false;
                    break;
                }
        }
        if (join) {
            ordered_[last].items.push_back(static_cast<uint32_t>(i));
            ordered_[last].opaque = ordered_[last].opaque && p.opaque;
            drawBounds_[last] = united(drawBounds_[last], p.bounds);
        } else {
            ordered_.push_back({p.key, p.opaque, {static_cast<uint32_t>(i)}});
            drawBounds_.push_back(p.bounds);
        }
    }
}

bool OverlayPlan::covers(const ScreenRect& r) const {
    for (const Cover& c : covers_)
        if (inside(r, c.rect)) return true;
    return false;
}

void OverlayPlan::cutAround(Item& item, const ScreenRect& r) {
    const Span panel{r.x, r.y, r.x + r.width, r.y + r.height};
    holes_.clear();
    for (const Span& s : solids_) {
        if (s.x0 >= panel.x1 || s.x1 <= panel.x0 || s.y0 >= panel.y1 || s.y1 <= panel.y0) continue;
        holes_.push_back({std::fmax(s.x0, panel.x0), std::fmax(s.y0, panel.y0), std::fmin(s.x1, panel.x1),
                          std::fmin(s.y1, panel.y1)});
        if (holes_.size() == kMaxHoles) break;
    }
    if (holes_.empty()) return;
    std::sort(holes_.begin(), holes_.end(), [](const Span& a, const Span& b) { return a.x0 < b.x0; });
    bandEdges_.assign({panel.y0, panel.y1});
    for (const Span& h : holes_) {
        bandEdges_.push_back(h.y0);
        bandEdges_.push_back(h.y1);
    }
    std::sort(bandEdges_.begin(), bandEdges_.end());
    bandEdges_.erase(std::unique(bandEdges_.begin(), bandEdges_.end()), bandEdges_.end());
    item.cut = true;
    item.firstPart = static_cast<uint32_t>(parts_.size());
    // Band by band from the bottom, the spans no hole crosses. parts_ holds the finished
    // rectangles, then [below, current) those that reach the band's bottom edge, then the band's
    // own: a span that continues one of those grows it instead of starting anew.
    size_t below = parts_.size();
    for (size_t b = 0; b + 1 < bandEdges_.size(); ++b) {
        const float ya = bandEdges_[b], yb = bandEdges_[b + 1];
        size_t current = parts_.size();
        auto open = [&](float x0, float x1) {
            for (size_t k = below; k < current; ++k)
                if (parts_[k].x0 == x0 && parts_[k].x1 == x1 && parts_[k].y1 == ya) {
                    parts_[k].y1 = yb;
                    std::swap(parts_[k], parts_[--current]);
                    return;
                }
            parts_.push_back({x0, ya, x1, yb});
        };
        float x = panel.x0;
        for (const Span& h : holes_) {
            if (h.y0 > ya || h.y1 < yb) continue;
            if (h.x0 > x) open(x, h.x0);
            x = std::fmax(x, h.x1);
        }
        if (x < panel.x1) open(x, panel.x1);
        below = current;
    }
    item.partCount = static_cast<uint32_t>(parts_.size()) - item.firstPart;
}

ScreenRect OverlayPlan::largestCover() const {
    ScreenRect best{0, 0, 0, 0};
    for (const Cover& c : covers_)
        if (c.rect.width * c.rect.height > best.width * best.height) best = c.rect;
    return best;
}

void OverlayPlan::cutSceneArea() {
    if (sceneHidden_) {
        sceneArea_ = {sceneArea_.x, sceneArea_.y, 0, 0};
        return;
    }
    ScreenRect& a = sceneArea_;
    for (int pass = 0; pass < kMaxCutPasses; ++pass) {
        bool cut = false;
        for (const ScreenRect& b : bars_) {
            const float ax1 = a.x + a.width, ay1 = a.y + a.height;
            const float bx1 = b.x + b.width, by1 = b.y + b.height;
            if (b.x <= a.x && bx1 >= ax1) {  // across the whole width: cut the bottom or the top
                if (b.y <= a.y && by1 > a.y) {
                    a.height = std::fmax(0.0f, ay1 - by1);
                    a.y = std::fmin(by1, ay1);
                    cut = true;
                } else if (by1 >= ay1 && b.y < ay1) {
                    a.height = std::fmax(0.0f, b.y - a.y);
                    cut = true;
                }
            } else if (b.y <= a.y && by1 >= ay1) {  // the whole height: cut the left or the right
                if (b.x <= a.x && bx1 > a.x) {
                    a.width = std::fmax(0.0f, ax1 - bx1);
                    a.x = std::fmin(bx1, ax1);
                    cut = true;
                } else if (bx1 >= ax1 && b.x < ax1) {
                    a.width = std::fmax(0.0f, b.x - a.x);
                    cut = true;
                }
            }
            if (!(a.width > 0) || !(a.height > 0)) return;
        }
        if (!cut) return;
    }
}

}  // namespace engine
