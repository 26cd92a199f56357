// Whole frames of paint mode in a window: the 40 x 40 canvas as its entry lays it out, and a
// 100 x 100 painting loaded onto it (the largest canvas a file holds), with the character hopping
// and painting all the while, at 540 x 960 and 1080 x 1920. Counters: the mean frame, its 95th
// percentile, the rate, the process's processor time a frame, the draws, and the time of the
// entry (the 40 x 40 grid laid out) and of the load. Needs a display as large as the window
// (`make bench` starts one). With CUBILOOM_BENCH_SHOTS naming a folder, the last frame of each
// case is saved there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "controller/FirstRunDefaults.h"
#include "controller/GameManager.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "platform/EngineModules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "player/PlayerInteraction.h"
#include "player/PlayerMovement.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kFrames = 240;

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// A 100 x 100 painting in the palette's colours, as a file would hold it.
cubiloom::nrbf::CanvasContent bigPainting() {
    cubiloom::nrbf::CanvasContent c;
    c.savedCubeData.reserve(5 * 100 * 100);
    for (int z = 1; z <= 100; ++z)
        for (int x = 0; x < 100; ++x) {
            const float t = static_cast<float>((x * 7 + z * 3) % 48) / 47.0f;
            c.savedCubeData.insert(c.savedCubeData.end(),
                                   {static_cast<float>(x), static_cast<float>(z), t, 1 - t, 0.5f});
        }
    c.savedWidth = c.savedHeight = 100;
    return c;
}

void BM_PaintCanvasFrames(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool big = state.range(2) != 0;
    engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
    std::string why;
    engine::Window::Options wo;
    wo.width = width;
    wo.height = height;
    wo.vsync = false;
    wo.resizable = false;
    auto window = engine::Window::open(wo, why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    if (window->drawableWidth() != width || window->drawableHeight() != height) {
        state.SkipWithError("the display gives a smaller window");
        return;
    }
    const std::string dir = testing_support::uniqueTempDir("cubiloom-paint-bench");
    engine::DataFolder::setPath(dir);
    {
        auto gl = std::make_unique<engine::GlBackend>(*window);
        if (!gl->ok()) {
            state.SkipWithError(gl->error().c_str());
            return;
        }
        engine::GlBackend* backend = gl.get();
        engine::Settings settings;
        engine::Settings::install(&settings);
        FirstRunDefaults::writeIfFirstRun(settings);
        settings.setInt("BeginVideo", 1);
        settings.setInt("PlayerNameCheck", 1);
        settings.setString("PlayerName", "Bench");
        settings.setInt("PaintTutorial", 11);
        engine::Random::seed(7);
        engine::World world;
        engine::Renderer::of(world).setBackend(std::move(gl));
        world.setScreenSize(width, height);
        engine::installEngineModules(world);
        scene::registerScenes(world);
        world.loadSceneNow(scene::kGameScene);
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) world.runFrame(kFrame);
        };
        auto press = [&](const char* name) {
            engine::GameObject* g = world.find(name);
            engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
            if (!b || !b->press()) engine::Log::error(std::string("bench: cannot press ") + name);
        };
        frames(2);
        // The way a player comes in: Play, Paint, the 40 x 40 canvas.
        press("playButton");
        frames(1);
        press("paintButton");
        frames(1);
        const auto entry = Clock::now();
        press("paint40_40PlayButton");
        frames(1);
        const double entryMs = msSince(entry);
        LevelPaintFixedGenerator* builder = LevelPaintFixedGenerator::InstanceOf(40);
        double loadMs = 0;
        if (big) {
            const auto load = Clock::now();
            builder->ApplySaved(bigPainting());
            frames(1);
            loadMs = msSince(load);
        }
        frames(60);
        GameManager* gm = GameManager::instance.get();
        auto* movement = gm->playerInformation->getComponent<PlayerMovement>();
        gm->playerInformation->getComponent<PlayerInteraction>()->PaintPaletteColour(4);
        movement->JumpForwards();
        frames(20);

        std::vector<double> times;
        double total = 0, cpu = 0;
        int step = 0;
        for (auto _ : state) {
            times.clear();
            const auto begin = Clock::now();
            const double cpuBegin = processCpuMs();
            for (int i = 0; i < kFrames; ++i) {
                // A hop every 18 frames, round a square of four cells.
                if (i % 18 == 0) {
                    switch (step++ % 4) {
                        case 0: movement->JumpRight(); break;
                        case 1: movement->JumpForwards(); break;
                        case 2: movement->JumpLeft(); break;
                        default: movement->JumpBackwards(); break;
                    }
                }
                const auto t0 = Clock::now();
                window->pumpEvents(world);
                world.runFrame(kFrame);
                times.push_back(msSince(t0));
            }
            total += msSince(begin);
            cpu += processCpuMs() - cpuBegin;
            state.PauseTiming();
            if (const char* shots = std::getenv("CUBILOOM_BENCH_SHOTS"))
                engine::Renderer::of(world).saveScreenshot(std::string(shots) + "/paint-" + (big ? "100" : "40") + "-" +
                                                           std::to_string(width) + "x" + std::to_string(height) +
                                                           ".png");
            state.ResumeTiming();
        }
        std::sort(times.begin(), times.end());
        const double count = static_cast<double>(times.size()) * static_cast<double>(state.iterations());
        const double mean = total / count;
        state.counters["frame_ms"] = mean;
        state.counters["p95_ms"] = times[times.size() * 95 / 100];
        state.counters["fps"] = 1000.0 / mean;
        state.counters["cpu_ms"] = cpu / count;
        state.counters["draws"] = backend->drawCalls();
        state.counters["cells"] = static_cast<double>(builder->cubes.size());
        state.counters["entry_ms"] = entryMs;
        state.counters["load_ms"] = loadMs;
        engine::Settings::install(nullptr);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PaintCanvasFrames)
    ->ArgNames({"w", "h", "big"})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
