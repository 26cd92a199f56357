// Pattern mode in the headless game scene: the time to build the largest board from its level
// text, the cost of a frame while a 9 x 11 board is played, and the cost of a hand-over from
// board to board (its frames, from the new board's placement to the old board's clean-up and the
// landing).
#include <benchmark/benchmark.h>

#include "PatternGame.h"
#include "modes/pattern/grids/PatternGrids.h"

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

}  // namespace
