/*
 * Builds the primitive meshes from formulas and small tables, and picks how many sides a round one
 * needs for its size on screen. Each shape function fills a Builder with positions and normals;
 * the Builder orders the triangles' corners to suit the normals and hands its lists to the Mesh.
 * Flat faces and sharp edges get vertices of their own, while smooth surfaces share them through
 * closed index rings. One build() uses fixed side counts, the other takes a count such as
 * segmentsFor() returns.
 */
#include "platform/render/PrimitiveMeshes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

// Collects vertices and triangles. Every triangle is wound to face the way its normals point, so
// the shapes below only need correct normals.
struct Builder {
    std::vector<MeshVertex> v;
    std::vector<uint32_t> idx;

    uint32_t vert(Vec3 p, Vec3 n) {
        v.push_back({p, n.normalized()});
        return static_cast<uint32_t>(v.size() - 1);
    }
    // The corners may come in either order. For quad() the first triangle's cross product points
    // to +z while its normals point to -z, so b and c are swapped and the indices become 0, 2, 1.
    void tri(uint32_t a, uint32_t b, uint32_t c) {
        Vec3 pa = v[a].position, pb = v[b].position, pc = v[c].position;
        Vec3 face = cross(pb - pa, pc - pa);
        // Compares the square of twice the area. A band that touches a pole passes the same index
        // twice, which gives exactly zero here.
        if (face.sqrMagnitude() < 1e-14f) return;  // degenerate (the poles of a sphere)
        Vec3 n = v[a].normal + v[b].normal + v[c].normal;
        if (dot(face, n) < 0) std::swap(b, c);
        idx.insert(idx.end(), {a, b, c});
    }
    // A flat convex polygon, fanned from its first corner.
    void face(std::initializer_list<Vec3> corners, Vec3 outward) {
        // Each corner becomes a new vertex, even where faces meet, so that neighbouring faces keep
        // their own normals. Four corners give two triangles.
        std::vector<uint32_t> ids;
        for (Vec3 p : corners) ids.push_back(vert(p, outward));
        for (size_t k = 1; k + 1 < ids.size(); ++k) tri(ids[0], ids[k], ids[k + 1]);
    }
    // A band between two rings of equal length (closed loops, last element repeats the first).
    void band(const std::vector<uint32_t>& lo, const std::vector<uint32_t>& hi) {
        // The repeated last element makes the final step cover the seam: 24 sides need 25 entries
        // in both rings.
        for (size_t k = 0; k + 1 < lo.size(); ++k) {
            tri(lo[k], lo[k + 1], hi[k + 1]);
            tri(lo[k], hi[k + 1], hi[k]);
        }
    }
    Mesh done(const char* name) { return Mesh(name, std::move(v), std::move(idx)); }
};

// A loop of vertices closed on its first one.
std::vector<uint32_t> closed(std::vector<uint32_t> loop) {
    // The loop must not be empty. Taken by value, so the caller's list stays open: 0, 1, 2 comes
    // back as 0, 1, 2, 0.
    loop.push_back(loop.front());
    return loop;
}

// A point on a level circle: angle 0 lies on +x and a quarter turn on +z.
Vec3 around(float angleRad, float radius, float y) {
    return {std::cos(angleRad) * radius, y, std::sin(angleRad) * radius};
}
// k may equal n, giving the full turn; cone() relies on this for the middle of its last side.
float segAngle(int k, int n) { return 2 * kPi * static_cast<float>(k) / static_cast<float>(n); }

Mesh cube() {
    Builder b;
    const float h = 0.5f;
    b.face({{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}, {0, 0, -1});
    b.face({{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}, {0, 0, 1});
    b.face({{-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}}, {-1, 0, 0});
    b.face({{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}, {1, 0, 0});
    b.face({{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}, {0, -1, 0});
    b.face({{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}, {0, 1, 0});
    return b.done("Cube");
}

// Latitude rings from the south pole to the north pole; `halfStraight` lifts each hemisphere
// (capsule). Each ring closes on its own first vertex and each pole is one vertex: no vertex is
// made twice.
Mesh roundBody(const char* name, float radius, float halfStraight, int segments, int stacks) {
    Builder b;
    std::vector<uint32_t> prev;
    // Adds one latitude ring and joins it to the one before, so rings must be made from south to
    // north. A pole fills its ring with a single index to keep the length that band() expects.
    auto ring = [&](float lat, float yOffset, bool pole) {
        std::vector<uint32_t> r;
        for (int k = 0; k < segments; ++k) {
            if (pole && k > 0) {
                r.push_back(r.front());
                continue;
            }
            float lon = segAngle(k, segments);
            // Already of unit length, so it serves both as the normal and, scaled by the radius,
            // as the position.
            Vec3 n{std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
            r.push_back(b.vert(n * radius + Vec3{0, yOffset, 0}, n));
        }
        r = closed(r);
        if (!prev.empty()) b.band(prev, r);
        prev = r;
    };
    const int half = stacks / 2;
    // With 16 stacks `half` is 8: nine rings from the south pole to the equator. A sphere then
    // adds eight more. A capsule adds nine, starting with a second equator, and the band between
    // the two equators is its straight wall.
    for (int s = 0; s <= half; ++s)
        ring(-kPi / 2 + (kPi / 2) * static_cast<float>(s) / half, -halfStraight, s == 0);
    // A sphere's two halves meet in one ring.
    for (int s = halfStraight > 0 ? 0 : 1; s <= half; ++s)
        ring((kPi / 2) * static_cast<float>(s) / half, halfStraight, s == half);
    return b.done(name);
}

// Radius 0.5, with y from -1 to 1. The caps repeat the rim's positions with vertical normals,
// because sharing the wall's vertices would shade the sharp edge as if it were rounded.
Mesh cylinder(int segments) {
    Builder b;
    std::vector<uint32_t> lo, hi;
    for (int k = 0; k < segments; ++k) {
        float a = segAngle(k, segments);
        Vec3 n = around(a, 1, 0);
        lo.push_back(b.vert(around(a, 0.5f, -1), n));
        hi.push_back(b.vert(around(a, 0.5f, 1), n));
    }
    b.band(closed(lo), closed(hi));
    for (float y : {-1.0f, 1.0f}) {
        Vec3 n{0, y, 0};
        uint32_t c = b.vert({0, y, 0}, n);
        std::vector<uint32_t> rim;
        for (int k = 0; k < segments; ++k) rim.push_back(b.vert(around(segAngle(k, segments), 0.5f, y), n));
        rim = closed(rim);
        for (int k = 0; k < segments; ++k) b.tri(c, rim[k], rim[k + 1]);
    }
    return b.done("Cylinder");
}

Mesh cone(int segments) {
    Builder b;
    const float r = 0.5f, h = 1.0f;
    // The side runs from rim to tip by (-r, h) in radius and height, and (h, r) is perpendicular
    // to it: -r h + h r = 0. vert() normalises the result.
    auto slope = [&](float a) { return Vec3{std::cos(a) * h, r, std::sin(a) * h}; };
    std::vector<uint32_t> base;
    for (int k = 0; k < segments; ++k) {
        float a = segAngle(k, segments);
        base.push_back(b.vert(around(a, r, -0.5f), slope(a)));
    }
    base = closed(base);
    for (int k = 0; k < segments; ++k) {
        // No single normal suits the tip, so each side gets a tip vertex of its own, with the
        // normal of the side's middle. The base vertices are still shared between neighbours.
        float am = (segAngle(k, segments) + segAngle(k + 1, segments)) / 2;
        uint32_t tip = b.vert({0, 0.5f, 0}, slope(am));
        b.tri(base[k], base[k + 1], tip);
    }
    uint32_t c = b.vert({0, -0.5f, 0}, {0, -1, 0});
    std::vector<uint32_t> rim;
    for (int k = 0; k < segments; ++k) rim.push_back(b.vert(around(segAngle(k, segments), r, -0.5f), {0, -1, 0}));
    rim = closed(rim);
    for (int k = 0; k < segments; ++k) b.tri(c, rim[k], rim[k + 1]);
    return b.done("Cone");
}

Mesh plane() {
    Builder b;
    b.face({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 1, 0});
    return b.done("Plane");
}

Mesh quad() {
    Builder b;
    b.face({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 0, -1});
    return b.done("Quad");
}

Mesh icoSphere() {
    // Icosahedron, each face split in four, projected on the sphere; flat faces for a faceted look.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    // The corners of three golden rectangles, all equally far from the centre; onSphere() brings
    // them to radius 0.5.
    std::vector<Vec3> p = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                           {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    // Corner indices into `p`. Their order does not affect the facing, since tri() sets that from
    // the normal.
    const int f[20][3] = {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                          {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                          {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    Builder b;
    auto onSphere = [](Vec3 v) { return v.normalized() * 0.5f; };
    for (const auto& tri : f) {
        Vec3 a = onSphere(p[tri[0]]), c1 = onSphere(p[tri[1]]), c2 = onSphere(p[tri[2]]);
        // Edge midpoints lie inside the sphere until projected. The four parts are one at each
        // corner and the middle one, so the 20 faces become 80 triangles with 240 unshared
        // vertices.
        Vec3 ab = onSphere((a + c1) * 0.5f), bc = onSphere((c1 + c2) * 0.5f), ca = onSphere((c2 + a) * 0.5f);
        for (auto [x, y, z] :
             {std::tuple{a, ab, ca}, std::tuple{ab, c1, bc}, std::tuple{ca, bc, c2}, std::tuple{ab, bc, ca}})
            b.face({x, y, z}, (x + y + z).normalized());
    }
    return b.done("IcoSphere");
}

Mesh torus(int around_, int tube) {
    Builder b;
    // The outer radius is 0.35 + 0.15 = 0.5 and the hole's radius 0.35 - 0.15 = 0.2.
    const float major = 0.35f, minor = 0.15f;
    std::vector<std::vector<uint32_t>> rings;
    for (int i = 0; i < around_; ++i) {
        float a = segAngle(i, around_);
        Vec3 centre = around(a, major, 0);
        Vec3 out = around(a, 1, 0);
        std::vector<uint32_t> r;
        for (int j = 0; j < tube; ++j) {
            float t = segAngle(j, tube);
            Vec3 n = out * std::cos(t) + Vec3{0, std::sin(t), 0};
            r.push_back(b.vert(centre + n * minor, n));
        }
        rings.push_back(closed(r));
        if (rings.size() > 1) b.band(rings[rings.size() - 2], rings.back());
    }
    // The last ring joins the first by index, so the seam adds no vertices.
    b.band(rings.back(), rings.front());
    return b.done("Torus");
}

Mesh triangularPrism() {
    Builder b;
    // The sides are 1 long, so the triangle is 0.866 high and runs from -0.433 to 0.433. The
    // slanted faces' normals (±0.866, 0.5) are perpendicular to its edges.
    const float h = std::sqrt(3.0f) / 4.0f;  // half the triangle's height
    Vec3 l{-0.5f, -h, 0}, r{0.5f, -h, 0}, top{0, h, 0};
    Vec3 front{0, 0, -0.5f}, back{0, 0, 0.5f};
    b.face({l + front, r + front, top + front}, {0, 0, -1});
    b.face({l + back, r + back, top + back}, {0, 0, 1});
    b.face({l + front, r + front, r + back, l + back}, {0, -1, 0});
    b.face({r + front, top + front, top + back, r + back}, Vec3{std::sqrt(3.0f) / 2, 0.5f, 0});
    b.face({top + front, l + front, l + back, top + back}, Vec3{-std::sqrt(3.0f) / 2, 0.5f, 0});
    return b.done("TriangularPrism");
}

Mesh ring(int n) {
    Builder b;
    // The same flat band is made twice, facing up and then down, with separate vertices because
    // the normals are opposite.
    for (float side : {1.0f, -1.0f}) {
        std::vector<uint32_t> in, out;
        for (int k = 0; k < n; ++k) {
            float a = segAngle(k, n);
            in.push_back(b.vert(around(a, 0.4f, 0), {0, side, 0}));
            out.push_back(b.vert(around(a, 0.5f, 0), {0, side, 0}));
        }
        b.band(closed(in), closed(out));
    }
    return b.done("Ring");
}

}  // namespace

int PrimitiveMeshes::segmentsFor(float radiusPixels) {
    // With n sides and as many steps across, a face's middle lies r (1 - cos^2(pi / n)) inside a
    // ball of radius r: the most its outline can stand off the true one.
    if (!(radiusPixels > kMaxGapPixels)) return kFewestSegments;
    // Solves the gap formula above for pi / n. If the allowed gap is a quarter of the radius, the
    // cosine is sqrt(0.75), the angle 30 degrees and n about 6, which the rounding below takes to
    // 8. The check above keeps the root's argument positive.
    const float half = std::acos(std::sqrt(1 - kMaxGapPixels / radiusPixels));
    const float n = std::ceil(kPi / half);
    // For a huge radius the angle can round to 0 and n become infinite; written this way, the test
    // returns before n is cast to int.
    if (!(n < static_cast<float>(kFullSegments))) return kFullSegments;
    // Whole quarters keep the shape's extremes and its symmetry.
    return std::max(kFewestSegments, (static_cast<int>(n) + 3) / 4 * 4);
}

// True for the types whose mesh depends on the segment count, so it must match the cases of the
// build() that takes one. IcoSphere is not among them: its facets are fixed.
bool PrimitiveMeshes::isRound(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Sphere:
        case PrimitiveType::Cylinder:
        case PrimitiveType::Cone:
        case PrimitiveType::Capsule:
        case PrimitiveType::Torus:
        case PrimitiveType::Ring: return true;
        default: return false;
    }
}

Mesh PrimitiveMeshes::build(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube: return cube();
        case PrimitiveType::Sphere: return roundBody("Sphere", 0.5f, 0.0f, 24, 16);
        case PrimitiveType::Cylinder: return cylinder(24);
        case PrimitiveType::Cone: return cone(24);
        case PrimitiveType::Capsule: return roundBody("Capsule", 0.5f, 0.5f, 24, 16);
        case PrimitiveType::Plane: return plane();
        case PrimitiveType::Quad: return quad();
        case PrimitiveType::IcoSphere: return icoSphere();
        case PrimitiveType::Torus: return torus(32, 16);
        case PrimitiveType::TriangularPrism: return triangularPrism();
        case PrimitiveType::Ring: return ring(48);
    }
    // Reached only by a value that no case names.
    return cube();
}

Mesh PrimitiveMeshes::build(PrimitiveType type, int segments) {
    // Rounds up to a multiple of four before clamping: 13 becomes 16 and 12 stays. Zero and
    // negative counts end at kFewestSegments.
    const int n = std::clamp((segments + 3) / 4 * 4, kFewestSegments, kFullSegments);
    // The steps between latitudes and round the torus's tube as long as the sides.
    switch (type) {
        // Latitudes span half a turn, so n / 2 stacks match the sides: at n = 24 both step by 15
        // degrees.
        case PrimitiveType::Sphere: return roundBody("Sphere", 0.5f, 0.0f, n, n / 2);
        case PrimitiveType::Cylinder: return cylinder(n);
        case PrimitiveType::Cone: return cone(n);
        case PrimitiveType::Capsule: return roundBody("Capsule", 0.5f, 0.5f, n, n / 2);
        // The tube's count is rounded up to whole quarters as well: n = 20 gives 10, then 12.
        case PrimitiveType::Torus: return torus(n, (n / 2 + 3) / 4 * 4);
        case PrimitiveType::Ring: return ring(n);
        default: return build(type);
    }
}

}  // namespace engine
