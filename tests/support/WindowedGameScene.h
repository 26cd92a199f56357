#pragma once
// The game scene in a window of a given size on the private Xvfb display, for screenshot tests:
// it runs headless (much faster) and is drawn by OpenGL for the frames that are shot. The test
// parameter is the window's size in pixels. Set CUBILOOM_SCREEN_SHOTS to a folder to keep the
// PNG files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/GlBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/XvfbDisplay.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "scene/Scenes.h"
#include "support/ShownGraphics.h"
#include "support/TestWorld.h"

namespace testing_support {

class WindowedGameScene : public ::testing::TestWithParam<std::pair<int, int>> {
public:
    static std::string sizeName(const ::testing::TestParamInfo<std::pair<int, int>>& info) {
        return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
    }

protected:
    // The window outlives the world: the renderer's GPU objects die with the world.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<TestWorld> tw;

    void SetUp() override {
        REQUIRE_XVFB();
        std::string why;
        engine::Window::Options o;
        o.vsync = false;
        o.width = GetParam().first;
        o.height = GetParam().second;
        o.resizable = false;
        window = engine::Window::open(o, why);
        ASSERT_TRUE(window) << why;
        tw = std::make_unique<TestWorld>();
        tw->world().setScreenSize(window->drawableWidth(), window->drawableHeight());
        ASSERT_EQ(tw->world().screenWidth(), o.width);
        ASSERT_EQ(tw->world().screenHeight(), o.height);
        scene::registerScenes(tw->world());
        tw->world().loadSceneNow(scene::kGameScene);
        tw->step();  // the first start writes the first-run settings
    }
    void TearDown() override {
        tw.reset();
        window.reset();
    }

    // Loads the scene again for a player who has chosen `name` (none: a new player) and seen the
    // intro.
    void reload(const std::string& name) {
        tw->settings().setInt("BeginVideo", 1);
        tw->settings().setInt("PlayerNameCheck", name.empty() ? 0 : 1);
        if (!name.empty()) tw->settings().setString("PlayerName", name);
        tw->world().loadSceneNow(scene::kGameScene);
        tw->step();
    }

    // One frame drawn by OpenGL, saved and read back.
    std::optional<engine::PixelImage> shoot(const std::string& name) {
        engine::Renderer& renderer = engine::Renderer::of(tw->world());
        auto gl = std::make_unique<engine::GlBackend>(*window);
        EXPECT_TRUE(gl->ok()) << gl->error();
        renderer.setBackend(std::move(gl));
        tw->step();
        const char* keep = std::getenv("CUBILOOM_SCREEN_SHOTS");
        const std::string path = (keep && *keep ? std::string(keep) : tw->dataDir()) + "/" + name + "-" +
                                 std::to_string(GetParam().first) + ".png";
        std::string why;
        EXPECT_TRUE(renderer.saveScreenshot(path, &why)) << why;
        renderer.setBackend(nullptr);
        auto img = engine::PngFile::read(path, &why);
        EXPECT_TRUE(img) << why;
        return img;
    }

    engine::GameObject& object(const std::string& name) {
        engine::GameObject* g = tw->find(name);
        if (!g) throw std::runtime_error("no shown object '" + name + "'");
        return *g;
    }
    engine::ScreenRect rectOf(const std::string& name) {
        return engine::RectTransform::placementOf(object(name)).screenBounds();
    }
    // Clicks a shown control as a tap on it would.
    void tap(const std::string& name) {
        std::string why;
        ASSERT_TRUE(engine::UiSystem::of(tw->world()).click(object(name), &why)) << name << ": " << why;
        tw->step();
    }

    static std::vector<engine::ScreenRect> graphicsUnder(engine::GameObject& root) {
        return testing_support::graphicsUnder(root);
    }

    static engine::Color pixel(const engine::PixelImage& img, int x, int y) {
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    static float differs(engine::Color a, engine::Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
};

}  // namespace testing_support
