// Frames drawn by OpenGL into a real window on a private Xvfb display, read back from the PNG
// screenshot; and the window's events as the game's input.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngFile.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/XvfbDisplay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

struct ListPainter : Painter2D {
    std::vector<Draw2DItem> items;
    void paint(DrawList2D& out) override { out.items.insert(out.items.end(), items.begin(), items.end()); }
};

Draw2DItem quad(ScreenRect r, Color c, float fill = 1) {
    Draw2DItem it;
    it.kind = Draw2DItem::Kind::Quad;
    it.rect = r;
    it.color = c;
    it.fillAmount = fill;
    return it;
}

struct Rgb {
    float r, g, b;
};

Rgb at(const PixelImage& img, int x, int y) {
    const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

bool near(Rgb a, Color b, float tol = 0.03f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

// Shading scales a colour; dividing by its largest channel gets the colour back.
Rgb chroma(Rgb c) {
    float m = std::max({c.r, c.g, c.b, 1e-3f});
    return {c.r / m, c.g / m, c.b / m};
}

struct WindowRender : ::testing::Test {
    std::unique_ptr<Window> window;
    std::unique_ptr<TestWorld> tw;
    std::string shot;

    void SetUp() override {
        REQUIRE_XVFB();
        std::string why;
        Window::Options o;
        o.vsync = false;
        window = Window::open(o, why);
        ASSERT_TRUE(window) << why;
        tw = std::make_unique<TestWorld>();
        auto gl = std::make_unique<GlBackend>(*window);
        ASSERT_TRUE(gl->ok()) << gl->error();
        Renderer::of(tw->world()).setBackend(std::move(gl));
        tw->world().setScreenSize(window->drawableWidth(), window->drawableHeight());
        shot = tw->dataDir() + "/shot.png";
        if (const char* keep = std::getenv("CUBILOOM_KEEP_SHOT")) shot = keep;
    }
    void TearDown() override {
        tw.reset();
        window.reset();
    }
    World& world() { return tw->world(); }
};

const Color kCubeColors[8] = {
    {1, 0, 0},          {0, 1, 0}, {0, 0, 1}, {1, 0.5f, 0}, {1, 0.45f, 0.75f}, {1, 1, 0}, {0.25f, 0.88f, 0.82f},
    {0.55f, 0.2f, 0.9f}};
const char* kCubeNames[8] = {"red", "green", "blue", "orange", "pink", "yellow", "turquoise", "violet"};

TEST_F(WindowRender, ScreenshotShowsTheEightCubeColoursAndTheScreenLayer) {
    ASSERT_EQ(world().screenWidth(), 540);
    ASSERT_EQ(world().screenHeight(), 960);
    const Color clear{0.1f, 0.1f, 0.15f};
    Camera* cam = nullptr;
    std::vector<GameObject*> cubes;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("Main Camera");
        c.setTag("MainCamera");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor(clear);
        for (int i = 0; i < 8; ++i) {
            GameObject& g = w.createObject(kCubeNames[i]);
            g.transform().setPosition({i % 2 ? 1.3f : -1.3f, 3.3f - 2.2f * (i / 2), 0});
            // Turned so three faces show: culling and normals have to be right for them to shade.
            g.transform().setEulerAngles({25, 35, 0});
            g.transform().setLocalScale(Vec3::one() * 1.3f);
            g.addComponent<MeshRenderer>(PrimitiveType::Cube, Material::create(kCubeColors[i]));
            cubes.push_back(&g);
        }
        // A sprite behind the gap between the cubes: drawn, unlit.
        GameObject& s = w.createObject("sprite");
        s.transform().setPosition({0, 0, 5});
        s.transform().setLocalScale({0.5f, 0.5f, 1});
        s.addComponent<SpriteRenderer>(Color{1, 1, 1});
    });
    ListPainter painter;
    painter.items.push_back(quad({20, 860, 120, 80}, {1, 1, 1}));
    painter.items.push_back(quad({300, 860, 200, 80}, {1, 0, 1}, 0.5f));  // left half only
    painter.items.push_back(quad({20, 20, 500, 80}, {1, 1, 1}));
    Draw2DItem text;
    text.kind = Draw2DItem::Kind::Text;
    text.rect = {20, 20, 500, 80};
    text.text = "Cubiloom";
    text.fontSize = 48;
    text.color = {0, 0, 0};
    painter.items.push_back(text);
    auto img = std::make_shared<PixelImage>();
    img->width = img->height = 2;
    // Rows bottom-up: red, green along the bottom; blue, white along the top.
    img->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    img->version = 1;
    Draw2DItem image;
    image.kind = Draw2DItem::Kind::Image;
    image.rect = {400, 120, 100, 100};
    image.image = img;
    painter.items.push_back(image);
    Renderer::of(world()).addPainter(painter);

    tw->step();
    const RenderStats& st = Renderer::of(world()).stats();
    EXPECT_EQ(st.meshRenderers, 8);
    EXPECT_EQ(st.sprites, 1);
    EXPECT_EQ(st.batches, 2);  // all cubes in one instanced draw, the sprite in another
    std::string why;
    ASSERT_TRUE(Renderer::of(world()).saveScreenshot(shot, &why)) << why;
    auto png = PngFile::read(shot, &why);
    ASSERT_TRUE(png) << why;
    ASSERT_EQ(png->width, 540);
    ASSERT_EQ(png->height, 960);

    for (int i = 0; i < 8; ++i) {
        Vec3 s = cam->worldToScreenPoint(cubes[i]->transform().position());
        Rgb px = at(*png, static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_GT(std::max({px.r, px.g, px.b}), 0.35f) << kCubeNames[i] << " is too dark";
        // The shaded pixel is nearest to its own colour of the eight.
        Rgb c = chroma(px);
        int best = -1;
        float bestD = 1e9f;
        for (int k = 0; k < 8; ++k) {
            Color o = kCubeColors[k];
            float m = std::max({o.r, o.g, o.b});
            float d = std::pow(c.r - o.r / m, 2.0f) + std::pow(c.g - o.g / m, 2.0f) + std::pow(c.b - o.b / m, 2.0f);
            if (d < bestD) bestD = d, best = k;
        }
        EXPECT_EQ(best, i) << kCubeNames[i] << " reads as " << (best >= 0 ? kCubeNames[best] : "?") << " (" << px.r
                           << ", " << px.g << ", " << px.b << ")";
    }
    EXPECT_TRUE(near(at(*png, 530, 480), clear)) << "background";
    Vec3 sp = cam->worldToScreenPoint({0, 0, 5});
    EXPECT_TRUE(near(at(*png, static_cast<int>(sp.x), static_cast<int>(sp.y)), Color::white())) << "unlit sprite";

    EXPECT_TRUE(near(at(*png, 80, 900), Color::white())) << "plain quad";
    EXPECT_TRUE(near(at(*png, 340, 900), {1, 0, 1})) << "filled part";
    EXPECT_TRUE(near(at(*png, 470, 900), clear)) << "unfilled part";
    EXPECT_TRUE(near(at(*png, 425, 145), {1, 0, 0})) << "image bottom-left";
    EXPECT_TRUE(near(at(*png, 475, 145), {0, 1, 0})) << "image bottom-right";
    EXPECT_TRUE(near(at(*png, 425, 195), {0, 0, 1})) << "image top-left";
    EXPECT_TRUE(near(at(*png, 475, 195), {1, 1, 1})) << "image top-right";

    // The text is centred on its white strip: dark pixels in the middle, none near the ends.
    int dark = 0, darkAtEnds = 0;
    for (int y = 20; y < 100; ++y)
        for (int x = 20; x < 520; ++x) {
            Rgb p = at(*png, x, y);
            if (p.r + p.g + p.b < 0.9f) {
                ++dark;
                if (x < 120 || x > 420) ++darkAtEnds;
            }
        }
    EXPECT_GT(dark, 400);
    EXPECT_EQ(darkAtEnds, 0);
}

// Counts pixels in a screen rectangle that pass a test.
template <class F>
int countIn(const PixelImage& img, int x0, int y0, int x1, int y1, F f) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += f(at(img, x, y)) ? 1 : 0;
    return n;
}

TEST_F(WindowRender, ScreenshotShowsCubesWithAButtonASliderAnInputFieldAndAText) {
    Camera* cam = nullptr;
    std::vector<GameObject*> cubes;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("Main Camera");
        c.setTag("MainCamera");
        c.transform().setPosition({0, 0, -18});
        cam = &c.addComponent<Camera>();
        cam->setClearColor({0, 0, 0});
        for (int i = 0; i < 8; ++i) {
            GameObject& g = w.createObject(kCubeNames[i]);
            g.transform().setPosition({i % 2 ? 1.3f : -1.3f, 3.3f - 2.2f * (i / 2), 0});
            g.transform().setEulerAngles({25, 35, 0});
            g.transform().setLocalScale(Vec3::one() * 1.3f);
            g.addComponent<MeshRenderer>(PrimitiveType::Cube, Material::create(kCubeColors[i]));
            cubes.push_back(&g);
        }
        // The canvas is 1080 x 1920 units on a 540 x 960 screen: half a pixel a unit.
        GameObject& canvas = w.createObject("Canvas");
        canvas.addComponent<Canvas>();
        auto box = [&](const char* name, GameObject& parent, Vec2 pos, Vec2 size) -> GameObject& {
            GameObject& g = w.createObject(name, &parent);
            g.addComponent<RectTransform>().place({0, 0}, pos, size, {0, 0});
            return g;
        };
        auto label = [&](GameObject& g, const char* s, Color col, TextAlign a) {
            Text& t = g.addComponent<Text>();
            t.setText(s);
            t.setColor(col);
            t.setFontSize(60);
            t.setAlignment(a);
            return &t;
        };
        GameObject& button = box("PlayButton", canvas, {100, 1600}, {400, 160});
        button.addComponent<Image>().setColor({0.2f, 0.6f, 1});
        button.addComponent<Button>();
        label(box("Label", button, {0, 0}, {400, 160}), "Play", {0, 0, 0}, TextAlign::MiddleCenter);

        GameObject& slider = box("VolumeSlider", canvas, {600, 1640}, {400, 60});
        slider.addComponent<Image>().setColor({0.5f, 0.5f, 0.5f});
        GameObject& fill = w.createObject("Fill", &slider);
        RectTransform& fillRect = fill.addComponent<RectTransform>();
        fillRect.stretch();
        fill.addComponent<Image>().setColor({1, 0.5f, 0});
        Slider& sl = slider.addComponent<Slider>();
        sl.setFillRect(&fillRect);
        sl.setValue(0.25f);

        GameObject& field = box("NameField", canvas, {100, 200}, {880, 140});
        field.addComponent<Image>().setColor({1, 1, 1});
        InputField& in = field.addComponent<InputField>();
        Text* shown = label(box("Text", field, {20, 0}, {840, 140}), "", {0, 0, 0}, TextAlign::MiddleLeft);
        Text* hint = label(box("Placeholder", field, {20, 0}, {840, 140}), "Your name", {0.5f, 0.5f, 0.5f},
                           TextAlign::MiddleLeft);
        in.setTextComponent(shown);
        in.setPlaceholder(hint);
        in.setText("Ada");

        label(box("Title", canvas, {100, 40}, {880, 120}), "Cubiloom", {1, 1, 0}, TextAlign::MiddleCenter);
    });
    Renderer::of(world()).addPainter(UiSystem::of(world()));
    tw->step();
    std::string why;
    ASSERT_TRUE(Renderer::of(world()).saveScreenshot(shot, &why)) << why;
    auto png = PngFile::read(shot, &why);
    ASSERT_TRUE(png) << why;
    const PixelImage& img = *png;

    for (int i = 0; i < 8; ++i) {
        Vec3 s = cam->worldToScreenPoint(cubes[i]->transform().position());
        Rgb c = chroma(at(img, static_cast<int>(s.x), static_cast<int>(s.y)));
        Color want = kCubeColors[i];
        float m = std::max({want.r, want.g, want.b});
        EXPECT_TRUE(near(c, {want.r / m, want.g / m, want.b / m}, 0.06f)) << kCubeNames[i];
    }
    // Button: its colour at the edge, its dark label in the middle (screen 50..250 x 800..880).
    EXPECT_TRUE(near(at(img, 60, 840), {0.2f, 0.6f, 1}));
    EXPECT_GT(countIn(img, 100, 810, 200, 870, [](Rgb p) { return p.r + p.g + p.b < 0.6f; }), 100);
    // Slider at a quarter (300..500 x 820..850): filled to 350, grey after.
    EXPECT_TRUE(near(at(img, 320, 835), {1, 0.5f, 0}));
    EXPECT_TRUE(near(at(img, 360, 835), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(near(at(img, 490, 835), {0.5f, 0.5f, 0.5f}));
    // Input field (50..490 x 100..170): its short text at the left and nothing after it (the
    // longer placeholder would reach further right).
    EXPECT_GT(countIn(img, 55, 105, 160, 165, [](Rgb p) { return p.r + p.g + p.b < 0.6f; }), 80);
    EXPECT_EQ(countIn(img, 160, 105, 485, 165, [](Rgb p) { return p.r + p.g + p.b < 2.9f; }), 0);
    // The title's yellow letters (50..490 x 20..80).
    EXPECT_GT(countIn(img, 50, 20, 490, 80, [](Rgb p) { return p.r > 0.8f && p.g > 0.8f && p.b < 0.2f; }), 300);
}

TEST_F(WindowRender, TransparentCubeBlendsOverWhatIsBehindIt) {
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor({0, 0, 0});
        auto unlit = [](Color col) {
            auto m = Material::create(col);
            m->setLit(false);
            return m;
        };
        // Added near one first, so drawing in list order would hide the far one.
        w.createObject("glass").addComponent<MeshRenderer>(PrimitiveType::Cube, unlit({0, 0, 1, 0.5f}));
        GameObject& back = w.createObject("back");
        back.transform().setPosition({0, 0, 3});
        back.transform().setLocalScale({3, 3, 1});
        back.addComponent<MeshRenderer>(PrimitiveType::Cube, unlit({1, 0, 0}));
    });
    tw->step();
    PixelImage img;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(img));
    Vec3 s = cam->worldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(near(at(img, static_cast<int>(s.x), static_cast<int>(s.y)), {0.5f, 0, 0.5f}, 0.04f));
    Vec3 side = cam->worldToScreenPoint({1.2f, 0, 3});
    EXPECT_TRUE(near(at(img, static_cast<int>(side.x), static_cast<int>(side.y)), {1, 0, 0}));
}

// What lies wholly outside the view is left out of the drawn frame; a long bar whose middle is
// far outside but whose end reaches in is still drawn.
TEST_F(WindowRender, ThingsOutsideTheViewAreLeftOutAndABarReachingInIsDrawn) {
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor({0, 0, 0});
        auto unlit = [](Color col) {
            auto m = Material::create(col);
            m->setLit(false);
            return m;
        };
        GameObject& bar = w.createObject("bar");
        bar.transform().setPosition({21, 0, 0});
        bar.transform().setLocalScale({40, 1, 1});  // from x = 1 to x = 41
        bar.addComponent<MeshRenderer>(PrimitiveType::Cube, unlit({1, 0, 0}));
        w.createObject("right").transform().setPosition({60, 0, 0});
        w.find("right")->addComponent<MeshRenderer>(PrimitiveType::Cube, unlit({0, 1, 0}));
        GameObject& behind = w.createObject("behind");
        behind.transform().setPosition({0, 0, -20});
        behind.transform().setLocalScale({30, 30, 1});
        behind.addComponent<MeshRenderer>(PrimitiveType::Cube, unlit({0, 0, 1}));
        GameObject& far = w.createObject("beyond");
        far.transform().setPosition({0, -40, 0});
        far.addComponent<SpriteRenderer>(Color{1, 1, 0});
    });
    tw->step();
    EXPECT_EQ(Renderer::of(world()).stats().instances, 1) << "only the bar is in view";
    PixelImage img;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(img));
    const Vec3 in = cam->worldToScreenPoint({2, 0, -0.5f});
    ASSERT_GT(in.x, 0);
    ASSERT_LT(in.x, img.width);
    EXPECT_TRUE(near(at(img, static_cast<int>(in.x), static_cast<int>(in.y)), {1, 0, 0}));
    const Vec3 clear = cam->worldToScreenPoint({-1, 0, 0});
    EXPECT_TRUE(near(at(img, static_cast<int>(clear.x), static_cast<int>(clear.y)), {0, 0, 0}));
}

// Opaque bars along the edges keep the scene out of the pixels under them, and every pixel they
// leave open, up to their fractional edges, still shows the scene.
TEST_F(WindowRender, TheSceneShowsEverywhereTheOpaqueBarsAlongTheEdgesLeaveOpen) {
    const Color red{1, 0, 0}, bar{0.1f, 0.2f, 0.9f}, clear{0, 0, 0};
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        c.addComponent<Camera>().setClearColor(clear);
        auto m = Material::create(red);
        m->setLit(false);
        GameObject& back = w.createObject("back");
        back.transform().setLocalScale({40, 40, 1});
        back.addComponent<MeshRenderer>(PrimitiveType::Cube, m);
    });
    ListPainter painter;
    painter.items.push_back(quad({0, 0, 540, 300.5f}, bar));         // bottom
    painter.items.push_back(quad({0, 250, 120.25f, 700}, bar));      // left, from the bottom bar up
    painter.items.push_back(quad({-5, 900.75f, 550, 100}, bar));     // top
    painter.items.push_back(quad({300, 500, 100, 100}, {1, 1, 1}));  // a panel in the open
    Renderer::of(world()).addPainter(painter);
    tw->step();
    PixelImage img;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(img));
    ASSERT_EQ(img.width, 540);
    // Rows and columns next to the bars' edges, and the corners of the open part.
    for (int y : {301, 302, 480, 899})
        for (int x : {121, 122, 200, 539}) EXPECT_TRUE(near(at(img, x, y), red)) << x << "," << y;
    for (auto [x, y] : {std::pair{5, 5}, {539, 299}, {119, 700}, {10, 901}, {539, 959}})
        EXPECT_TRUE(near(at(img, x, y), bar)) << x << "," << y;
    EXPECT_TRUE(near(at(img, 350, 550), {1, 1, 1}));
    Renderer::of(world()).removePainter(painter);
}

// Blends `top` over `below` the way painting items in order does.
Color over(Color below, Color top) {
    return {below.r + (top.r - below.r) * top.a, below.g + (top.g - below.g) * top.a,
            below.b + (top.b - below.b) * top.a};
}

// A dialog's panel over the scene: what lies wholly under an opaque one is not drawn, and the
// picture is what painting the scene and the panel in order gives, at the panel's edges too.
TEST_F(WindowRender, TheSceneUnderAnOpaquePanelIsLeftOutAndShowsAroundIt) {
    const Color red{1, 0, 0}, green{0, 1, 0}, clear{0, 0, 0};
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor(clear);
        for (auto [name, x, col] : {std::tuple{"under", -1.5f, red}, {"across", 1.5f, green}}) {
            auto m = Material::create(col);
            m->setLit(false);
            GameObject& g = w.createObject(name);
            g.transform().setPosition({x, 1.2f, 0});  // off the middle, so that up and down differ
            g.transform().setEulerAngles({20, 30, 0});
            g.addComponent<MeshRenderer>(PrimitiveType::Cube, m);
        }
    });
    tw->step();
    // The red cube's box on screen, from its corners (the turned cube lies within its box's).
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    const Transform& redCube = world().find("under")->transform();
    for (int k = 0; k < 8; ++k) {
        const Vec3 p = cam->worldToScreenPoint(
            redCube.transformPoint({k & 1 ? 0.5f : -0.5f, k & 2 ? 0.5f : -0.5f, k & 4 ? 0.5f : -0.5f}));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const Vec3 greenMid = cam->worldToScreenPoint({1.5f, 1.2f, 0});
    ASSERT_GT(greenMid.x, x1 + 40);
    const Color panel{0.1f, 0.1f, 0.2f};
    struct Case {
        const char* what;
        ScreenRect rect;
        float alpha;
        int drawn;          // 3D instances drawn
        Color clear;        // each case's own, so that a pixel the clear missed shows the last frame's
        bool clearsAround;  // large enough for the clear to leave out what it covers
    };
    // Every panel reaches to the middle of the green cube.
    const float mx = greenMid.x;
    const Case cases[] = {
        {"an opaque panel over the red cube", {x0 - 20, y0 - 20, mx - x0 + 20, y1 - y0 + 40}, 1, 1, {0, 0, 0}, false},
        {"a translucent one", {x0 - 20, y0 - 20, mx - x0 + 20, y1 - y0 + 40}, 0.6f, 2, {0.3f, 0.3f, 0.3f}, false},
        {"an opaque one the red cube's top pokes out of",
         {x0 - 20, y0 - 20, mx - x0 + 20, y1 - y0 + 15},
         1,
         2,
         {0, 0, 0.6f},
         false},
        {"an opaque one over most of the screen", {10.5f, 60.5f, mx - 10.5f, 859.5f}, 1, 1, {0.6f, 0.6f, 0}, true},
    };
    auto* gl = dynamic_cast<GlBackend*>(&Renderer::of(world()).backend());
    ASSERT_NE(gl, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cam->setClearColor(c.clear);
        ListPainter painter;
        painter.items.push_back(quad(c.rect, {panel.r, panel.g, panel.b, c.alpha}));
        Renderer::of(world()).addPainter(painter);
        tw->step();
        EXPECT_EQ(gl->instancesDrawn(), c.drawn);
        const int screen = world().screenWidth() * world().screenHeight();
        if (c.clearsAround)
            EXPECT_LT(gl->pixelsCleared(), screen - 0.95f * c.rect.width * c.rect.height);
        else
            EXPECT_EQ(gl->pixelsCleared(), screen);
        PixelImage img;
        ASSERT_TRUE(Renderer::of(world()).captureFrame(img));
        const Color under = c.alpha < 1 ? over(red, {panel.r, panel.g, panel.b, c.alpha}) : panel;
        const Vec3 redMid = cam->worldToScreenPoint({-1.5f, 1.2f, 0});
        EXPECT_TRUE(near(at(img, static_cast<int>(redMid.x), static_cast<int>(redMid.y)), under));
        EXPECT_TRUE(near(at(img, static_cast<int>(mx) + 6, static_cast<int>(greenMid.y)), green))
            << "the green cube beside the panel";
        // The clear colour just outside each edge of the panel and at the screen's far side.
        const int midX = static_cast<int>(c.rect.x + 20), midY = static_cast<int>(c.rect.y + c.rect.height / 2);
        const int bottom = static_cast<int>(std::floor(c.rect.y)) - 1;
        const int top = static_cast<int>(std::ceil(c.rect.y + c.rect.height));
        for (auto [x, y] : {std::pair{static_cast<int>(c.rect.x) - 2, midY},
                            {img.width - 2, midY},
                            {midX, bottom},
                            {midX, top},
                            {midX, 0},
                            {midX, img.height - 1}})
            EXPECT_TRUE(near(at(img, x, y), c.clear)) << x << "," << y;
        if (c.rect.y + c.rect.height < y1 - 4) {
            // The red cube's topmost pixels, above the panel.
            bool seen = false;
            for (int x = static_cast<int>(x0); x <= static_cast<int>(x1) && !seen; ++x)
                seen = near(at(img, x, static_cast<int>(y1) - 2), red);
            EXPECT_TRUE(seen) << "the red cube's top above the panel";
        }
        Renderer::of(world()).removePainter(painter);
    }
}

// Layers of the screen over a cube: opaque tiles, translucent cards, a dimmer over the whole screen
// between them and a text and a half-clear image on top. Each probed pixel is what painting every
// layer in order gives, however the layers are grouped into draws.
TEST_F(WindowRender, LayeredScreenItemsShowAsPaintedInOrderAndLikeItemsShareADraw) {
    const Color clear{0.2f, 0.4f, 0.3f};
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor(clear);
        auto m = Material::create({1, 0, 0});
        m->setLit(false);
        GameObject& cube = w.createObject("cube");
        cube.transform().setLocalScale({4, 4, 1});
        cube.addComponent<MeshRenderer>(PrimitiveType::Cube, m);
    });
    const Color tile{0.9f, 0.9f, 0.1f}, card{0.1f, 0.2f, 0.8f, 0.6f}, dim{0, 0, 0, 0.5f}, top{1, 1, 1, 0.5f};
    ListPainter painter;
    // 40 opaque tiles along the bottom, each with a label: one draw for the tiles.
    for (int i = 0; i < 40; ++i) {
        painter.items.push_back(quad({static_cast<float>(i) * 13, 10, 12, 12}, tile));
        Draw2DItem label;
        label.kind = Draw2DItem::Kind::Text;
        label.rect = {static_cast<float>(i) * 13, 10, 12, 12};
        label.text = "x";
        label.fontSize = 8;
        label.color = {0, 0, 0};
        painter.items.push_back(label);
    }
    painter.items.push_back(quad({20, 700, 100, 100}, tile));  // under the card, the dimmer and the top quad
    painter.items.push_back(quad({60, 740, 200, 100}, card));
    painter.items.push_back(quad({0, 0, 540, 960}, dim));
    painter.items.push_back(quad({40, 600, 60, 60}, tile));  // over the dimmer
    painter.items.push_back(quad({80, 750, 20, 20}, top));
    auto img = std::make_shared<PixelImage>();
    img->width = 2;
    img->height = 1;
    img->rgba = {0, 255, 0, 255, 0, 255, 0, 0};  // a green pixel and a clear one
    img->version = 1;
    Draw2DItem image;
    image.kind = Draw2DItem::Kind::Image;
    image.rect = {300, 600, 100, 50};
    image.image = img;
    painter.items.push_back(image);
    Renderer::of(world()).addPainter(painter);
    tw->step();
    PixelImage shot;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(shot));

    const Color red{1, 0, 0};
    Vec3 mid = cam->worldToScreenPoint({0, 0, 0});
    EXPECT_TRUE(near(at(shot, 500, 900), over(clear, dim))) << "the clear colour under the dimmer";
    EXPECT_TRUE(near(at(shot, static_cast<int>(mid.x), static_cast<int>(mid.y)), over(red, dim)))
        << "the cube under it";
    EXPECT_TRUE(near(at(shot, 30, 710), over(tile, dim))) << "a tile under it";
    EXPECT_TRUE(near(at(shot, 110, 750), over(over(tile, card), dim))) << "a tile under the card";
    EXPECT_TRUE(near(at(shot, 200, 800), over(over(clear, card), dim))) << "the card over the background";
    EXPECT_TRUE(near(at(shot, 50, 610), tile)) << "a tile over the dimmer";
    EXPECT_TRUE(near(at(shot, 90, 760), over(over(over(tile, card), dim), top))) << "the top quad";
    EXPECT_TRUE(near(at(shot, 320, 625), {0, 1, 0})) << "the image's opaque half";
    EXPECT_TRUE(near(at(shot, 380, 625), over(red, dim))) << "the image's clear half, over the cube";
    EXPECT_TRUE(near(at(shot, 13 * 5 + 1, 11), over(tile, dim))) << "a tile's corner beside its label";

    // Tiles, labels, the card and the top quad, the image: four kinds, the 3D cube one more.
    auto* gl = dynamic_cast<GlBackend*>(&Renderer::of(world()).backend());
    ASSERT_NE(gl, nullptr);
    EXPECT_LE(gl->drawCalls(), 7);
}

// A screen with nothing of a scene to draw: its background quad becomes the clear colour and the
// other items, opaque and translucent mixed, are drawn in list order without a depth buffer. Each
// probed pixel is what painting every item in order gives.
TEST_F(WindowRender, AScreenWithoutASceneShowsItsItemsAsPaintedInOrder) {
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        c.addComponent<Camera>().setClearColor({1, 0, 1});
        auto m = Material::create({1, 0, 0});
        m->setLit(false);
        GameObject& cube = w.createObject("cube");
        cube.transform().setLocalScale({40, 40, 1});
        cube.addComponent<MeshRenderer>(PrimitiveType::Cube, m);
    });
    const Color back{0.1f, 0.3f, 0.5f}, tile{0.9f, 0.8f, 0.1f}, glass{1, 1, 1, 0.5f}, dim{0, 0, 0, 0.25f};
    ListPainter painter;
    painter.items.push_back(quad({0, 0, 540, 960}, back));       // hides the cube
    painter.items.push_back(quad({100, 100, 200, 200}, tile));   // a tile
    painter.items.push_back(quad({150, 150, 200, 200}, glass));  // over it
    painter.items.push_back(quad({200, 200, 50, 50}, tile));     // over the glass
    Draw2DItem label;
    label.kind = Draw2DItem::Kind::Text;
    label.rect = {100, 400, 300, 60};
    label.text = "ok";
    label.fontSize = 40;
    label.color = {0, 0, 0};
    painter.items.push_back(label);
    painter.items.push_back(quad({0, 0, 540, 960}, dim));  // a dimmer over all
    Renderer::of(world()).addPainter(painter);
    tw->step();
    PixelImage shot;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(shot));
    EXPECT_TRUE(near(at(shot, 500, 900), over(back, dim))) << "the background";
    EXPECT_TRUE(near(at(shot, 120, 120), over(tile, dim))) << "the tile";
    EXPECT_TRUE(near(at(shot, 170, 170), over(over(tile, glass), dim))) << "the glass over the tile";
    EXPECT_TRUE(near(at(shot, 320, 320), over(over(back, glass), dim))) << "the glass over the background";
    EXPECT_TRUE(near(at(shot, 220, 220), over(tile, dim))) << "the tile over the glass";
    bool dark = false;  // the label's strokes
    for (int y = 400; y < 460 && !dark; ++y)
        for (int x = 100; x < 400 && !dark; ++x) dark = near(at(shot, x, y), over({0, 0, 0}, dim), 0.06f);
    EXPECT_TRUE(dark) << "the label";
    auto* gl = dynamic_cast<GlBackend*>(&Renderer::of(world()).backend());
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(gl->drawCalls(), 4)
        << "the opaque tiles before and after the glass, the glass, the label; the background is the clear";
    Renderer::of(world()).removePainter(painter);
}

// A panel under rows of opaque buttons is drawn only around them, and the frame is the one drawn
// with the panel whole: the same list with the panel as a one-pixel picture of its colour, which
// is never cut. Buttons meet, overlap, stick out of the panel and sit at fractional places; a
// translucent one lets the panel show through.
TEST_F(WindowRender, APanelDrawnAroundItsButtonsShowsTheSameFrameAsAPanelDrawnWhole) {
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        c.addComponent<Camera>().setClearColor({1, 0, 1});
        auto m = Material::create({1, 0, 0});
        m->setLit(false);
        GameObject& cube = w.createObject("cube");
        cube.transform().setLocalScale({2, 2, 1});
        cube.addComponent<MeshRenderer>(PrimitiveType::Cube, m);
    });
    const Color panel{0.1f, 0.12f, 0.2f}, glass{1, 1, 1, 0.5f};
    std::vector<Draw2DItem> list = {quad({0, 0, 540, 300.5f}, panel)};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const ScreenRect b{10.5f + c * 175.25f, 10.25f + r * 95, 170, 90};
            list.push_back(quad(b, {0.2f + 0.1f * c, 0.3f + 0.2f * r, 0.8f}));
            Draw2DItem label;
            label.kind = Draw2DItem::Kind::Text;
            label.rect = b;
            label.text = "Eyes";
            label.fontSize = 30;
            label.color = {1, 1, 1};
            list.push_back(label);
        }
    list.push_back(quad({100, 50, 100, 60}, {0.9f, 0.9f, 0.1f}));   // over two buttons
    list.push_back(quad({500, 250, 100, 100}, {0.9f, 0.5f, 0.1f}));  // over the panel's corner
    list.push_back(quad({300, 280, 60, 40}, glass));                 // the panel shows through
    list.push_back(quad({0, 300.5f, 540, 100}, {0.3f, 0.3f, 0.3f}));  // meets the panel's top
    auto frame = [&](const std::vector<Draw2DItem>& items, PixelImage& out) {
        ListPainter painter;
        painter.items = items;
        Renderer::of(world()).addPainter(painter);
        tw->step();
        ASSERT_TRUE(Renderer::of(world()).captureFrame(out));
        Renderer::of(world()).removePainter(painter);
    };
    PixelImage cut, whole;
    frame(list, cut);
    auto pixel = std::make_shared<PixelImage>();
    pixel->width = pixel->height = 1;
    pixel->rgba = {static_cast<uint8_t>(std::lround(panel.r * 255)), static_cast<uint8_t>(std::lround(panel.g * 255)),
                   static_cast<uint8_t>(std::lround(panel.b * 255)), 255};
    pixel->version = 1;
    list[0].kind = Draw2DItem::Kind::Image;
    list[0].image = pixel;
    list[0].color = Color::white();
    frame(list, whole);
    ASSERT_EQ(cut.width, whole.width);
    ASSERT_EQ(cut.height, whole.height);
    int differ = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < cut.height; ++y)
        for (int x = 0; x < cut.width; ++x) {
            const Rgb a = at(cut, x, y);
            if (!near(a, {at(whole, x, y).r, at(whole, x, y).g, at(whole, x, y).b}, 1.5f / 255)) {
                if (differ++ == 0) firstX = x, firstY = y;
            }
        }
    EXPECT_EQ(differ, 0) << "first at " << firstX << "," << firstY;
    EXPECT_TRUE(near(at(cut, 5, 5), panel)) << "the panel between the buttons";
    EXPECT_TRUE(near(at(cut, 330, 290), {0.55f, 0.56f, 0.6f})) << "the glass over the panel";
}

// A smooth mesh's light changes gently across it, a flat-faced one is one colour a face: a ball
// shows no steps between neighbouring pixels, a cube's face shows one colour.
TEST_F(WindowRender, SmoothMeshesShadeGentlyAcrossTheirFacesAndFlatOnesInOneColour) {
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor({0, 0, 0});
        GameObject& ball = w.createObject("ball");
        ball.transform().setPosition({0, 2, 0});
        ball.transform().setLocalScale({4, 4, 4});
        ball.addComponent<MeshRenderer>(PrimitiveType::Sphere, Material::create({0.9f, 0.9f, 0.9f}));
        GameObject& cube = w.createObject("cube");
        cube.transform().setPosition({0, -2.5f, 0});
        cube.transform().setRotation(Quat::euler(20, 30, 0));
        cube.transform().setLocalScale({2, 2, 2});
        cube.addComponent<MeshRenderer>(PrimitiveType::Cube, Material::create({0.9f, 0.9f, 0.9f}));
    });
    tw->step();
    PixelImage shot;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(shot));
    const Vec3 ball = cam->worldToScreenPoint({0, 2, 0});
    const int bx = static_cast<int>(ball.x), by = static_cast<int>(ball.y);
    int largestStep = 0, lit = 0;
    for (int x = bx - 60; x < bx + 60; ++x) {
        const uint8_t* a = &shot.rgba[(static_cast<size_t>(by) * shot.width + x) * 4];
        const uint8_t* b = a + 4;
        if (a[0] > 0) ++lit;
        largestStep = std::max(largestStep, std::abs(static_cast<int>(a[0]) - static_cast<int>(b[0])));
    }
    EXPECT_EQ(lit, 120) << "the ball fills the probed line";
    EXPECT_LE(largestStep, 3) << "no facet edges across the ball";
    // A square around the cube's centre lies on its front face.
    const Vec3 cube = cam->worldToScreenPoint({0, -2.5f, 0});
    const int cx = static_cast<int>(cube.x), cy = static_cast<int>(cube.y);
    const Rgb centre = at(shot, cx, cy);
    EXPECT_GT(centre.r, 0.1f);
    for (int dy = -8; dy <= 8; dy += 4)
        for (int dx = -8; dx <= 8; dx += 4)
            EXPECT_TRUE(near(at(shot, cx + dx, cy + dy), {centre.r, centre.g, centre.b}, 0.0f));
}

// A floor that fills the view is painted by the clear and everything else is clipped at its plane:
// the frame shows the same pixels as the same floor drawn as two halves, which the depth test
// hides things with. Things cross the floor, one lies wholly under it, a glass cube straddles it,
// and a dimmer lies over the screen.
TEST_F(WindowRender, AFloorPaintedByTheClearShowsWhatTheDrawnFloorShows) {
    ListPainter dimmer;
    dimmer.items.push_back(quad({0, 0, 540, 960}, {0, 0, 0.1f, 0.3f}));
    Renderer::of(world()).addPainter(dimmer);
    auto frameWith = [&](bool halves, PixelImage& img) {
        tw->loadScene([&](World& w) {
            GameObject& c = w.createObject("cam");
            c.transform().setPosition({0, 10, 0});
            c.transform().setRotation(Quat::euler(90, 0, 0));
            c.addComponent<Camera>().setClearColor({1, 1, 1});
            auto thing = [&](const char* name, PrimitiveType type, Vec3 at, Vec3 turn, Vec3 size, Color col) {
                GameObject& g = w.createObject(name);
                g.transform().setPosition(at);
                g.transform().setEulerAngles(turn);
                g.transform().setLocalScale(size);
                g.addComponent<MeshRenderer>(type, Material::create(col));
            };
            const Color ground{0.35f, 0.55f, 0.25f};
            if (halves) {
                thing("left", PrimitiveType::Plane, {-5, 0, 0}, {}, {1, 1, 2}, ground);
                thing("right", PrimitiveType::Plane, {5, 0, 0}, {}, {1, 1, 2}, ground);
            } else {
                thing("floor", PrimitiveType::Plane, {}, {}, {2, 1, 2}, ground);
            }
            thing("crate", PrimitiveType::Cube, {1, 0, 2}, {20, 30, 0}, {2, 2, 2}, {0.9f, 0.6f, 0.2f});
            thing("under", PrimitiveType::Sphere, {-1.5f, -2, 0}, {}, {2, 2, 2}, {1, 0, 0});
            thing("post", PrimitiveType::Cylinder, {-1, 0, -2.5f}, {0, 0, 50}, {1, 1, 1}, {0.3f, 0.3f, 0.9f});
            thing("glass", PrimitiveType::Cube, {1.5f, 0.2f, -1}, {0, 20, 0}, {1.5f, 1.5f, 1.5f}, {0, 0.8f, 1, 0.5f});
        });
        tw->step();
        ASSERT_TRUE(Renderer::of(world()).captureFrame(img));
    };
    auto* gl = dynamic_cast<GlBackend*>(&Renderer::of(world()).backend());
    ASSERT_NE(gl, nullptr);
    PixelImage drawn, cleared;
    frameWith(true, drawn);
    const int drawnTriangles = gl->trianglesDrawn();
    frameWith(false, cleared);
    EXPECT_EQ(gl->trianglesDrawn(), drawnTriangles - 4) << "the floor's two triangles are not drawn, nor the halves'";
    ASSERT_EQ(drawn.rgba.size(), cleared.rgba.size());
    // Where a thing goes into the floor, the clip and the depth test may settle a pixel on that
    // line either way: the floor's colour in one frame and the thing's in the other, nothing else.
    const uint8_t* ground = &drawn.rgba[0];  // a corner shows only the floor
    auto isGround = [&](const uint8_t* p) { return p[0] == ground[0] && p[1] == ground[1] && p[2] == ground[2]; };
    int differing = 0, elsewhere = 0;
    for (size_t i = 0; i < drawn.rgba.size(); i += 4)
        if (std::memcmp(&drawn.rgba[i], &cleared.rgba[i], 3) != 0) {
            ++differing;
            if (!isGround(&drawn.rgba[i]) && !isGround(&cleared.rgba[i])) ++elsewhere;
        }
    EXPECT_LE(differing, 10);
    EXPECT_EQ(elsewhere, 0);
    if (differing) {
        PngFile::write(shot + ".drawn.png", drawn, false, nullptr);
        PngFile::write(shot + ".cleared.png", cleared, false, nullptr);
    }
    Renderer::of(world()).removePainter(dimmer);
}

// A mesh with a picture on its face: each quarter shows its pixel of a 2 x 2 image the right way
// up, times the material's colour; a dimmer over the screen is mixed over the product.
TEST_F(WindowRender, ATexturedMeshShowsItsImageTimesItsColourUnderADimmer) {
    auto image = std::make_shared<PixelImage>();
    image->width = image->height = 2;
    // Rows bottom-up: red, green along the bottom, blue, white along the top.
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Vec3 facing{0, 0, -1};
    auto mesh = std::make_shared<const Mesh>(
        "picture", std::vector<MeshVertex>{{{-1, -1, 0}, facing}, {{1, -1, 0}, facing}, {{1, 1, 0}, facing}, {{-1, 1, 0}, facing}},
        std::vector<uint32_t>{0, 2, 1, 0, 3, 2}, std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, image);
    ASSERT_TRUE(mesh->texture());
    const Color tint{1, 1, 0.5f};
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor({0, 0, 0});
        auto m = Material::create(tint);
        m->setLit(false);
        GameObject& q = w.createObject("picture");
        q.transform().setLocalScale({3, 3, 1});
        auto& r = q.addComponent<MeshRenderer>();
        r.setMesh(mesh);
        r.setMaterial(m);
    });
    struct Quarter {
        const char* what;
        Vec3 at;
        Color texel;
    };
    const Quarter quarters[] = {{"bottom left", {-1.5f, -1.5f, 0}, {1, 0, 0}},
                                {"bottom right", {1.5f, -1.5f, 0}, {0, 1, 0}},
                                {"top left", {-1.5f, 1.5f, 0}, {0, 0, 1}},
                                {"top right", {1.5f, 1.5f, 0}, {1, 1, 1}}};
    ListPainter painter;
    Renderer::of(world()).addPainter(painter);
    const Color dim{1, 1, 1, 0.5f};
    for (bool dimmed : {false, true}) {
        painter.items.clear();
        if (dimmed) painter.items.push_back(quad({0, 0, 540, 960}, dim));
        tw->step();
        PixelImage shot;
        ASSERT_TRUE(Renderer::of(world()).captureFrame(shot));
        for (const Quarter& q : quarters) {
            const Vec3 p = cam->worldToScreenPoint(q.at);
            Color want{q.texel.r * tint.r, q.texel.g * tint.g, q.texel.b * tint.b};
            if (dimmed) want = {(want.r + dim.r) / 2, (want.g + dim.g) / 2, (want.b + dim.b) / 2};
            const Rgb got = at(shot, static_cast<int>(p.x), static_cast<int>(p.y));
            EXPECT_TRUE(near(got, want)) << q.what << (dimmed ? " under the dimmer: " : ": ") << got.r << " "
                                         << got.g << " " << got.b;
        }
    }
}

// Faces of many colours in one mesh: each vertex's colour multiplies the texel under it. Two
// squares sample one texel each (a white one and a green one) in their own colours; a plain mesh
// below shows its vertices' colours alone. The mesh made again with the same image, the first one
// gone, still shows the image.
TEST_F(WindowRender, VertexColoursMultiplyAMeshsImageWhichOutlivesTheMeshesThatShowIt) {
    auto image = std::make_shared<PixelImage>();
    image->width = image->height = 2;
    image->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Vec2 white{0.75f, 0.75f}, green{0.75f, 0.25f};
    auto squares = [&](Color left, Color right) {
        const Vec3 facing{0, 0, -1};
        std::vector<MeshVertex> v;
        std::vector<Vec2> uvs;
        std::vector<Color> colours;
        std::vector<uint32_t> indices;
        for (int k = 0; k < 2; ++k) {
            const float x0 = k == 0 ? -2.0f : 0.5f, x1 = x0 + 1.5f;
            const auto first = static_cast<uint32_t>(v.size());
            for (Vec3 p : {Vec3{x0, -1, 0}, Vec3{x1, -1, 0}, Vec3{x1, 1, 0}, Vec3{x0, 1, 0}}) {
                v.push_back({p, facing});
                uvs.push_back(k == 0 ? white : green);
                colours.push_back(k == 0 ? left : right);
            }
            for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(first + i);
        }
        return std::make_shared<const Mesh>("squares", v, indices, uvs, image, colours);
    };
    MeshRenderer* r = nullptr;
    Camera* cam = nullptr;
    tw->loadScene([&](World& w) {
        GameObject& c = w.createObject("cam");
        c.transform().setPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->setClearColor({0, 0, 0});
        auto m = Material::create(Color::white());
        m->setLit(false);
        r = &w.createObject("squares").addComponent<MeshRenderer>();
        r->setMesh(squares({1, 0.5f, 0}, {1, 0.5f, 1}));
        r->setMaterial(m);
        const Vec3 facing{0, 0, -1};
        auto& plain = w.createObject("plain").addComponent<MeshRenderer>();
        plain.setMesh(std::make_shared<const Mesh>(
            "plain", std::vector<MeshVertex>{{{-1, -3, 0}, facing}, {{1, -3, 0}, facing}, {{1, -2, 0}, facing}, {{-1, -2, 0}, facing}},
            std::vector<uint32_t>{0, 2, 1, 0, 3, 2}, std::vector<Color>(4, Color{0.25f, 0.75f, 0.5f})));
        plain.setMaterial(m);
    });
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            r->setMesh(squares({0, 0.5f, 1}, {1, 0.5f, 1}));
            for (int i = 0; i < 61; ++i) tw->step();  // the first mesh's buffers let go meanwhile
        }
        tw->step();
        PixelImage shot;
        ASSERT_TRUE(Renderer::of(world()).captureFrame(shot));
        const Vec3 left = cam->worldToScreenPoint({-1.25f, 0, 0}), right = cam->worldToScreenPoint({1.25f, 0, 0});
        const Rgb l = at(shot, static_cast<int>(left.x), static_cast<int>(left.y));
        const Rgb g = at(shot, static_cast<int>(right.x), static_cast<int>(right.y));
        EXPECT_TRUE(near(l, round == 0 ? Color{1, 0.5f, 0} : Color{0, 0.5f, 1}))
            << "round " << round << ", white texel: " << l.r << " " << l.g << " " << l.b;
        EXPECT_TRUE(near(g, {0, 0.5f, 0})) << "round " << round << ", green texel: " << g.r << " " << g.g << " " << g.b;
        const Vec3 below = cam->worldToScreenPoint({0, -2.5f, 0});
        const Rgb p = at(shot, static_cast<int>(below.x), static_cast<int>(below.y));
        EXPECT_TRUE(near(p, {0.25f, 0.75f, 0.5f})) << "plain: " << p.r << " " << p.g << " " << p.b;
    }
}

// Records the first touch each frame.
struct TouchLog : Behaviour<TouchLog> {
    std::vector<Touch> seen;
    bool f3 = false;
    std::string typed;
    void update() override {
        if (Input::touchCount() > 0) seen.push_back(Input::getTouch(0));
        f3 = f3 || Input::getKeyDown(Key::F3);
        typed += Input::textTyped();
    }
};

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

TEST_F(WindowRender, MouseSwipeKeysAndTextReachComponentsWithYGrowingUpwards) {
    TouchLog* log = nullptr;
    tw->loadScene([&](World& w) { log = &w.createObject("log").addComponent<TouchLog>(); });
    tw->step();
    // Let the window settle: the server's own pointer and focus events come first.
    for (int i = 0; i < 5; ++i) {
        window->pumpEvents(world());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // An upward swipe on screen: SDL's y shrinks, ours grows.
    const int ys[] = {800, 600, 400};
    push(mouse(SDL_MOUSEBUTTONDOWN, 100, ys[0]));
    for (int f = 0; f < 3; ++f) {
        if (f == 1) push(mouse(SDL_MOUSEMOTION, 100, ys[1]));
        if (f == 2) {
            push(mouse(SDL_MOUSEMOTION, 100, ys[2]));
            push(mouse(SDL_MOUSEBUTTONUP, 100, ys[2]));
        }
        ASSERT_TRUE(window->pumpEvents(world()));
        tw->step();
    }
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F3;
    push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "h\xC3\xA9");
    push(text);
    ASSERT_TRUE(window->pumpEvents(world()));
    tw->step();

    ASSERT_EQ(log->seen.size(), 3u);
    EXPECT_EQ(log->seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(log->seen[0].position, (Vec2{100, 959 - 800}));
    EXPECT_EQ(log->seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(log->seen[1].position, (Vec2{100, 959 - 600}));
    EXPECT_EQ(log->seen[2].phase, TouchPhase::Ended);
    EXPECT_EQ(log->seen[2].position, (Vec2{100, 959 - 400}));
    EXPECT_TRUE(log->f3);
    EXPECT_EQ(log->typed, "h\xC3\xA9");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(window->pumpEvents(world()));
}

TEST_F(WindowRender, ResizedWindowBecomesTheWorldsScreenSize) {
    tw->loadScene([](World& w) { w.createObject("cam").addComponent<Camera>(); });
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 700);
    for (int i = 0; i < 100 && world().screenWidth() != 400; ++i) {
        window->pumpEvents(world());
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(world().screenWidth(), 400);
    EXPECT_EQ(world().screenHeight(), 700);
    tw->step();
    PixelImage img;
    ASSERT_TRUE(Renderer::of(world()).captureFrame(img));
    EXPECT_EQ(img.width, 400);
    EXPECT_EQ(img.height, 700);
    EXPECT_FLOAT_EQ(Camera::main()->aspect(), 400.0f / 700.0f);
}

}  // namespace
