// Where a part from the catalogue appears on each slot's body: seen from the front view it stands
// on the front of the body, none of it hidden behind the body, and a tap on its middle selects it.
// The camera's rays are traced against the drawn meshes of the part and of the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "EditorVisit.h"
#include "characters/PartCatalogue.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {

using editor_test::EditorVisit;
using engine::Vec3;

struct Triangle {
    Vec3 a, b, c;
};

// The drawn triangles of `g` in world space, and of its descendants when `withChildren`.
void collect(const engine::GameObject& g, bool withChildren, std::vector<Triangle>& out) {
    if (!g.activeInHierarchy()) return;
    if (const auto* r = g.getComponent<engine::MeshRenderer>(); r && r->enabled() && r->mesh()) {
        const engine::Mat4 m = g.transform().localToWorld();
        const auto& v = r->mesh()->vertices();
        const auto& idx = r->mesh()->indices();
        for (size_t i = 0; i + 2 < idx.size(); i += 3)
            out.push_back({m.transformPoint(v[idx[i]].position), m.transformPoint(v[idx[i + 1]].position),
                           m.transformPoint(v[idx[i + 2]].position)});
    }
    if (withChildren)
        for (int i = 0; i < g.childCount(); ++i) collect(g.child(i), true, out);
}

// Nearest distance along the ray to any of the triangles (either side), if one is hit.
std::optional<float> nearest(const engine::Ray& ray, const std::vector<Triangle>& tris) {
    float best = std::numeric_limits<float>::max();
    for (const Triangle& t : tris) {
        const Vec3 e1 = t.b - t.a, e2 = t.c - t.a;
        const Vec3 p = cross(ray.direction, e2);
        const float det = dot(e1, p);
        if (std::abs(det) < 1e-12f) continue;
        const Vec3 s = ray.origin - t.a;
        const float u = dot(s, p) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 q = cross(s, e1);
        const float w = dot(ray.direction, q) / det;
        if (w < 0 || u + w > 1) continue;
        const float d = dot(e2, q) / det;
        if (d > 0 && d < best) best = d;
    }
    if (best == std::numeric_limits<float>::max()) return std::nullopt;
    return best;
}

// How far in front of the body's surface a new part's middle may stand, in world units.
constexpr float kNearBody = 0.25f;

class AddedPartPlacement : public EditorVisit, public ::testing::WithParamInterface<int> {};

TEST_P(AddedPartPlacement, EveryCataloguePartStandsInFrontOfTheBodyAndATapSelectsIt) {
    tw.settings().setInt("EditorTutorial", 7);
    enterAndSettle(GetParam());
    tap("cameraFrontViewButton");
    tw.step();
    const engine::Camera& camera = *engine::Camera::main(tw.world());
    std::vector<Triangle> bodyTris;
    collect(body(), false, bodyTris);
    ASSERT_FALSE(bodyTris.empty());

    for (const PartCatalogue::Kind& kind : PartCatalogue::Kinds()) {
        // This one has a fixed point inside the body, its cubes rising around it.
        if (kind.name == "Effects01") continue;
        SCOPED_TRACE(std::string(kind.name));
        engine::GameObject* part = builder()->AddPart(kind);
        ASSERT_NE(part, nullptr);
        std::vector<Triangle> partTris;
        collect(*part, true, partTris);
        ASSERT_FALSE(partTris.empty());

        // The part's outline on the screen, sampled on a grid: wherever a ray meets the part, the
        // body is not in front of the part's middle (the start point), so no part of the outline
        // is hidden; only what lies behind the middle, such as a hat's back brim, may be.
        const Vec3 middle = part->transform().position();
        auto depth = [&camera](Vec3 p) { return dot(p - camera.transform().position(), camera.transform().forward()); };
        const float middleDepth = depth(middle);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Triangle& t : partTris)
            for (const Vec3& v : {t.a, t.b, t.c}) {
                const Vec3 s = camera.worldToScreenPoint(v);
                x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
            }
        constexpr int kGrid = 8;
        int seen = 0, hidden = 0;
        for (int i = 0; i <= kGrid; ++i)
            for (int j = 0; j <= kGrid; ++j) {
                const engine::Ray ray = camera.screenPointToRay(
                    {x0 + (x1 - x0) * static_cast<float>(i) / kGrid, y0 + (y1 - y0) * static_cast<float>(j) / kGrid});
                const auto onPart = nearest(ray, partTris);
                if (!onPart) continue;
                ++seen;
                const auto onBody = nearest(ray, bodyTris);
                const float bodyDepth = onBody ? depth(ray.at(*onBody)) : 0;
                if (onBody && *onBody < *onPart && bodyDepth < middleDepth) ++hidden;
            }
        EXPECT_GT(seen, 0);
        EXPECT_EQ(hidden, 0) << "of " << seen << " rays that meet the part, " << hidden << " meet the body first";

        // The middle lies in front of the body's surface and close to it (the part stands on the
        // body, not in the air above it), and a tap there selects the part.
        const Vec3 screen = camera.worldToScreenPoint(middle);
        const engine::Ray ray = camera.screenPointToRay({screen.x, screen.y});
        const auto onBody = nearest(ray, bodyTris);
        ASSERT_TRUE(onBody) << "no body behind the part's middle";
        const float gap = *onBody - (middle - ray.origin).magnitude();
        EXPECT_GT(gap, 0) << "the middle is inside the body";
        EXPECT_LT(gap, kNearBody) << "the part hangs in front of the body";
        builder()->selectedGameObject = {};
        tapAt(middle);
        EXPECT_EQ(builder()->selectedGameObject.get(), part);

        tw.world().destroy(*part);
        tw.step();
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, AddedPartPlacement, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& info) { return "Slot" + std::to_string(info.param); });

}  // namespace
