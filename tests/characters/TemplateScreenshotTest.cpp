// The character and part templates drawn by OpenGL in a window on a private Xvfb display: the
// 18 shop characters and the ten slot bodies side by side, and all 86 parts, each visible where
// it stands. Set CUBILOOM_TEMPLATE_SHOTS to a folder to keep the two PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "characters/CharacterFields.h"
#include "characters/PartCatalogue.h"
#include "characters/SlotRebuild.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/XvfbDisplay.h"
#include "scene/CharacterTemplates.h"
#include "scene/PartTemplates.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using engine::Vec3;

// Both the camera's clear colour and the reference that `drawnAround` compares with. The two have
// to be the same or empty background would count as drawn.
constexpr Color kClear{0.16f, 0.2f, 0.28f};

// Opens a real window and gives a test world an OpenGL backend that draws into it. Tests fill the
// world through `loadScene`, take a picture with `shoot` and count pixels around the places where
// objects should appear.
struct TemplateShots : ::testing::Test {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<testing_support::TestWorld> tw;

    void SetUp() override {
        REQUIRE_XVFB();
        std::string why;
        engine::Window::Options o;
        o.vsync = false;
        // The pixel counts in the tests go with this size. A smaller window makes each figure
        // cover fewer pixels.
        o.width = 1400;
        o.height = 900;
        o.resizable = false;
        window = engine::Window::open(o, why);
        ASSERT_TRUE(window) << why;
        tw = std::make_unique<testing_support::TestWorld>();
        auto gl = std::make_unique<engine::GlBackend>(*window);
        ASSERT_TRUE(gl->ok()) << gl->error();
        engine::Renderer::of(tw->world()).setBackend(std::move(gl));
        // Screen points are used as pixel positions in the saved image, so the world has to work
        // with the drawable size of the window.
        tw->world().setScreenSize(window->drawableWidth(), window->drawableHeight());
    }
    void TearDown() override {
        // The world goes first, since its renderer owns a backend that was made from the window.
        tw.reset();
        window.reset();
    }

    std::string shotPath(const std::string& name) const {
        // A variable that is set but empty counts as not set. The picture then goes to the data
        // folder of the test world, so this needs `tw` to exist.
        const char* keep = std::getenv("CUBILOOM_TEMPLATE_SHOTS");
        return (keep && *keep ? std::string(keep) : tw->dataDir()) + "/" + name;
    }

    // The light shines along `lightEuler`'s forward axis.
    engine::Camera& camera(engine::World& w, Vec3 at, Vec3 euler, Vec3 lightEuler) {
        engine::GameObject& c = w.createObject("Main Camera");
        c.setTag("MainCamera");
        c.transform().setPosition(at);
        c.transform().setEulerAngles(euler);
        auto& cam = c.addComponent<engine::Camera>();
        cam.setClearColor(kClear);
        engine::GameObject& light = w.createObject("Light");
        light.transform().setEulerAngles(lightEuler);
        light.addComponent<engine::Light>();
        return cam;
    }

    // Draws one frame, saves it and reads it back.
    std::optional<engine::PixelImage> shoot(const std::string& name) {
        // The frame has to be stepped before the screenshot is saved. Reading the file back means
        // the PNG writer and reader are part of what is tested.
        tw->step();
        std::string why;
        const std::string path = shotPath(name);
        // `EXPECT` and not `ASSERT`, because the function returns a value. On failure the result
        // may be empty, so callers check it before use.
        EXPECT_TRUE(engine::Renderer::of(tw->world()).saveScreenshot(path, &why)) << why;
        auto png = engine::PngFile::read(path, &why);
        EXPECT_TRUE(png) << why;
        return png;
    }

    // Pixels that differ from the background in a square around a screen point.
    static int drawnAround(const engine::PixelImage& img, Vec3 screen, int half) {
        // The square is cut off at the image edges. A half size of 12 covers at most 24 * 24 = 576
        // pixels, one of 24 at most 48 * 48 = 2304. A point far outside gives an empty range and a
        // count of 0.
        int n = 0;
        const int cx = static_cast<int>(screen.x), cy = static_cast<int>(screen.y);
        for (int y = std::max(0, cy - half); y < std::min(img.height, cy + half); ++y)
            for (int x = std::max(0, cx - half); x < std::min(img.width, cx + half); ++x) {
                // Four bytes per pixel, row after row; the fourth, alpha, is not compared.
                const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
                const float d = std::fabs(p[0] / 255.0f - kClear.r) + std::fabs(p[1] / 255.0f - kClear.g) +
                                std::fabs(p[2] / 255.0f - kClear.b);
                // The three channel differences are added up, so the limit is about 20 steps of
                // 255 in total. Rounding the clear colour to bytes stays well below that.
                if (d > 0.08f) ++n;
            }
        return n;
    }
};

TEST_F(TemplateShots, TheShopCharactersAndTheSlotBodiesSideBySide) {
    // Filled inside the scene callback and used after the shot. The objects belong to the world,
    // which lives until `TearDown`.
    std::vector<engine::GameObject*> figures;
    engine::Camera* cam = nullptr;
    tw->loadScene([&](engine::World& w) {
        scene::registerCharacterTemplates(w.assets());
        cam = &camera(w, {0, 4.6f, 4.4f}, {38, 180, 0}, {45, 200, 0});
        engine::GameObject& floor = w.createObject("Floor");
        floor.transform().setPosition({0, -0.05f, -1.3f});
        floor.transform().setLocalScale({12, 0.1f, 5.4f});
        floor.addComponent<engine::MeshRenderer>(engine::PrimitiveType::Cube,
                                                 engine::Material::create({0.42f, 0.45f, 0.5f}));
        // Back row: shop characters 1 to 9; middle row: 10 to 18; front row: the ten slot bodies.
        const auto& kinds = CharacterFields::Kinds();
        for (size_t i = 0; i < kinds.size(); ++i) {
            // Indexes 0 to 8 go to row 0, 9 to 17 to row 1 and the rest to row 2, so this relies
            // on the shop characters coming before the slot bodies in the list.
            const int row = i < 9 ? 0 : (i < 18 ? 1 : 2);
            const int column = static_cast<int>(i < 9 ? i : (i < 18 ? i - 9 : i - 18));
            // The camera is turned by 180 degrees, so larger x is further left in the picture.
            // With nine in a row x runs from 4 down to -4, with ten from 4.5 down to -4.5.
            const int perRow = row == 2 ? 10 : 9;
            // Seen from the front, so the first of a row stands on the viewer's left.
            const float x = ((perRow - 1) / 2.0f - static_cast<float>(column)) * 1.0f;
            engine::GameObject& c = w.instantiate(*w.assets().find(kinds[i].field));
            // The rows stand at z -2.6, -1.3 and 0, the last one closest to the camera at 4.4.
            c.transform().setPosition({x, scene::kCharacterFootDepth, -2.6f + 1.3f * row});
            // Keeps physics from moving the figure during the step, so it is drawn where it was
            // placed.
            c.getComponent<engine::Rigidbody>()->setIsKinematic(true);
            figures.push_back(&c);
        }
    });
    auto png = shoot("characters.png");
    ASSERT_TRUE(png);
    for (engine::GameObject* f : figures) {
        SCOPED_TRACE(f->name());
        EXPECT_GT(drawnAround(*png, cam->worldToScreenPoint(f->transform().position()), 12), 300);
    }
}

TEST_F(TemplateShots, AllEightySixParts) {
    std::vector<engine::GameObject*> parts;
    engine::Camera* cam = nullptr;
    tw->loadScene([&](engine::World& w) {
        scene::registerPartTemplates(w.assets());
        cam = &camera(w, {0, 0, -7.2f}, {0, 0, 0}, {35, -25, 0});
        constexpr Color kTints[] = {{1, 0.35f, 0.35f}, {0.4f, 0.85f, 0.4f},  {0.45f, 0.6f, 1},
                                    {1, 0.75f, 0.3f},  {0.95f, 0.55f, 0.9f}, {1, 1, 1}};
        const auto& kinds = PartCatalogue::Kinds();
        for (size_t i = 0; i < kinds.size(); ++i) {
            // Eleven columns: 86 parts fill seven rows, and the eighth holds the last nine. Part
            // 85 lands in column 8, row 7.
            const int column = static_cast<int>(i % 11), row = static_cast<int>(i / 11);
            engine::GameObject& p = w.instantiate(*w.assets().find(kinds[i].field));
            // Each at its start rotation, sized to its cell.
            Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
            // Measures the box around all vertices in world space, so the start rotation and the
            // offsets of child meshes are included.
            for (const auto* r : p.getComponentsInChildren<engine::MeshRenderer>(true))
                for (const engine::MeshVertex& v : r->mesh()->vertices()) {
                    const Vec3 wp = r->transform().transformPoint(v.position);
                    for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], wp[a]), hi[a] = std::max(hi[a], wp[a]);
                }
            // Only width and height count, since the camera looks along z. The lower limit of 0.01
            // keeps the division below from blowing up on an extremely small part.
            const float extent = std::max({hi.x - lo.x, hi.y - lo.y, 0.01f});
            // The larger side becomes 0.62 in a cell of 0.8. An extent of 1.24, for example, gives
            // a factor of 0.5.
            const float fit = 0.62f / extent;
            p.transform().setLocalScale(p.transform().localScale() * fit);
            // Scaling works from the part's own origin, so the middle of the box moves by the same
            // factor. This holds for a part that was measured standing at the world origin.
            const Vec3 middle = (lo + hi) * 0.5f * fit;
            // Subtracting the middle centres the visible shape in its cell, not its pivot. Cells
            // run from -4 to 4 across and from 2.8 down to -2.8.
            p.transform().setPosition(Vec3{(column - 5) * 0.8f, (3.5f - row) * 0.8f, 0} - Vec3{middle.x, middle.y, 0});
            // With six tints and eleven columns, neighbours differ both ways: the next column is
            // one tint on, the next row five (11 % 6).
            SlotRebuild::Colour(p, kTints[i % 6]);
            parts.push_back(&p);
        }
    });
    auto png = shoot("parts.png");
    ASSERT_TRUE(png);
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]->name());
        const int column = static_cast<int>(i % 11), row = static_cast<int>(i / 11);
        // The same formula as in the placement above; the two have to change together. The check
        // looks at the cell centre because the part's own position is shifted by its middle.
        const Vec3 cell{(column - 5) * 0.8f, (3.5f - row) * 0.8f, 0};
        EXPECT_GT(drawnAround(*png, cam->worldToScreenPoint(cell), 24), 60);
    }
}

}  // namespace
