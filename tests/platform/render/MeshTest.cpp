#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Mesh.h"

using namespace engine;

namespace {

struct Shape {
    PrimitiveType type;
    Vec3 min, max;
    bool closedConvex;  // every face looks away from the centre
};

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

TEST(Primitives, EveryShapeHasItsSizeUnitNormalsAndOutwardFrontFaces) {
    ASSERT_EQ(std::size(kShapes), std::size(Mesh::kAllPrimitives));
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(Mesh::primitiveName(s.type));
        auto mesh = Mesh::primitive(s.type);
        ASSERT_GT(mesh->triangleCount(), 0u);
        EXPECT_EQ(mesh->name(), Mesh::primitiveName(s.type));
        EXPECT_TRUE(approx(mesh->boundsMin(), s.min, 2e-3f));
        EXPECT_TRUE(approx(mesh->boundsMax(), s.max, 2e-3f));
        for (const MeshVertex& v : mesh->vertices()) EXPECT_NEAR(v.normal.magnitude(), 1, 1e-4f);
        const auto& ix = mesh->indices();
        const auto& vs = mesh->vertices();
        int inward = 0, againstNormals = 0;
        for (size_t i = 0; i < ix.size(); i += 3) {
            ASSERT_LT(std::max({ix[i], ix[i + 1], ix[i + 2]}), vs.size());
            Vec3 a = vs[ix[i]].position, b = vs[ix[i + 1]].position, c = vs[ix[i + 2]].position;
            Vec3 face = cross(b - a, c - a);
            Vec3 n = vs[ix[i]].normal + vs[ix[i + 1]].normal + vs[ix[i + 2]].normal;
            if (dot(face, n) <= 0) ++againstNormals;
            if (s.closedConvex && dot(face, (a + b + c) / 3) <= 0) ++inward;
        }
        EXPECT_EQ(againstNormals, 0);
        EXPECT_EQ(inward, 0);
    }
}

TEST(Primitives, AreBuiltOnceAndShared) {
    EXPECT_EQ(Mesh::primitive(PrimitiveType::Torus), Mesh::primitive(PrimitiveType::Torus));
    EXPECT_NE(Mesh::primitive(PrimitiveType::Cube)->id(), Mesh::primitive(PrimitiveType::Quad)->id());
}

TEST(Primitives, TorusNormalsPointAwayFromTheTubeCentre) {
    for (const MeshVertex& v : Mesh::primitive(PrimitiveType::Torus)->vertices()) {
        Vec3 flat{v.position.x, 0, v.position.z};
        Vec3 tubeCentre = flat.normalized() * 0.35f;
        EXPECT_GT(dot(v.normal, v.position - tubeCentre), 0);
    }
}

TEST(Meshes, TrianglesPointingPastTheVerticesAreDropped) {
    std::vector<MeshVertex> v(3, MeshVertex{{0, 0, 0}, {0, 1, 0}});
    v[1].position = {1, 0, 0};
    v[2].position = {0, 0, 1};
    Mesh m("custom", v, {0, 1, 2, 0, 1, 7, 2, 1});
    EXPECT_EQ(m.indices(), (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_TRUE(approx(m.boundsMax(), {1, 0, 1}));
}

// A face is flat when its three normals are the same; one bent normal anywhere makes the mesh smooth.
TEST(Meshes, FacesAreFlatWhenEveryTriangleHasOneNormal) {
    std::vector<MeshVertex> v = {
        {{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 0}}, {{1, 0, 1}, {0, 1, 0}}};
    EXPECT_TRUE(Mesh("flat", v, {0, 1, 2, 2, 1, 3}).flatFaces());
    v[3].normal = {0, 0.99f, 0.1f};
    EXPECT_FALSE(Mesh("bent", v, {0, 1, 2, 2, 1, 3}).flatFaces());
    EXPECT_TRUE(Mesh("bent vertex unused", v, {0, 1, 2}).flatFaces());
    EXPECT_TRUE(Mesh::primitive(PrimitiveType::Cube)->flatFaces());
    EXPECT_FALSE(Mesh::primitive(PrimitiveType::Sphere)->flatFaces());
}

}  // namespace
