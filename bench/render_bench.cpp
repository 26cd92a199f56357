// Frame cost of a board of 10,000 instanced cells with 300 screen items on top: headless (the
// gathering alone) and in a window (gathering, drawing with OpenGL and presenting). The window
// cases need a display; `make bench` starts a virtual one when there is none.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlBackend.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"

using namespace engine;

namespace {

// 300 items as the user interface would hand them over: panels, bars and labels.
struct UiPainter : Painter2D {
    int count = 0;
    void paint(DrawList2D& out) override {
        // Positions come from the index alone, so every frame gets the same items. Item 14 lands
        // at x = 518 % 500 = 18 and y = 742.
        for (int i = 0; i < count; ++i) {
            Draw2DItem it;
            float x = static_cast<float>((i * 37) % 500), y = static_cast<float>((i * 53) % 900);
            it.rect = {x, y, 40, 24};
            // Every third item is a label, so 300 items give 100 texts, each with its own string,
            // and 200 panels.
            if (i % 3 == 2) {
                it.kind = Draw2DItem::Kind::Text;
                it.text = "Score " + std::to_string(i);
                it.fontSize = 18;
                it.color = Color::black();
            } else {
                // Red grows with the index and reaches 0.796 at item 298, the last panel of 300;
                // from item 401 on it would pass 1.
                it.color = {0.2f + 0.002f * i, 0.5f, 0.8f, 0.9f};
                it.fillAmount = (i % 2) ? 1.0f : 0.6f;
            }
            out.items.push_back(std::move(it));
        }
    }
};

// `cells` is captured by value because the world keeps the builder after registration.
void buildBoard(World& w, int cells) {
    static const Color kColors[8] = {
        {1, 0, 0},          {0, 1, 0}, {0, 0, 1}, {1, 0.5f, 0}, {1, 0.45f, 0.75f}, {1, 1, 0}, {0.25f, 0.88f, 0.82f},
        {0.55f, 0.2f, 0.9f}};
    w.registerScene(1, "bench", [cells](World& world) {
        GameObject& cam = world.createObject("cam");
        cam.setTag("MainCamera");
        cam.transform().setPosition({50, 90, -40});
        cam.transform().setEulerAngles({55, 0, 0});
        cam.addComponent<Camera>();
        // Eight materials are shared by all cells in turn, so 10,000 cells use 8 materials, 1,250
        // cells each.
        std::shared_ptr<Material> materials[8];
        for (int i = 0; i < 8; ++i) materials[i] = Material::create(kColors[i]);
        GameObject& board = world.createObject("board");
        for (int i = 0; i < cells; ++i) {
            GameObject& cell = world.createObject("cell", &board);
            // Rows of 100 along x: cell 250 sits at x = 50, z = 2, and 10,000 cells fill a 100 by
            // 100 square.
            cell.transform().setLocalPosition({static_cast<float>(i % 100), 0, static_cast<float>(i / 100)});
            cell.transform().setLocalScale({0.9f, 0.9f, 0.9f});
            cell.addComponent<MeshRenderer>(PrimitiveType::Cube, materials[i % 8]);
        }
    });
    // Loaded at once, so the board stands when this returns and no timed frame pays for building
    // it.
    w.loadSceneNow(1);
}

void BM_HeadlessFrame(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    w.setScreenSize(540, 960);
    UiPainter ui;
    ui.count = static_cast<int>(state.range(1));
    Renderer::of(w).addPainter(ui);
    buildBoard(w, static_cast<int>(state.range(0)));
    // One untimed frame first, so work done only on the first frame stays out of the result.
    w.runFrame(1.0f / 60.0f);
    for (auto _ : state) w.runFrame(1.0f / 60.0f);
    // A rate counter is divided by the measured time, which here is processor time: 600 frames in
    // 2 s show as 300.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["instances"] = Renderer::of(w).stats().instances;
}
// The arguments are cells, then items; the second and third cases each drop one of them, which
// separates their costs.
BENCHMARK(BM_HeadlessFrame)->Args({10000, 300})->Args({10000, 0})->Args({0, 300})->Unit(benchmark::kMicrosecond);

// Only the renderer's step: what drawing adds to a frame without a window.
void BM_HeadlessGather(benchmark::State& state) {
    Log::setEcho(false);
    World w;
    UiPainter ui;
    ui.count = 300;
    Renderer& r = Renderer::of(w);
    r.addPainter(ui);
    buildBoard(w, 10000);
    // Calls the renderer directly instead of `runFrame`, so the rest of the world's frame is not
    // timed.
    for (auto _ : state) r.render();
    // Items here are board cells; the 300 screen items are not counted.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_HeadlessGather)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
    Log::setEcho(false);
    std::string why;
    Window::Options o;
    // With vsync on, presenting would wait for the display and the frame rate would measure its
    // refresh.
    o.vsync = false;
    auto window = Window::open(o, why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    {
        // The inner block destroys the world before the window that the backend was built on.
        World w;
        auto gl = std::make_unique<GlBackend>(*window);
        // Checked before the move below, which leaves `gl` empty.
        if (!gl->ok()) {
            state.SkipWithError(gl->error().c_str());
            return;
        }
        Renderer& r = Renderer::of(w);
        r.setBackend(std::move(gl));
        w.setScreenSize(window->drawableWidth(), window->drawableHeight());
        UiPainter ui;
        ui.count = static_cast<int>(state.range(1));
        r.addPainter(ui);
        buildBoard(w, static_cast<int>(state.range(0)));
        for (int i = 0; i < 3; ++i) w.runFrame(1.0f / 60.0f);  // buffers and glyphs made
        for (auto _ : state) {
            window->pumpEvents(w);
            w.runFrame(1.0f / 60.0f);
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["instances"] = r.stats().instances;
        // `ui` is declared after `w` and so destroyed first; it is taken off the renderer while it
        // still exists.
        r.removePainter(ui);
    }
}
// Wall time, since waiting on the graphics driver or the display uses no processor time; the fps
// rate follows it too.
BENCHMARK(BM_WindowFrame)
    ->Args({10000, 300})
    ->Args({10000, 0})
    ->Args({0, 300})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
