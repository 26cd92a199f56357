/*
 * Checks the built-in shapes and the rules a mesh applies to the data it is given. A table of
 * expected extents drives one shared checker, which runs on each shape as it comes by default and
 * again on the round ones at several side counts. A separate test ties the side count to the error
 * it leaves on screen. The remaining tests hand small triangles to the mesh constructor and look
 * at what it keeps, drops or reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveMeshes.h"

using namespace engine;

namespace {

struct Shape {
    PrimitiveType type;
    Vec3 min, max;
    // False for the torus, whose inner wall faces the centre, and for the flat shapes, whose faces
    // hold the centre in their plane and so look neither towards it nor away.
    bool closedConvex;  // every face looks away from the centre
};

// Half the height of an equilateral triangle of side 1: sqrt(3) / 2 is about 0.866, so the prism
// reaches from -0.433 to 0.433 in y.
const float kPrismHalfHeight = std::sqrt(3.0f) / 4;
const Shape kShapes[] = {
    {PrimitiveType::Cube, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
    {PrimitiveType::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
    {PrimitiveType::Plane, {-5, 0, -5}, {5, 0, 5}, false},
    {PrimitiveType::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, false},
    {PrimitiveType::IcoSphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveType::Torus, {-0.5f, -0.15f, -0.5f}, {0.5f, 0.15f, 0.5f}, false},
    {PrimitiveType::TriangularPrism, {-0.5f, -kPrismHalfHeight, -0.5f}, {0.5f, kPrismHalfHeight, 0.5f}, true},
    {PrimitiveType::Ring, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false},
};

// A failed ASSERT leaves only this function, so the calling loop goes on to its next shape. The
// triangle count comes first because the loop over the faces would pass on an empty mesh.
void expectShape(const Shape& s, const Mesh& mesh) {
    ASSERT_GT(mesh.triangleCount(), 0u);
    EXPECT_EQ(mesh.name(), Mesh::primitiveName(s.type));
    // The margin is tight enough to fix how the sides are turned: a ring of 8 set half a step
    // round would reach only 0.5 cos(22.5 degrees) = 0.462 along an axis, not 0.5.
    EXPECT_TRUE(approx(mesh.boundsMin(), s.min, 2e-3f));
    EXPECT_TRUE(approx(mesh.boundsMax(), s.max, 2e-3f));
    for (const MeshVertex& v : mesh.vertices()) EXPECT_NEAR(v.normal.magnitude(), 1, 1e-4f);
    const auto& ix = mesh.indices();
    const auto& vs = mesh.vertices();
    int inward = 0, againstNormals = 0;
    for (size_t i = 0; i < ix.size(); i += 3) {
        // Must come before the vertices are read, since an index out of range would read past the
        // array.
        ASSERT_LT(std::max({ix[i], ix[i + 1], ix[i + 2]}), vs.size());
        Vec3 a = vs[ix[i]].position, b = vs[ix[i + 1]].position, c = vs[ix[i + 2]].position;
        // The order of the corners sets the sign, and a triangle without area gives zero, which
        // the tests below count as wrong.
        Vec3 face = cross(b - a, c - a);
        Vec3 n = vs[ix[i]].normal + vs[ix[i + 1]].normal + vs[ix[i + 2]].normal;
        if (dot(face, n) <= 0) ++againstNormals;
        // The shapes are centred on the origin, so the middle of a face is also the direction
        // outwards from the centre.
        if (s.closedConvex && dot(face, (a + b + c) / 3) <= 0) ++inward;
    }
    EXPECT_EQ(againstNormals, 0);
    EXPECT_EQ(inward, 0);
    // No vertex is made twice: a seam or a pole shares its vertices.
    std::set<std::tuple<int, int, int, int, int, int>> seen;
    // Rounds to steps of 0.0001, so 0.5 becomes 5000 and 0 and -0 agree. The normal is part of the
    // key: corners of a cube that share a place but not a normal count as different vertices.
    auto key = [](float f) { return static_cast<int>(std::lround(f * 1e4f)); };
    for (const MeshVertex& v : vs)
        EXPECT_TRUE(seen.insert({key(v.position.x), key(v.position.y), key(v.position.z), key(v.normal.x),
                                 key(v.normal.y), key(v.normal.z)})
                        .second);
}

TEST(Primitives, EveryShapeHasItsSizeUnitNormalsAndOutwardFrontFaces) {
    ASSERT_EQ(std::size(kShapes), std::size(Mesh::kAllPrimitives));
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Mesh::primitiveName(s.type));
        expectShape(s, *Mesh::primitive(s.type));
    }
}

TEST(Primitives, EveryTessellationOfARoundShapeKeepsItsSizeAndFaces) {
    for (const Shape& s : kShapes) {
        if (!PrimitiveMeshes::isRound(s.type)) {
            // Compares pointers: the side count is ignored and the very same mesh comes back.
            EXPECT_EQ(Mesh::primitive(s.type, 8), Mesh::primitive(s.type));
            continue;
        }
        // Starts again for each shape; the strict rise shows that no two of the five counts share
        // a mesh.
        size_t previous = 0;
        for (int segments : {8, 12, 16, 20, 24}) {
            SCOPED_TRACE(testing::Message() << Mesh::primitiveName(s.type) << " in " << segments);
            const auto mesh = Mesh::primitive(s.type, segments);
            expectShape(s, *mesh);
            EXPECT_GT(mesh->triangleCount(), previous);
            previous = mesh->triangleCount();
        }
        // Counts between steps take the next finer one; counts out of range the nearest end.
        EXPECT_EQ(Mesh::primitive(s.type, 9), Mesh::primitive(s.type, 12));
        EXPECT_EQ(Mesh::primitive(s.type, 2), Mesh::primitive(s.type, 8));
        EXPECT_EQ(Mesh::primitive(s.type, 100), Mesh::primitive(s.type, 24));
    }
}

TEST(Primitives, TheFacesOfARoundShapeKeepWithinTwoPixelsOfTheTrueSurface) {
    // A face between two sides and two steps of a ball of radius r, each pi / n either side of
    // its middle, lies r (1 - cos^2(pi / n)) inside the ball there.
    auto gap = [](float r, int n) { return r * (1 - std::pow(std::cos(kPi / static_cast<float>(n)), 2.0f)); };
    // At radius 20, 8 sides leave 2.93 and 12 leave 1.34, so 12 is expected. 116 lies just inside
    // what 24 sides hold, with a gap of 1.98.
    for (float r : {0.3f, 2.0f, 8.0f, 20.0f, 50.0f, 90.0f, 116.0f}) {
        SCOPED_TRACE(r);
        const int n = PrimitiveMeshes::segmentsFor(r);
        EXPECT_EQ(n % 4, 0);
        EXPECT_GE(n, 8);
        EXPECT_LE(gap(r, n), 2.0f);
        // 8 is the least there is, so nothing coarser can be asked to fail: at radius 0.3 even 4
        // sides would leave only 0.15.
        if (n > 8) {
            EXPECT_GT(gap(r, n - 4), 2.0f);  // and no finer than that needs
        }
    }
    // Past what 24 sides hold, 24 it is, as the shared shapes have.
    EXPECT_EQ(PrimitiveMeshes::segmentsFor(1000), 24);
}

TEST(Primitives, AreBuiltOnceAndShared) {
    EXPECT_EQ(Mesh::primitive(PrimitiveType::Torus), Mesh::primitive(PrimitiveType::Torus));
    EXPECT_NE(Mesh::primitive(PrimitiveType::Cube)->id(), Mesh::primitive(PrimitiveType::Quad)->id());
}

TEST(Primitives, TorusNormalsPointAwayFromTheTubeCentre) {
    for (const MeshVertex& v : Mesh::primitive(PrimitiveType::Torus)->vertices()) {
        Vec3 flat{v.position.x, 0, v.position.z};
        // The nearest point on the circle that runs through the middle of the tube. Its radius of
        // 0.35 and the tube's 0.15 make up the 0.5 in the table; on the inner wall, at 0.2, the
        // normal must therefore point towards the axis.
        Vec3 tubeCentre = flat.normalized() * 0.35f;
        EXPECT_GT(dot(v.normal, v.position - tubeCentre), 0);
    }
}

TEST(Meshes, TrianglesPointingPastTheVerticesAreDropped) {
    std::vector<MeshVertex> v(3, MeshVertex{{0, 0, 0}, {0, 1, 0}});
    v[1].position = {1, 0, 0};
    v[2].position = {0, 0, 1};
    // The second triangle names vertex 7 of 3, and the last two indices make no whole triangle;
    // only the first survives.
    Mesh m("custom", v, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(m.indices(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(approx(m.boundsMax(), {1, 0, 1}));
}

// A face is flat when its three normals (and colours) are the same; one bent normal anywhere makes
// the mesh smooth.
TEST(Meshes, FacesAreFlatWhenEveryTriangleHasOneNormal) {
    std::vector<MeshVertex> v = {
        {{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 1}, {0, 1, 0}}};
    EXPECT_TRUE(Mesh("flat", v, {0, 1, 2, 2, 1, 3}).flatFaces());
    // Vertex 3 belongs to the second triangle alone, so the mesh with just the first one stays
    // flat.
    v[3].normal = {0, 0.99f, 0.1f};
    EXPECT_FALSE(Mesh("bent", v, {0, 1, 2, 2, 1, 3}).flatFaces());
    EXPECT_TRUE(Mesh("bent vertex unused", v, {0, 1, 2}).flatFaces());
    EXPECT_TRUE(Mesh::primitive(PrimitiveType::Cube)->flatFaces());
    const Color red{1, 0, 0}, blue{0, 0, 1};
    // The blue belongs to vertex 3, which no triangle uses; moved to vertex 2 it splits the face.
    EXPECT_TRUE(Mesh("one colour a face", v, {0, 1, 2}, {red, red, red, blue}).flatFaces());
    EXPECT_FALSE(Mesh("colours across a face", v, {0, 1, 2}, {red, red, blue, red}).flatFaces());
    EXPECT_FALSE(Mesh::primitive(PrimitiveType::Sphere)->flatFaces());
}

// A picture on the faces needs a coordinate for every vertex and the image's pixels; short of
// either the mesh is drawn plain. Vertex colours, one per vertex or none, come with the picture.
TEST(Meshes, ATextureNeedsACoordinateForEveryVertexAndWholePixels) {
    const std::vector<MeshVertex> v = {{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}};
    // The byte count is given apart from the size so that the two can disagree: 2 x 2 pixels of 4
    // bytes need 16, and 15 is one short.
    auto image = [](int w, int h, size_t bytes) {
        auto img = std::make_shared<PixelImage>();
        img->width = w;
        img->height = h;
        img->rgba.assign(bytes, 255);
        return std::shared_ptr<const PixelImage>(img);
    };
    const std::vector<Vec2> three = {{0, 0}, {1, 0}, {0, 1}};
    struct Case {
        const char* what;
        std::vector<Vec2> uvs;
        std::shared_ptr<const PixelImage> texture;
        bool textured;
        std::vector<Color> colours = {};
        size_t keptColours = 0;
    };
    const Color red{1, 0, 0};
    const Case cases[] = {
        {"whole", three, image(2, 2, 16), true},
        {"a coordinate short", {{0, 0}, {1, 0}}, image(2, 2, 16), false},
        {"no image", three, nullptr, false},
        {"pixels short of its size", three, image(2, 2, 15), false},
        {"no size", three, image(0, 2, 16), false},
        {"a colour each", three, image(2, 2, 16), true, {red, red, red}, 3},
        {"a colour short", three, image(2, 2, 16), true, {red, red}, 0},
        {"colours without a picture", three, nullptr, false, {red, red, red}, 3},
    };
    for (const Case& c : cases) {
        const Mesh m(c.what, v, {0, 1, 2}, c.uvs, c.texture, c.colours);
        EXPECT_EQ(m.texture() != nullptr, c.textured) << c.what;
        // Coordinates go when the picture does, even if there was one for every vertex, while the
        // triangle stays in every case.
        EXPECT_EQ(m.uvs().size(), c.textured ? 3u : 0u) << c.what;
        EXPECT_EQ(m.triangleCount(), 1u) << c.what;
        // Colours are judged apart from the picture: two for three vertices are all dropped, yet
        // the texture stays.
        EXPECT_EQ(m.colors().size(), c.keptColours) << c.what;
    }
}

}  // namespace
