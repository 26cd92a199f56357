// Whole frames of the scenes that are not paint mode, in a window at 1080 x 1920: the character
// editor with 38 parts on the body, the boss fights of levels 30, 40 and 50 some seconds in (the
// character spared, so the fight goes on), the level list, the character shop and a new player's
// start page under the terms dialog. A frame is the whole of it: events, game, gathering,
// drawing and presenting. Counters: the mean frame, its 95th percentile, the processor time a
// frame of the process and of the main thread alone, the draws and the 3D triangles of the last
// frame. Needs a display as large as the window (`make bench` starts one);
// bench/versus_glxgears.sh sets these beside glxgears. With CUBILOOM_BENCH_SHOTS naming a
// folder, the last frame of each case is saved there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PhoneWindow.h"
#include "characters/PartCatalogue.h"
#include "controller/FirstRunDefaults.h"
#include "controller/GameManager.h"
#include "editor/EditorPartLists.h"
#include "editor/PlayerEditorGeneratorScript.h"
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

enum Scene { kEditor38 = 0, kBoss30, kBoss40, kBoss50, kLevelList, kShop, kTermsDialog };
constexpr const char* kSceneNames[] = {"editor-38",  "boss-30", "boss-40",     "boss-50",
                                       "level-list", "shop",    "terms-dialog"};

class Game {
public:
    engine::World world;
    explicit Game(bool returning) {
        dir_ = testing_support::uniqueTempDir("cubiloom-scene-bench");
        engine::DataFolder::setPath(dir_);
        settings_ = std::make_unique<engine::Settings>();
        engine::Settings::install(settings_.get());
        if (returning) {
            FirstRunDefaults::writeIfFirstRun(*settings_);
            settings_->setInt("BeginVideo", 1);
            settings_->setInt("PlayerNameCheck", 1);
            settings_->setString("PlayerName", "Bench");
            settings_->setInt("LevelUnlocked", 51);
            settings_->setInt("EditorTutorial", 7);
        }
        engine::Random::seed(7);
    }
    ~Game() {
        engine::Settings::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.runFrame(kFrame);
    }
    bool press(const std::string& name) {
        engine::GameObject* g = world.find(name);
        engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
        const bool pressed = b && b->press();
        if (!pressed) engine::Log::error("bench: cannot press " + name);
        frames(1);
        return pressed;
    }

private:
    std::string dir_;
    std::unique_ptr<engine::Settings> settings_;
};

// Brings the scene to the state that is measured.
bool prepare(Game& game, Scene scene) {
    game.frames(2);
    switch (scene) {
        case kEditor38: {
            if (!game.press("playButton") || !game.press("characterEditorButton") ||
                !game.press("slot02CylinderButton"))
                return false;
            game.frames(140);
            PlayerEditorGeneratorScript* builder = PlayerEditorGeneratorScript::instance.get();
            if (!builder) return false;
            // Parts from every list in turn, set round the body as a player would spread them.
            int added = 0;
            const auto& kinds = PartCatalogue::Kinds();
            for (size_t k = 0; k < kinds.size() && added < 38; k += 2) {
                const auto& list = EditorPartLists::Lists()[static_cast<size_t>(EditorPartLists::ListOf(kinds[k]))];
                if (!game.press(std::string(list.openButton))) continue;
                if (game.press(EditorPartLists::ButtonName(kinds[k])))
                    if (engine::GameObject* part = builder->selectedGameObject.get()) {
                        const float a = static_cast<float>(added) * 0.165f;
                        part->transform().setPosition(
                            {0.55f * std::sin(a), 0.4f + 0.032f * static_cast<float>(added), -0.55f * std::cos(a)});
                        ++added;
                    }
                game.press("backFromObjectScrollViewButton");
            }
            return added == 38;
        }
        case kBoss30:
        case kBoss40:
        case kBoss50: {
            const int level = scene == kBoss30 ? 30 : scene == kBoss40 ? 40 : 50;
            if (!game.press("playButton") || !game.press("levelButton")) return false;
            GameManager::instance->LevelButtonOfLevel_isClicked(level);
            game.frames(1);
            if (!PlayerInteraction::instance) return false;
            PlayerInteraction::instance->playerDied = true;
            game.frames(6 * 60);
            return true;
        }
        case kLevelList: return game.press("playButton") && game.press("levelButton");
        case kShop: return game.press("moreShopsButton") && game.press("playerShopButton");
        case kTermsDialog: return true;
    }
    return false;
}

void BM_SceneFrames(benchmark::State& state) {
    const auto scene = static_cast<Scene>(state.range(0));
    constexpr int width = 1080, height = 1920;
    engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
    auto window = bench_support::openPhoneWindow(state, width, height);
    if (!window) return;
    {
        auto gl = std::make_unique<engine::GlBackend>(*window);
        if (!gl->ok()) {
            state.SkipWithError(gl->error().c_str());
            return;
        }
        engine::GlBackend* backend = gl.get();
        Game game(scene != kTermsDialog);
        // Drawn from the start, as the game is: first loads of textures and meshes happen here.
        engine::Renderer::of(game.world).setBackend(std::move(gl));
        game.world.setScreenSize(width, height);
        engine::installEngineModules(game.world);
        scene::registerScenes(game.world);
        game.world.loadSceneNow(scene::kGameScene);
        if (!prepare(game, scene)) {
            state.SkipWithError("the scene could not be brought about");
            return;
        }
        game.frames(30);
        std::vector<double> times;
        double total = 0, cpu = 0, mainCpu = 0;
        for (auto _ : state) {
            times.clear();
            const auto begin = Clock::now();
            const double cpuBegin = processCpuMs(), mainBegin = threadCpuMs();
            for (int i = 0; i < kFrames; ++i) {
                const auto t0 = Clock::now();
                window->pumpEvents(game.world);
                game.world.runFrame(kFrame);
                times.push_back(msSince(t0));
            }
            total += msSince(begin);
            cpu += processCpuMs() - cpuBegin;
            mainCpu += threadCpuMs() - mainBegin;
            state.PauseTiming();
            if (const char* shots = std::getenv("CUBILOOM_BENCH_SHOTS"))
                engine::Renderer::of(game.world)
                    .saveScreenshot(std::string(shots) + "/scene-" + kSceneNames[scene] + "-1080x1920.png");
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
        state.counters["draws"] = backend->drawCalls();
        state.counters["drawn_instances"] = backend->instancesDrawn();
        state.counters["cleared_px"] = backend->pixelsCleared();
        state.counters["triangles"] = backend->trianglesDrawn();
        state.SetLabel(kSceneNames[scene]);
    }
}
BENCHMARK(BM_SceneFrames)
    ->ArgName("scene")
    ->DenseRange(kEditor38, kTermsDialog)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
