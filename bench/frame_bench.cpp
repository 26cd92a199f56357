// Whole frames of the heaviest scene in a window: a hand-over from a 9 x 9 board to a 9 x 11
// board, then a round on the 9 x 11 board, drawn at 540 x 960 and at 1080 x 1920, for a new player
// (the terms and name dialogs stand over the round) and for a returning one. A frame is the whole
// of it: events, game, gathering, drawing and presenting. Needs a display as large as the window
// (`make bench` starts one); the counters give the mean frame, its 95th percentile, the rate, and
// the processor time of the whole process a frame (the software renderer's threads included),
// which a busy machine disturbs less than the clock, and the 3D instances and the pixels cleared of
// the last frame.
// With CUBILOOM_BENCH_SHOTS naming a folder, the last frame of each case is saved there as a PNG.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "PhoneWindow.h"
#include "PatternGame.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Window.h"

namespace {

using bench_support::PatternGame;
using Clock = std::chrono::steady_clock;

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

constexpr int kRoundFrames = 180;

void BM_WholeFrameHeaviestScene(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const bool returning = state.range(2) != 0;
    engine::Log::setEcho(false);
    auto window = bench_support::openPhoneWindow(state, width, height);
    if (!window) return;
    {
        auto gl = std::make_unique<engine::GlBackend>(*window);
        if (!gl->ok()) {
            state.SkipWithError(gl->error().c_str());
            return;
        }
        engine::GlBackend* backend = gl.get();
        PatternGame::Options o;
        o.returningPlayer = returning;
        o.settingsOnDisk = true;
        o.backend = std::move(gl);
        o.screenWidth = width;
        o.screenHeight = height;
        PatternGame game(std::move(o));
        game.HandOver(59);  // a 9 x 9 board to start from

        std::vector<double> frames;
        double total = 0, cpu = 0;
        int drawCalls = 0, drawnInstances = 0, cleared = 0;
        for (auto _ : state) {
            frames.clear();
            const auto begin = Clock::now();
            const double cpuBegin = processCpuMs();
            auto frame = [&] {
                const auto t0 = Clock::now();
                window->pumpEvents(game.world);
                game.world.runFrame(PatternGame::kFrame);
                frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            };
            game.PlaceStep(60);  // the 9 x 11 board
            for (int i = 0; i < PatternGame::kHandOverFrames; ++i) frame();
            game.StartRound();
            for (int i = 0; i < kRoundFrames; ++i) frame();
            total += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            cpu += processCpuMs() - cpuBegin;
            drawCalls = backend->drawCalls();
            drawnInstances = backend->instancesDrawn();
            cleared = backend->pixelsCleared();
            state.PauseTiming();
            if (const char* shots = std::getenv("CUBILOOM_BENCH_SHOTS"))
                engine::Renderer::of(game.world)
                    .saveScreenshot(std::string(shots) + "/heaviest-" + std::to_string(width) + "x" +
                                    std::to_string(height) + (returning ? "-returning" : "-fresh") + ".png");
            game.HandOver(59);
            state.ResumeTiming();
        }
        std::sort(frames.begin(), frames.end());
        const double count = static_cast<double>(frames.size()) * static_cast<double>(state.iterations());
        const double mean = total / count;
        state.counters["frame_ms"] = mean;
        state.counters["p95_ms"] = frames[frames.size() * 95 / 100];
        state.counters["fps"] = 1000.0 / mean;
        state.counters["cpu_ms"] = cpu / count;
        state.counters["draws"] = drawCalls;
        const engine::RenderStats& drawn = engine::Renderer::of(game.world).stats();
        state.counters["items2D"] = drawn.quads2D + drawn.texts2D + drawn.images2D;
        state.counters["instances"] = drawn.instances;
        state.counters["drawn_instances"] = drawnInstances;
        state.counters["cleared_px"] = cleared;
    }
}
BENCHMARK(BM_WholeFrameHeaviestScene)
    ->ArgNames({"w", "h", "returning"})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 0})
    ->Args({1080, 1920, 1})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
