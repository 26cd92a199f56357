// Pattern mode in the headless game scene: the time to build the largest board from its level
// text, the cost of a frame while a 9 x 11 board is played, the cost of a hand-over from board to
// board (its frames, from the new board's placement to the old board's clean-up and the landing),
// and the memory of a run of 1,000 boards.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "PatternGame.h"
#include "modes/pattern/PatternBot.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/core/Entity.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Window.h"

namespace {

using bench_support::PatternGame;

void BM_PatternBuild9x11Board(benchmark::State& state) {
    PatternGame game;
    engine::GameObject& tmpl = *game.world.assets().find("pattern5_9_11");
    int cubes = 0;
    for (auto _ : state) {
        engine::GameObject& board = game.world.instantiate(tmpl);
        cubes += FindPatternGrid(board, PatternGridRow(9, 11))->cubeNumber;
        state.PauseTiming();
        game.world.destroyImmediate(board);
        state.ResumeTiming();
    }
    state.counters["cubes"] = benchmark::Counter(cubes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PatternBuild9x11Board)->Unit(benchmark::kMicrosecond);

void BM_PatternFrameOn9x11Board(benchmark::State& state) {
    PatternGame game;
    game.HandOver(60);  // step 60: a 9 x 11 board
    game.StartRound();
    const int cubes = game.gm->cubeNumberTillWin;
    for (auto _ : state) game.world.runFrame(PatternGame::kFrame);
    state.counters["cubesToFill"] = cubes;
    state.counters["roundOn"] = game.gm->isPatternRoundStarted ? 1 : 0;
}
BENCHMARK(BM_PatternFrameOn9x11Board)->Unit(benchmark::kMicrosecond);

void BM_PatternHandOver(benchmark::State& state) {
    PatternGame game;
    int k = 40;
    int64_t frames = 0;
    for (auto _ : state) {
        k = k % 60 + 1;
        frames += game.HandOver(k);
    }
    // Items are frames: items per second read as the frame rate a hand-over plays at.
    state.SetItemsProcessed(frames);
}
BENCHMARK(BM_PatternHandOver)->Unit(benchmark::kMillisecond);

// A long run played by the bot of the tests, board after board, 1,000 of them. Memory must stay
// flat: the heap in use and the process's resident size after the first cycle and at the end,
// and their growth per board.
size_t heapInUse() { return mallinfo2().uordblks; }
size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    size_t kb = 0;
    while (status >> key)
        if (key == "VmRSS:") {
            status >> kb;
            break;
        }
    return kb * 1024;
}

void BM_PatternLongRunMemory(benchmark::State& state) {
    const int boards = static_cast<int>(state.range(0));
    for (auto _ : state) {
        PatternGame::Options o;
        o.returningPlayer = true;  // Play, Pattern, and the run starts
        o.settingsOnDisk = true;   // as the game keeps them
        std::unique_ptr<engine::Window> window;
        if (state.range(1) != 0) {
            // In a window: the drawing side's memory counts as well.
            std::string why;
            engine::Window::Options wo;
            wo.vsync = false;
            window = engine::Window::open(wo, why);
            auto gl = window ? std::make_unique<engine::GlBackend>(*window) : nullptr;
            if (!gl || !gl->ok()) {
                state.SkipWithError(("no window: " + why).c_str());
                return;
            }
            o.screenWidth = window->drawableWidth();
            o.screenHeight = window->drawableHeight();
            o.backend = std::move(gl);
        }
        PatternGame game(std::move(o));
        pattern_test::PatternBot bot(
            game.world, [&](float dt) { game.world.runFrame(dt); }, 1.0f / 30, 0.1f);
        bot.Seconds(1.0);
        const int settle = 60;  // one cycle of the sequence: every board size has been built once
        size_t heapAt = 0, rssAt = 0, entitiesAt = 0;
        int played = 0;
        for (; played < boards; ++played) {
            const int step = game.sequence->patternNumber;
            if (played > 0 &&
                !bot.WaitForLanding(LevelEndlessGeneratorScript::StepOfSize((step - 1) % 20 + 1).jump.data()))
                break;
            if (!bot.ClearBoard()) break;
            if (std::getenv("CUBILOOM_BENCH_TRACE") && ((played + 1) % 50 == 0 || played < 5)) {
                malloc_trim(0);
                std::fprintf(stderr, "board %d heap %zu rss %zu entities %u\n", played + 1, heapInUse(),
                             residentBytes(), engine::Entity::liveCount());
            }
            if (played + 1 == settle) {
                malloc_trim(0);
                heapAt = heapInUse();
                rssAt = residentBytes();
                entitiesAt = engine::Entity::liveCount();
            }
        }
        if (played < boards)
            state.SkipWithError(("the bot stopped at board " + std::to_string(played) + ": " + bot.error).c_str());
        malloc_trim(0);
        const double per = static_cast<double>(played - settle);
        state.counters["boards"] = played;
        state.counters["heap_MB"] = static_cast<double>(heapInUse()) / 1e6;
        state.counters["heap_growth_B_per_board"] =
            (static_cast<double>(heapInUse()) - static_cast<double>(heapAt)) / per;
        state.counters["rss_MB"] = static_cast<double>(residentBytes()) / 1e6;
        state.counters["rss_growth_B_per_board"] =
            (static_cast<double>(residentBytes()) - static_cast<double>(rssAt)) / per;
        state.counters["entities_growth"] =
            static_cast<double>(engine::Entity::liveCount()) - static_cast<double>(entitiesAt);
    }
}
BENCHMARK(BM_PatternLongRunMemory)
    ->ArgNames({"boards", "window"})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
