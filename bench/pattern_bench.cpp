// Pattern mode in the headless game scene: the time to build the largest board from its level
// text, the cost of a frame while a 9 x 11 board is played, and the cost of a hand-over from
// board to board (its frames, from the new board's placement to the old board's clean-up and the
// landing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "controller/GameManager.h"
#include "modes/pattern/LevelEndlessGeneratorScript.h"
#include "modes/pattern/grids/PatternGrids.h"
#include "platform/EngineModules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "scene/PatternBoards.h"
#include "scene/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The game scene with a Pattern run started on its start board.
class PatternGame {
public:
    PatternGame() {
        engine::Log::setEcho(false);
        dir_ = (std::filesystem::temp_directory_path() / "cubiloom-pattern-bench").string();
        std::filesystem::create_directories(dir_);
        engine::DataFolder::setPath(dir_);
        engine::Settings::install(&settings_);
        engine::Random::seed(7);
        engine::installEngineModules(world);
        scene::registerScenes(world);
        world.loadSceneNow(scene::kGameScene);
        sequence = world.findComponent<LevelEndlessGeneratorScript>(true);
        if (!sequence) sequence = &scene::buildPatternSequence(world);
        Frames(2);
        gm = GameManager::instance.get();
        gm->isGameStarted = true;
        sequence->GenerateLevel();
        gm->endlessGame = true;
        Frames(60);
    }
    ~PatternGame() {
        engine::Settings::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    // Places step k and plays its hand-over to the end: the jump, the old board's clean-up and
    // the character coming to rest. Answers the frames it took.
    int HandOver(int k) {
        sequence->patternNumber = k;
        sequence->GenerateLevel();
        const int frames = static_cast<int>((0.5f + 2.2f) / kFrame);
        Frames(frames);
        return frames;
    }

    engine::Settings settings_;
    engine::World world;
    GameManager* gm = nullptr;
    LevelEndlessGeneratorScript* sequence = nullptr;

private:
    std::string dir_;
};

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
    game.gm->StartPatternButton_isClicked();
    game.gm->totalTimeOfPattern = 1e9f;  // the round runs, and runs on for the whole measurement
    const int cubes = game.gm->cubeNumberTillWin;
    for (auto _ : state) game.world.runFrame(kFrame);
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
