// Snake mode in a long run: the cost of a frame of play at cube 100 and at cube 10,000, played from
// the Play button by the tests' bot (tests/modes/snake/SnakeBot.h), which hops at 30 frames a
// second and picks the colours as a person does. The way to the cube is played headless and not
// measured; then every frame while the bot plays the next 50 cubes is timed. The two must be equal
// within noise: the path behind the character goes as the path ahead is laid. `window` 1 draws the
// measured frames in a 1080 x 1920 window (needs a display that large; `make bench` starts one).
// Counters: the mean frame, its 95th percentile, the process's processor time a frame, the live
// objects and the physics colliders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PhoneWindow.h"
#include "controller/FirstRunDefaults.h"
#include "modes/snake/SnakeBot.h"
#include "platform/EngineModules.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "scene/Scenes.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kPlayFrame = 1.0f / 30;
constexpr int kMeasuredCubes = 50;

// The processor time of the whole process (the software renderer's threads included), which a busy
// machine disturbs less than the clock.
double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A returning player's game scene with a Snake run started from the Play button.
class SnakeGame {
public:
    explicit SnakeGame(int width, int height) {
        engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
        dir_ = testing_support::uniqueTempDir("cubiloom-snake-bench");
        engine::DataFolder::setPath(dir_);
        settings_ = std::make_unique<engine::Settings>(dir_ + "/settings.db");
        engine::Settings::install(settings_.get());
        FirstRunDefaults::writeIfFirstRun(*settings_);
        settings_->setInt("BeginVideo", 1);
        settings_->setInt("PlayerNameCheck", 1);
        settings_->setString("PlayerName", "Bench");
        engine::Random::seed(11);
        world.setScreenSize(width, height);
        engine::installEngineModules(world);
        scene::registerScenes(world);
        world.loadSceneNow(scene::kGameScene);
        world.runFrame(kPlayFrame);
        bot.Press("playButton");
        bot.Press("snakePlayButton");
    }
    ~SnakeGame() {
        engine::Settings::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Plays until `cubes` cubes are filled; false, logged, when the bot gives up.
    bool PlayTo(int cubes) {
        while (bot.filled < cubes)
            if (!bot.HopOn()) {
                engine::Log::error("snake bench: the bot stopped at cube " + std::to_string(bot.filled) + ": " +
                                   bot.error);
                return false;
            }
        return true;
    }

    engine::World world;
    std::vector<double> frames;  // ms of each measured frame
    bool measuring = false;
    engine::Window* window = nullptr;
    snake_test::SnakeBot bot{world, [this](float dt) { Frame(dt); }, kPlayFrame};

private:
    void Frame(float dt) {
        if (!measuring) {
            world.runFrame(dt);
            return;
        }
        const auto t0 = Clock::now();
        if (window) window->pumpEvents(world);
        world.runFrame(dt);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }

    std::string dir_;
    std::unique_ptr<engine::Settings> settings_;
};

void BM_SnakeFrameAtCube(benchmark::State& state) {
    const int cube = static_cast<int>(state.range(0));
    const bool windowed = state.range(1) != 0;
    std::unique_ptr<engine::Window> window;
    if (windowed && !(window = bench_support::openPhoneWindow(state, 1080, 1920))) return;
    SnakeGame game(1080, 1920);
    if (!game.PlayTo(cube)) {
        state.SkipWithError("the bot stopped before the cube");
        return;
    }
    if (window) {
        auto gl = std::make_unique<engine::GlBackend>(*window);
        if (!gl->ok()) {
            state.SkipWithError(gl->error().c_str());
            return;
        }
        engine::Renderer::of(game.world).setBackend(std::move(gl));
        game.window = window.get();
        game.bot.Seconds(0.5);  // the first frames drawn upload the meshes
    }
    game.measuring = true;
    const double cpuBegin = processCpuMs();
    for (auto _ : state) {
        const size_t before = game.frames.size();
        if (!game.PlayTo(game.bot.filled + kMeasuredCubes)) {
            state.SkipWithError("the bot stopped while measured");
            break;
        }
        double ms = 0;
        for (size_t i = before; i < game.frames.size(); ++i) ms += game.frames[i];
        state.SetIterationTime(ms / 1000);
    }
    game.measuring = false;
    const double cpu = processCpuMs() - cpuBegin;
    std::vector<double> sorted = game.frames;
    std::sort(sorted.begin(), sorted.end());
    double total = 0;
    for (double f : sorted) total += f;
    if (!sorted.empty()) {
        state.counters["frame_ms"] = total / static_cast<double>(sorted.size());
        state.counters["p95_ms"] = sorted[sorted.size() * 95 / 100];
    }
    state.counters["frames"] = static_cast<double>(sorted.size());
    if (!sorted.empty()) state.counters["cpu_ms"] = cpu / static_cast<double>(sorted.size());
    state.counters["live"] = engine::Entity::liveCount();
    state.counters["colliders"] = static_cast<double>(engine::PhysicsWorld::of(game.world).colliderCount());
    state.counters["round"] = LevelSnakeGeneratorScript::instance->totalRoundsCounter;
    if (window) engine::Renderer::of(game.world).setBackend(nullptr);
}
BENCHMARK(BM_SnakeFrameAtCube)
    ->ArgNames({"cube", "window"})
    ->Args({100, 0})
    ->Args({10000, 0})
    ->Args({100, 1})
    ->Args({10000, 1})
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
