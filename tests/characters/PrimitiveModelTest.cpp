// Baking a model of primitive pieces into one mesh: each round piece cut as finely as its size on
// screen needs, and the triangles that lie inside another piece left out without a pixel's change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "characters/PrimitiveModel.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/XvfbDisplay.h"
#include "support/TestWorld.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vec3;

// The most a sphere's faces sink below its true surface, in pixels: for each face, the true
// radius less the face's distance from the centre.
float deepestSag(const Mesh& m, Vec3 centre, float radius, float pixelsPerUnit) {
    float sag = 0;
    const auto& v = m.vertices();
    const auto& ix = m.indices();
    for (size_t i = 0; i < ix.size(); i += 3) {
        const Vec3 a = v[ix[i]].position - centre, b = v[ix[i + 1]].position - centre,
                   c = v[ix[i + 2]].position - centre;
        const Vec3 n = cross(b - a, c - a).normalized();
        sag = std::max(sag, (radius - std::fabs(dot(n, a))) * pixelsPerUnit);
    }
    return sag;
}

TEST(PrimitiveModelBake, ARoundPieceIsCutAsFinelyAsItsSizeOnScreenNeedsAndNoFiner) {
    const size_t classic = Mesh::primitive(PrimitiveType::Sphere)->triangleCount();
    // A ball 0.4 across at several sizes on screen: its radius in pixels is 0.2 * pixels per unit.
    size_t previous = 0;
    for (float radiusPixels : {2.0f, 6.0f, 20.0f, 45.0f, 90.0f, 115.0f}) {
        SCOPED_TRACE(radiusPixels);
        const float ppu = radiusPixels / 0.2f;
        const auto m = PrimitiveModel().add(PrimitiveType::Sphere, {0, 0, 0}, {0.4f, 0.4f, 0.4f}).bake("ball", {}, ppu);
        EXPECT_LE(deepestSag(*m, {0, 0, 0}, 0.2f, ppu), 2.0f);
        EXPECT_LE(m->triangleCount(), classic);
        EXPECT_GE(m->triangleCount(), previous);  // larger on screen, never coarser
        previous = m->triangleCount();
        // Still the size it was made: the axes' ends are corners of the cut.
        EXPECT_TRUE(approx(m->boundsMin(), {-0.2f, -0.2f, -0.2f}, 1e-4f));
        EXPECT_TRUE(approx(m->boundsMax(), {0.2f, 0.2f, 0.2f}, 1e-4f));
    }
    const auto tiny = PrimitiveModel().add(PrimitiveType::Sphere, {}, {0.4f, 0.4f, 0.4f}).bake("tiny", {}, 10);
    EXPECT_LT(tiny->triangleCount() * 8, classic);
    // Without a size on screen every piece is the shared shape itself.
    const auto whole = PrimitiveModel().add(PrimitiveType::Sphere, {}, {0.4f, 0.4f, 0.4f}).bake("whole");
    EXPECT_EQ(whole->triangleCount(), classic);
}

// A chain of balls with a pupil sunk into the first and a band round the last, in two models.
std::vector<std::pair<std::string, PrimitiveModel>> chainModels() {
    using T = PrimitiveType;
    PrimitiveModel body, details;
    for (int i = 0; i < 5; ++i) body.add(T::Sphere, {-0.5f + 0.25f * i, 0, 0}, Vec3{1, 1, 1} * (0.4f - 0.04f * i));
    details.add(T::Sphere, {-0.5f, 0, -0.16f}, {0.15f, 0.15f, 0.1f});
    details.add(T::Cylinder, {0.5f, 0, 0}, {0.3f, 0.08f, 0.3f}, {0, 0, 60});
    return {{"body", body}, {"details", details}};
}

// Coarser cuts, each good for fewer pixels per unit, have no more triangles than the one before
// and still keep their balls within two pixels of the true surface at the size they are good
// for; all the cuts of models baked together are chosen by one box. A drawn frame takes the
// coarsest cut good for the size the model shows at; a headless frame always the finest.
TEST(PrimitiveModelBake, CoarserCutsForSmallerSizesOnScreenAndTheFrameTakesTheCoarsestGoodOne) {
    const auto models = chainModels();
    const auto meshes =
        PrimitiveModel::bakeTogether({{models[0].first, &models[0].second}, {models[1].first, &models[1].second}}, {},
                                     400, 3);
    ASSERT_NE(meshes[0]->cuts(), nullptr);
    ASSERT_EQ(meshes[1]->cuts(), meshes[0]->cuts());
    EXPECT_EQ(meshes[1]->cutMember(), 1u);
    const engine::MeshCuts& cuts = *meshes[0]->cuts();
    ASSERT_EQ(cuts.levels().size(), 3u);
    const size_t finestTriangles = meshes[0]->triangleCount() + meshes[1]->triangleCount();
    size_t previous = finestTriangles;
    float ppu = 400;
    for (size_t k = 0; k < cuts.levels().size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(cuts.levels()[k], ppu);
        ppu = cuts.levels()[k];
        EXPECT_EQ(cuts.cut(k, 0), cuts.cut(k, 0)) << "made once";
        EXPECT_EQ(cuts.cut(k, 1)->name(), "details");
        const size_t n = cuts.cut(k, 0)->triangleCount() + cuts.cut(k, 1)->triangleCount();
        EXPECT_LE(n, previous);
        previous = n;
        const auto ball = PrimitiveModel().add(PrimitiveType::Sphere, {}, {0.4f, 0.4f, 0.4f}).bake("ball", {}, ppu);
        EXPECT_LE(deepestSag(*ball, {}, 0.2f, ppu), 2.0f);
    }
    EXPECT_LT(previous * 2, finestTriangles);
    EXPECT_EQ(cuts.cut(3, 0), nullptr);
    for (const auto& m : meshes)
        for (int a = 0; a < 3; ++a) {
            EXPECT_FLOAT_EQ(m->cutBoundsMin()[a], std::min(meshes[0]->boundsMin()[a], meshes[1]->boundsMin()[a]));
            EXPECT_FLOAT_EQ(m->cutBoundsMax()[a], std::max(meshes[0]->boundsMax()[a], meshes[1]->boundsMax()[a]));
        }
    EXPECT_EQ(PrimitiveModel::bakeTogether({{"body", &models[0].second}}, {}, 400)[0]->cuts(), nullptr);
    EXPECT_EQ(PrimitiveModel::bakeTogether({{"body", &models[0].second}}, {}, 0, 3)[0]->cuts(), nullptr);

    // 540 x 960 at 60 degrees: one unit at depth d spans 831 / d pixels; the nearest of the
    // model lies `reach` nearer than its middle.
    const float reach = (meshes[0]->cutBoundsMax() - meshes[0]->cutBoundsMin()).magnitude() * 0.5f;
    testing_support::TestWorld tw;
    tw.world().setScreenSize(540, 960);
    engine::Camera* cam = nullptr;
    tw.loadScene([&](engine::World& w) { cam = &w.createObject("cam").addComponent<engine::Camera>(); });
    struct Case {
        const char* what;
        float distance;
        bool parallel, drawn;
        const Mesh* want;
    };
    const Mesh* finest = meshes[0].get();
    const Mesh* coarsest = cuts.cut(2, 0).get();
    for (const Case& c : {Case{"near", 2.2f, false, true, finest}, Case{"far", 40, false, true, coarsest},
                          Case{"far, headless", 40, false, false, finest},
                          Case{"between the finest and the next", 831 / (0.85f * cuts.levels()[0]) + reach, false,
                               true, cuts.cut(0, 0).get()},
                          Case{"looking straight, small", 5, true, true, coarsest}}) {
        cam->setOrthographic(c.parallel);
        cam->setOrthographicSize(30);
        cam->transform().setPosition({0, 0, -c.distance});
        engine::RenderFrame frame;
        frame.width = 540;
        frame.height = 960;
        frame.hasCamera = true;
        frame.view = cam->viewMatrix();
        frame.projection = cam->projectionMatrix();
        frame.viewProjection = frame.projection * frame.view;
        frame.cameraPosition = cam->transform().position();
        frame.cullOutsideView = c.drawn;
        frame.add(meshes[0], true, false, engine::Mat4::trs({}, {}, {1, 1, 1}), {1, 1, 1, 1});
        frame.finish();
        ASSERT_EQ(frame.batchCount(), 1u) << c.what;
        EXPECT_EQ(frame.batch(0).mesh.get(), c.want) << c.what;
    }
}

struct HiddenCase {
    const char* what;
    PrimitiveModel model;
    PrimitiveModel seen;  // the pieces that show: the model keeps exactly their triangles
};

std::vector<HiddenCase> hiddenCases() {
    using T = PrimitiveType;
    std::vector<HiddenCase> cases;
    cases.push_back({"a ball inside a ball",
                     PrimitiveModel().add(T::Sphere, {}, {1, 1, 1}).add(T::Sphere, {0.1f, 0, 0}, {0.3f, 0.3f, 0.3f}),
                     PrimitiveModel().add(T::Sphere, {}, {1, 1, 1})});
    cases.push_back({"a cube inside a turned, stretched capsule",
                     PrimitiveModel()
                         .add(T::Capsule, {0, 0, 0}, {0.4f, 1, 0.4f}, {0, 0, 90})
                         .add(T::Cube, {0.3f, 0, 0}, {0.1f, 0.1f, 0.1f}, {20, 30, 0}),
                     PrimitiveModel().add(T::Capsule, {0, 0, 0}, {0.4f, 1, 0.4f}, {0, 0, 90})});
    cases.push_back({"a ball inside a cylinder",
                     PrimitiveModel().add(T::Cylinder, {}, {1, 1, 1}).add(T::Sphere, {0, 0.6f, 0}, {0.5f, 0.5f, 0.5f}),
                     PrimitiveModel().add(T::Cylinder, {}, {1, 1, 1})});
    // Faces that touch or coincide hide nothing: each piece's own face is still the nearest.
    cases.push_back({"two cubes sharing a face",
                     PrimitiveModel().add(T::Cube, {0, 0, 0}, {1, 1, 1}).add(T::Cube, {1, 0, 0}, {1, 1, 1}),
                     PrimitiveModel().add(T::Cube, {0, 0, 0}, {1, 1, 1}).add(T::Cube, {1, 0, 0}, {1, 1, 1})});
    cases.push_back({"the same cube twice",
                     PrimitiveModel().add(T::Cube, {}, {1, 1, 1}).add(T::Cube, {}, {1, 1, 1}),
                     PrimitiveModel().add(T::Cube, {}, {1, 1, 1}).add(T::Cube, {}, {1, 1, 1})});
    cases.push_back({"a ball in a flat piece, which holds nothing",
                     PrimitiveModel().add(T::Cube, {}, {1, 1, 0}).add(T::Sphere, {}, {0.2f, 0.2f, 0.2f}),
                     PrimitiveModel().add(T::Cube, {}, {1, 1, 0}).add(T::Sphere, {}, {0.2f, 0.2f, 0.2f})});
    cases.push_back({"a ball in a torus's hole, which is open",
                     PrimitiveModel().add(T::Torus, {}, {2, 2, 2}).add(T::Sphere, {}, {0.2f, 0.2f, 0.2f}),
                     PrimitiveModel().add(T::Torus, {}, {2, 2, 2}).add(T::Sphere, {}, {0.2f, 0.2f, 0.2f})});
    return cases;
}

TEST(PrimitiveModelBake, TrianglesInsideAnotherPieceAreLeftOutAndTheRestStay) {
    for (const HiddenCase& c : hiddenCases()) {
        SCOPED_TRACE(c.what);
        const auto m = c.model.bake("model", {}, 400);
        const auto seen = c.seen.bake("seen", {}, 400);
        EXPECT_EQ(m->triangleCount(), seen->triangleCount());
        // Every vertex left is used.
        std::set<uint32_t> used(m->indices().begin(), m->indices().end());
        EXPECT_EQ(used.size(), m->vertices().size());
    }
    // Two balls half into each other: each keeps the half that shows.
    const auto pair = PrimitiveModel()
                          .add(PrimitiveType::Sphere, {-0.25f, 0, 0}, {1, 1, 1})
                          .add(PrimitiveType::Sphere, {0.25f, 0, 0}, {1, 1, 1})
                          .bake("pair", {}, 400);
    const auto one = PrimitiveModel().add(PrimitiveType::Sphere, {}, {1, 1, 1}).bake("one", {}, 400);
    // A quarter of each ball's surface lies inside the other: most of its triangles go.
    EXPECT_LT(pair->triangleCount(), one->triangleCount() * 18 / 10);
    EXPECT_GT(pair->triangleCount(), one->triangleCount() * 14 / 10);
    // No triangle left lies wholly inside either ball's faces.
    for (size_t i = 0; i < pair->indices().size(); i += 3)
        for (float centre : {-0.25f, 0.25f}) {
            int inside = 0;
            for (size_t k = 0; k < 3; ++k)
                if ((pair->vertices()[pair->indices()[i + k]].position - Vec3{centre, 0, 0}).magnitude() < 0.48f)
                    ++inside;
            EXPECT_LT(inside, 3);
        }
}

TEST(PrimitiveModelBake, ModelsBakedTogetherLeaveOutWhatTheOthersHide) {
    using T = PrimitiveType;
    // An eye with its pupil sunk into it and a lid that lies wholly inside it.
    const PrimitiveModel eye = PrimitiveModel().add(T::Sphere, {}, {1, 1, 1});
    const PrimitiveModel pupil = PrimitiveModel().add(T::Sphere, {0, 0, -0.4f}, {0.5f, 0.5f, 0.5f});
    const PrimitiveModel lid = PrimitiveModel().add(T::Cube, {0, 0.1f, 0}, {0.3f, 0.1f, 0.3f});
    const auto meshes = PrimitiveModel::bakeTogether({{"Eye", &eye}, {"Pupil", &pupil}, {"Lid", &lid}}, {}, 400);
    ASSERT_EQ(meshes.size(), 3u);
    EXPECT_EQ(meshes[0]->name(), "Eye");
    EXPECT_EQ(meshes[1]->name(), "Pupil");
    const auto eyeAlone = eye.bake("Eye", {}, 400), pupilAlone = pupil.bake("Pupil", {}, 400);
    EXPECT_LT(meshes[0]->triangleCount(), eyeAlone->triangleCount());      // behind the pupil's front
    EXPECT_LT(meshes[1]->triangleCount(), pupilAlone->triangleCount() * 3 / 4);  // its back half
    EXPECT_GT(meshes[1]->triangleCount(), 0u);
    EXPECT_EQ(meshes[2]->triangleCount(), 0u);
    EXPECT_TRUE(meshes[2]->vertices().empty());
}

// The box a model reports as solid lies inside the faces of the piece it came from, however that
// piece is cut, sized and turned, and comes from the model's largest solid piece.
TEST(PrimitiveModelBake, TheSolidBoxLiesInsideTheLargestSolidPiece) {
    using T = PrimitiveType;
    struct Case {
        const char* what;
        T shape;
        Vec3 size, turn;
        float fill;  // the box's share of the piece's bounds, at least
    };
    const Case cases[] = {
        {"cube", T::Cube, {0.6f, 0.66f, 0.36f}, {}, 0.99f},
        {"turned cube", T::Cube, {0.4f, 1, 0.3f}, {20, 35, 10}, 0.99f},
        {"ball", T::Sphere, {1, 1, 1}, {}, 0.1f},
        {"flat ball", T::Sphere, {0.7f, 0.2f, 0.7f}, {0, 0, 30}, 0.1f},
        {"cylinder", T::Cylinder, {0.56f, 0.33f, 0.36f}, {}, 0.4f},
        {"capsule", T::Capsule, {0.75f, 0.33f, 0.36f}, {0, 0, 90}, 0.2f},
    };
    for (float pixelsPerUnit : {20.0f, 400.0f})  // the fewest sides and many
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at " << pixelsPerUnit);
            const auto alone = PrimitiveModel().add(c.shape, {0.1f, 0.2f, 0}, c.size, c.turn).bake("piece", {}, pixelsPerUnit);
            // With a smaller cube beside it, the box is still this piece's.
            const auto m = PrimitiveModel()
                               .add(c.shape, {0.1f, 0.2f, 0}, c.size, c.turn)
                               .add(T::Cube, {2, 0, 0}, {0.05f, 0.05f, 0.05f})
                               .bake("model", {}, pixelsPerUnit);
            ASSERT_NE(m->solidBox(), nullptr);
            const engine::Mat4& box = *m->solidBox();
            for (int k = 0; k < 8; ++k) {
                const Vec3 corner = box.transformPoint({k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f});
                const auto& v = alone->vertices();
                const auto& ix = alone->indices();
                float out = -1e9f;  // how far the corner lies outside the piece's faces
                for (size_t i = 0; i < ix.size(); i += 3) {
                    const Vec3 a = v[ix[i]].position;
                    const Vec3 n = cross(v[ix[i + 1]].position - a, v[ix[i + 2]].position - a).normalized();
                    out = std::max(out, dot(n, corner - a));
                }
                EXPECT_LE(out, 1e-4f) << "corner " << k;
            }
            const Vec3 lo = alone->boundsMin(), hi = alone->boundsMax();
            const float bounds = (hi.x - lo.x) * (hi.y - lo.y) * (hi.z - lo.z);
            const float volume = std::fabs(box.m[0] * (box.m[5] * box.m[10] - box.m[6] * box.m[9]) -
                                           box.m[4] * (box.m[1] * box.m[10] - box.m[2] * box.m[9]) +
                                           box.m[8] * (box.m[1] * box.m[6] - box.m[2] * box.m[5]));
            if (c.turn.x == 0 && c.turn.y == 0 && c.turn.z == 0) EXPECT_GE(volume, bounds * c.fill);
        }
    // Shapes that hold no box, and flat pieces, report none.
    for (T open : {T::Plane, T::Quad, T::Torus, T::Ring, T::Cone})
        EXPECT_EQ(PrimitiveModel().add(open, {}, {1, 1, 1}).bake("open", {}, 100)->solidBox(), nullptr);
    EXPECT_EQ(PrimitiveModel().add(T::Cube, {}, {1, 0, 1}).bake("flat", {}, 100)->solidBox(), nullptr);
}

// Drawn by OpenGL: a body with parts all round it, inside it and behind it, from several sides
// and looking straight down without perspective: leaving out what its box hides changes no pixel.
TEST(PrimitiveModelPicture, PartsHiddenBehindTheBodyAreLeftOutWithoutAPixelsChange) {
    REQUIRE_XVFB();
    std::string why;
    engine::Window::Options o;
    o.vsync = false;
    o.width = 270;
    o.height = 480;
    o.resizable = false;
    auto window = engine::Window::open(o, why);
    ASSERT_TRUE(window) << why;
    testing_support::TestWorld tw;
    auto gl = std::make_unique<engine::GlBackend>(*window);
    ASSERT_TRUE(gl->ok()) << gl->error();
    engine::Renderer::of(tw.world()).setBackend(std::move(gl));
    tw.world().setScreenSize(window->drawableWidth(), window->drawableHeight());

    using T = PrimitiveType;
    const auto body = PrimitiveModel().add(T::Cube, {0, 0.03f, 0}, {0.6f, 0.66f, 0.36f}).bake("body", {}, 300);
    ASSERT_NE(body->solidBox(), nullptr);
    // The same faces, with no box known.
    const auto plain = std::make_shared<const Mesh>("plain", body->vertices(), body->indices());
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::MeshRenderer* bodyRenderer = nullptr;
    tw.loadScene([&](engine::World& w) {
        engine::GameObject& c = w.createObject("Main Camera");
        c.setTag("MainCamera");
        camera = &c.addComponent<engine::Camera>();
        camera->setClearColor({0.1f, 0.1f, 0.15f});
        cameraObject = &c;
        w.createObject("Light").addComponent<engine::Light>();
        engine::GameObject& b = w.createObject("Body");
        bodyRenderer = &b.addComponent<engine::MeshRenderer>();
        bodyRenderer->setMesh(body);
        bodyRenderer->setMaterial(engine::Material::create({0.9f, 0.88f, 0.85f}));
        // Parts round the body as a player spreads them, some through its faces, and one inside.
        for (int i = 0; i < 24; ++i) {
            const float a = static_cast<float>(i) * 0.5f;
            const float r = 0.18f + 0.02f * static_cast<float>(i % 7);
            const auto part = PrimitiveModel()
                                  .add(i % 2 ? T::Sphere : T::Cylinder, {}, {0.12f, 0.1f, 0.12f}, {30.0f * i, 0, 0})
                                  .add(T::Cube, {0, 0.08f, 0}, {0.05f, 0.12f, 0.05f})
                                  .bake("part", {}, 300);
            engine::GameObject& g = w.createObject("Part", &b);
            g.transform().setLocalPosition({r * std::sin(a), -0.25f + 0.022f * static_cast<float>(i), r * std::cos(a)});
            auto& pr = g.addComponent<engine::MeshRenderer>();
            pr.setMesh(part);
            pr.setMaterial(engine::Material::create({0.2f + 0.03f * static_cast<float>(i), 0.5f, 0.3f}));
        }
    });
    auto shot = [&](bool known, int& instances) {
        bodyRenderer->setMesh(known ? body : plain);
        tw.step();
        instances = engine::Renderer::of(tw.world()).stats().instances;
        engine::PixelImage img;
        EXPECT_TRUE(engine::Renderer::of(tw.world()).captureFrame(img));
        return img;
    };
    int left = 0;
    struct View {
        Vec3 euler;
        bool parallel;
    };
    for (View v : {View{{20, 0, 0}, false}, View{{35, 140, 0}, false}, View{{10, -70, 0}, false},
                   View{{90, 0, 0}, true}, View{{0, 180, 0}, true}}) {
        SCOPED_TRACE(testing::Message() << v.euler.x << ", " << v.euler.y << (v.parallel ? " orthographic" : ""));
        camera->setOrthographic(v.parallel);
        camera->setOrthographicSize(0.7f);
        cameraObject->transform().setEulerAngles(v.euler);
        cameraObject->transform().setPosition(cameraObject->transform().rotation() * Vec3{0, 0, -2.2f});
        int all = 0, kept = 0;
        const engine::PixelImage a = shot(false, all), b = shot(true, kept);
        left += all - kept;
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        size_t differing = 0, drawn = 0;
        for (size_t i = 0; i < a.rgba.size(); i += 4) {
            if (!std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i])) ++differing;
            if (a.rgba[i] > 60) ++drawn;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(drawn, 5000u);  // the body is in view
    }
    EXPECT_GT(left, 20) << "parts behind the body are left out";
}

// Drawn by OpenGL: models baked together, each in its own colour, against each of their pieces
// baked and drawn alone, from several sides.
TEST(PrimitiveModelPicture, LeavingOutTheHiddenTrianglesChangesNoPixel) {
    REQUIRE_XVFB();
    std::string why;
    engine::Window::Options o;
    o.vsync = false;
    o.width = 320;
    o.height = 320;
    o.resizable = false;
    auto window = engine::Window::open(o, why);
    ASSERT_TRUE(window) << why;
    testing_support::TestWorld tw;
    auto gl = std::make_unique<engine::GlBackend>(*window);
    ASSERT_TRUE(gl->ok()) << gl->error();
    engine::Renderer::of(tw.world()).setBackend(std::move(gl));
    tw.world().setScreenSize(window->drawableWidth(), window->drawableHeight());

    using T = PrimitiveType;
    struct Piece {
        int model;  // 0 the body, 1 its details
        T shape;
        Vec3 at, size, turn;
    };
    // Balls in a chain, a pupil sunk into an eye, a horn through a band, a cube in a capsule.
    std::vector<Piece> pieces;
    for (int i = 0; i < 6; ++i)
        pieces.push_back({0, T::Sphere, {-0.6f + 0.2f * i, 0.3f, 0}, Vec3{1, 1, 1} * (0.34f - 0.03f * i), {}});
    pieces.push_back({0, T::Sphere, {0, -0.3f, 0}, {0.5f, 0.5f, 0.5f}, {}});
    pieces.push_back({1, T::Sphere, {0, -0.3f, -0.2f}, {0.2f, 0.2f, 0.15f}, {}});
    pieces.push_back({0, T::Cylinder, {0.6f, -0.3f, 0}, {0.3f, 0.25f, 0.3f}, {0, 0, 30}});
    pieces.push_back({1, T::Capsule, {0.6f, -0.3f, 0}, {0.12f, 0.5f, 0.12f}, {0, 0, 30}});
    pieces.push_back({1, T::Cube, {0.6f, -0.3f, 0}, {0.05f, 0.3f, 0.05f}, {0, 0, 30}});

    engine::GameObject* cameraObject = nullptr;
    std::vector<engine::GameObject*> together, alone;
    tw.loadScene([&](engine::World& w) {
        engine::GameObject& c = w.createObject("Main Camera");
        c.setTag("MainCamera");
        c.addComponent<engine::Camera>().setClearColor({0.1f, 0.1f, 0.15f});
        cameraObject = &c;
        w.createObject("Light").addComponent<engine::Light>();
        const std::shared_ptr<engine::Material> colours[] = {engine::Material::create({0.9f, 0.8f, 0.7f}),
                                                              engine::Material::create({0.8f, 0.3f, 0.2f})};
        PrimitiveModel models[2];
        auto show = [&](std::shared_ptr<const Mesh> mesh, int colour) {
            engine::GameObject& g = w.createObject("Drawn");
            auto& r = g.addComponent<engine::MeshRenderer>();
            r.setMesh(std::move(mesh));
            r.setMaterial(colours[colour]);
            return &g;
        };
        for (const Piece& p : pieces) {
            models[p.model].add(p.shape, p.at, p.size, p.turn);
            alone.push_back(show(PrimitiveModel().add(p.shape, p.at, p.size, p.turn).bake("piece", {}, 300), p.model));
        }
        const auto meshes = PrimitiveModel::bakeTogether({{"body", &models[0]}, {"details", &models[1]}}, {}, 300);
        for (int m = 0; m < 2; ++m) together.push_back(show(meshes[m], m));
    });
    size_t togetherTriangles = 0, piecesTriangles = 0;
    for (engine::GameObject* g : together)
        togetherTriangles += g->getComponent<engine::MeshRenderer>()->mesh()->triangleCount();
    for (engine::GameObject* g : alone) piecesTriangles += g->getComponent<engine::MeshRenderer>()->mesh()->triangleCount();
    ASSERT_LT(togetherTriangles, piecesTriangles * 19 / 20);  // there is something left out

    auto shot = [&](bool asOne) {
        for (engine::GameObject* g : together) g->setActive(asOne);
        for (engine::GameObject* g : alone) g->setActive(!asOne);
        tw.step();
        engine::PixelImage img;
        EXPECT_TRUE(engine::Renderer::of(tw.world()).captureFrame(img));
        return img;
    };
    for (Vec3 euler : {Vec3{0, 0, 0}, Vec3{30, 60, 0}, Vec3{-40, 170, 0}, Vec3{80, -100, 0}}) {
        SCOPED_TRACE(testing::Message() << euler.x << ", " << euler.y);
        cameraObject->transform().setEulerAngles(euler);
        cameraObject->transform().setPosition(cameraObject->transform().rotation() * Vec3{0, 0, -3.2f});
        const engine::PixelImage a = shot(false), b = shot(true);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        size_t differing = 0, drawn = 0;
        for (size_t i = 0; i < a.rgba.size(); i += 4) {
            if (!std::equal(&a.rgba[i], &a.rgba[i] + 3, &b.rgba[i])) ++differing;
            if (a.rgba[i] > 60) ++drawn;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(drawn, 3000u);  // the model is in view
    }
}

// Drawn by OpenGL from near to far and looking straight down: a model with coarser cuts shows the
// same pixels as its finest cut near by, and farther off differs only within two pixels of the
// finest cut's outlines while fewer triangles are drawn.
TEST(PrimitiveModelPicture, ACoarserCutFartherOffChangesOnlyPixelsAtTheOutlines) {
    REQUIRE_XVFB();
    std::string why;
    engine::Window::Options o;
    o.vsync = false;
    o.width = 320;
    o.height = 320;
    o.resizable = false;
    auto window = engine::Window::open(o, why);
    ASSERT_TRUE(window) << why;
    testing_support::TestWorld tw;
    auto gl = std::make_unique<engine::GlBackend>(*window);
    ASSERT_TRUE(gl->ok()) << gl->error();
    engine::Renderer::of(tw.world()).setBackend(std::move(gl));
    tw.world().setScreenSize(window->drawableWidth(), window->drawableHeight());

    const auto models = chainModels();
    // Fine enough for the nearest view: at 1.6 off, one unit spans up to about 300 pixels.
    const auto cut =
        PrimitiveModel::bakeTogether({{models[0].first, &models[0].second}, {models[1].first, &models[1].second}}, {},
                                     300, 3);
    ASSERT_NE(cut[0]->cuts(), nullptr);
    std::vector<std::shared_ptr<const Mesh>> finest;
    for (const auto& m : cut) finest.push_back(std::make_shared<const Mesh>(m->name(), m->vertices(), m->indices()));
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<engine::MeshRenderer*> renderers;
    tw.loadScene([&](engine::World& w) {
        engine::GameObject& c = w.createObject("Main Camera");
        c.setTag("MainCamera");
        camera = &c.addComponent<engine::Camera>();
        camera->setClearColor({0.1f, 0.1f, 0.15f});
        cameraObject = &c;
        // Unlit, one colour each: only outlines can move.
        const engine::Color colours[] = {{0.9f, 0.8f, 0.7f}, {0.8f, 0.3f, 0.2f}};
        for (int m = 0; m < 2; ++m) {
            auto& r = w.createObject("Drawn").addComponent<engine::MeshRenderer>();
            auto material = engine::Material::create(colours[m]);
            material->setLit(false);
            r.setMaterial(material);
            renderers.push_back(&r);
        }
    });
    auto shot = [&](const std::vector<std::shared_ptr<const Mesh>>& meshes, size_t& triangles) {
        for (size_t m = 0; m < 2; ++m) renderers[m]->setMesh(meshes[m]);
        tw.step();
        const engine::RenderFrame& f = engine::Renderer::of(tw.world()).lastFrame();
        triangles = 0;
        for (size_t b = 0; b < f.batchCount(); ++b) triangles += f.batch(b).mesh->triangleCount();
        engine::PixelImage img;
        EXPECT_TRUE(engine::Renderer::of(tw.world()).captureFrame(img));
        return img;
    };
    struct View {
        float distance;
        Vec3 euler;
        bool parallel;
        bool same;  // the finest cut is drawn
    };
    for (View v : {View{1.6f, {0, 0, 0}, false, true}, View{1.7f, {40, 30, 0}, false, true},
                   View{4, {0, 0, 0}, false, false}, View{7, {-30, 120, 0}, false, false},
                   View{5, {90, 0, 0}, true, false}}) {
        SCOPED_TRACE(testing::Message() << v.distance << " off, " << v.euler.x << ", " << v.euler.y
                                        << (v.parallel ? " orthographic" : ""));
        camera->setOrthographic(v.parallel);
        camera->setOrthographicSize(1.2f);
        cameraObject->transform().setEulerAngles(v.euler);
        cameraObject->transform().setPosition(cameraObject->transform().rotation() * Vec3{0, 0, -v.distance});
        size_t fineTriangles = 0, drawnTriangles = 0;
        const engine::PixelImage a = shot(finest, fineTriangles), b = shot(cut, drawnTriangles);
        ASSERT_EQ(a.rgba.size(), b.rgba.size());
        const int w = a.width, h = a.height;
        auto pixel = [&](const engine::PixelImage& img, int x, int y) { return &img.rgba[(static_cast<size_t>(y) * w + x) * 4]; };
        auto same = [](const uint8_t* p, const uint8_t* q) { return std::equal(p, p + 3, q); };
        size_t differing = 0, away = 0, drawn = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (pixel(a, x, y)[0] > 60) ++drawn;
                if (same(pixel(a, x, y), pixel(b, x, y))) continue;
                ++differing;
                // An outline of the finest cut within two pixels (and one for rounding).
                bool nearOutline = false;
                for (int dy = -3; dy <= 3 && !nearOutline; ++dy)
                    for (int dx = -3; dx <= 3 && !nearOutline; ++dx) {
                        const int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
                        nearOutline = !same(pixel(a, nx, ny), pixel(a, x, y));
                    }
                if (!nearOutline) ++away;
            }
        EXPECT_GT(drawn, 300u);  // the model is in view
        EXPECT_EQ(away, 0u) << differing << " differ";
        if (v.same) {
            EXPECT_EQ(differing, 0u);
            EXPECT_EQ(drawnTriangles, fineTriangles);
        } else {
            EXPECT_LT(drawnTriangles * 4, fineTriangles * 3);
        }
    }
}

}  // namespace
