#pragma once
// Placement maths of the user interface: a 2D affine map from an element's own frame (canvas units,
// origin at its pivot) to screen pixels, and the element's rectangle in that frame.
#include <cmath>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace engine {

struct Affine2D {
    // x' = a x + c y + tx ; y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine2D rotation(float deg) {
        float r = deg * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    bool invertible() const { return std::fabs(determinant()) > 1e-12f; }
    // The inverse map; a degenerate map (a zero scale) inverts to zero.
    Affine2D inverse() const {
        float det = determinant();
        if (std::fabs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    float scaleX() const { return std::sqrt(a * a + b * b); }
    float scaleY() const { return std::sqrt(c * c + d * d); }
    float rotationDeg() const { return std::atan2(b, a) * kRad2Deg; }
};

struct UiPlacement {
    bool valid = false;  // false for an object under no canvas
    Affine2D toScreen;
    ScreenRect local;  // in the element's own frame; the pivot is the origin

    Vec2 toLocal(Vec2 screen) const { return toScreen.inverse().apply(screen); }
    bool contains(Vec2 screen) const { return valid && toScreen.invertible() && local.contains(toLocal(screen)); }
    // The axis-aligned box of the four corners on screen.
    ScreenRect screenBounds() const {
        Vec2 p[4] = {toScreen.apply({local.x, local.y}), toScreen.apply({local.x + local.width, local.y}),
                     toScreen.apply({local.x, local.y + local.height}),
                     toScreen.apply({local.x + local.width, local.y + local.height})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::fmin(x0, q.x);
            x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y);
            y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // A rectangle of the element's frame as the renderer wants it: centre-rotated screen rect.
    ScreenRect drawRect(const ScreenRect& r, float* rotationDeg) const {
        Vec2 centre = toScreen.apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        float w = r.width * toScreen.scaleX(), h = r.height * toScreen.scaleY();
        if (rotationDeg) *rotationDeg = toScreen.rotationDeg();
        return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    }
};

}  // namespace engine
