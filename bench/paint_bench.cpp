// Whole frames of paint mode: the 40 x 40 canvas as its entry lays it out, the big canvas at its
// largest (100 x 100, made through its size dialog, a painting loaded onto it), and the largest
// colour-by-number picture (5,183 numbered cells, half of them painted by a load), with the
// character hopping and painting all the while; in a window at 540 x 960 and 1080 x 1920, and
// headless (no window, nothing drawn: the frame's own work). Counters: the mean frame, its 95th
// percentile, the rate, the processor time a frame of the process and of the main thread alone,
// the draws, the 3D triangles of the last frame, the cells, and the time of the entry and of the
// load. The windowed cases need a display as large as the window
// (`make bench` starts one). With CUBILOOM_BENCH_SHOTS naming a folder, the last frame of each
// windowed case is saved there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PhoneWindow.h"
#include "controller/FirstRunDefaults.h"
#include "controller/GameManager.h"
#include "paint/ColorByNumberPictures.h"
#include "paint/LevelPaintColorByNumberGenerator.h"
#include "paint/LevelPaintFixedGenerator.h"
#include "paint/LevelPaintX_XGenerator.h"
#include "paint/PaintFiles.h"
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
#include "platform/ui/InputField.h"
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

// The calling thread's own: the game and the driver's work on its vertices, without its helpers.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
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

// Half of picture 5's cells in their buttons' colours, the rest white, as a save would hold it.
void writeHalfPaintedPicture(const ColorByNumberPicture& row) {
    const auto& grid = row.grid();
    if (!grid) return;
    cubiloom::nrbf::PictureContent p{cubiloom::nrbf::SingleMatrix(row.cells, 3)};
    for (int i = 0; i < row.cells; ++i) {
        const bool painted = i >= row.cells / 2;
        const engine::Color c = painted ? grid->buttons[static_cast<size_t>(grid->numbers[static_cast<size_t>(i)] - 1)]
                                        : engine::Color::white();
        p.cubesColor.set(i, 0, c.r);
        p.cubesColor.set(i, 1, c.g);
        p.cubesColor.set(i, 2, c.b);
    }
    PaintFiles::SavePicture(row.file(), p);
}

enum Surface { kFixed40 = 0, kBigCanvas = 1, kPicture5 = 2 };

void BM_PaintCanvasFrames(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const auto surface = static_cast<Surface>(state.range(2));
    const bool windowed = state.range(3) != 0;
    engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
    std::unique_ptr<engine::Window> window;
    if (windowed && !(window = bench_support::openPhoneWindow(state, width, height))) return;
    const std::string dir = testing_support::uniqueTempDir("cubiloom-paint-bench");
    engine::DataFolder::setPath(dir);
    {
        std::unique_ptr<engine::GlBackend> gl;
        if (window) {
            gl = std::make_unique<engine::GlBackend>(*window);
            if (!gl->ok()) {
                state.SkipWithError(gl->error().c_str());
                return;
            }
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
        if (gl) engine::Renderer::of(world).setBackend(std::move(gl));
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
        const ColorByNumberPicture& picture5 = *ColorByNumberPictures::Of(5);
        if (surface == kPicture5) writeHalfPaintedPicture(picture5);
        frames(2);
        // The way a player comes in: Play, Paint, then the surface's entry.
        press("playButton");
        frames(1);
        press("paintButton");
        frames(1);
        const auto entry = Clock::now();
        double loadMs = 0;
        size_t cells = 0;
        if (surface == kFixed40) {
            press("paint40_40PlayButton");
            frames(1);
            cells = LevelPaintFixedGenerator::InstanceOf(40)->cubes.size();
        } else if (surface == kBigCanvas) {
            press("paintX_XPlayButton");
            press("paintPlayMemorySpace01Button");
            frames(1);
            press("createPaintX_XButton");
            for (const char* field : {"createPatternX_XWidthInputField", "createPatternX_XHeightInputField"})
                world.find(field)->getComponent<engine::InputField>()->setText("100");
            press("createPatternButton");
            frames(1);
            LevelPaintX_XGenerator* builder = LevelPaintX_XGenerator::instance.get();
            // The painting of a whole canvas over the white one, as the fixed canvas's load does.
            const auto load = Clock::now();
            builder->ApplySaved(bigPainting());
            frames(1);
            loadMs = msSince(load);
            cells = builder->cubes.size();
        } else {
            press("paintCBNButton");
            press(picture5.entryButton().c_str());
            frames(1);
            const auto load = Clock::now();
            press(picture5.loadButton().c_str());
            frames(1);
            loadMs = msSince(load);
            cells = LevelPaintColorByNumberGenerator::InstanceOf(5)->cubes.size();
        }
        const double entryMs = msSince(entry) - loadMs;
        frames(60);
        GameManager* gm = GameManager::instance.get();
        auto* movement = gm->playerInformation->getComponent<PlayerMovement>();
        gm->playerInformation->getComponent<PlayerInteraction>()->SetPlayerToCorrectColor(0.9f, 0.3f, 0.2f);
        gm->currentPaintColorImage->setColor({0.9f, 0.3f, 0.2f, 1});
        movement->JumpForwards();
        frames(20);

        std::vector<double> times;
        double total = 0, cpu = 0, mainCpu = 0;
        int step = 0;
        for (auto _ : state) {
            times.clear();
            const auto begin = Clock::now();
            const double cpuBegin = processCpuMs(), mainBegin = threadCpuMs();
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
                if (window) window->pumpEvents(world);
                world.runFrame(kFrame);
                times.push_back(msSince(t0));
            }
            total += msSince(begin);
            cpu += processCpuMs() - cpuBegin;
            mainCpu += threadCpuMs() - mainBegin;
            state.PauseTiming();
            static constexpr const char* kNames[] = {"40", "big-100", "picture-5"};
            if (const char* shots = std::getenv("CUBILOOM_BENCH_SHOTS"); shots && window)
                engine::Renderer::of(world).saveScreenshot(std::string(shots) + "/paint-" + kNames[surface] + "-" +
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
        state.counters["main_cpu_ms"] = mainCpu / count;
        state.counters["draws"] = backend ? backend->drawCalls() : 0;
        const engine::RenderFrame& last = engine::Renderer::of(world).lastFrame();
        double triangles = 0;
        for (size_t i = 0; i < last.batchCount(); ++i)
            triangles += static_cast<double>(last.batch(i).mesh->triangleCount() * last.batch(i).instances.size());
        state.counters["triangles"] = triangles;
        state.counters["cells"] = static_cast<double>(cells);
        state.counters["entry_ms"] = entryMs;
        state.counters["load_ms"] = loadMs;
        engine::Settings::install(nullptr);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_PaintCanvasFrames)
    ->ArgNames({"w", "h", "surface", "window"})
    ->Args({540, 960, kFixed40, 1})
    ->Args({1080, 1920, kFixed40, 1})
    ->Args({1080, 1920, kBigCanvas, 1})
    ->Args({1080, 1920, kPicture5, 1})
    ->Args({1080, 1920, kBigCanvas, 0})
    ->Args({1080, 1920, kPicture5, 0})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
