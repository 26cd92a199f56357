// The tap that first loads a mode, and the frame it falls in: level 50 from the level list, a
// 100 x 100 big canvas from its size dialog, the character editor from the mode menu and its
// first slot. Each iteration is a fresh world on a fresh data folder (templates are built again,
// as on a fresh start of the game; what the process keeps between worlds, such as read files and
// shared meshes, is warm after the first). Headless, and in a window at 1080 x 1920 when a
// display is there (first uploads of textures and meshes happen in the drawn frame).
// Counters: tap_ms is the tap and the frame after it; tap_cpu_ms the same in processor time of
// the game's thread (less disturbed by a busy machine; a window's driver threads are not in it);
// next_ms the longest of the ten frames after that (work left for later shows there);
// first_tap_ms the first iteration's tap_ms; press_ms the tap alone, without its frame;
// faults the process's minor page faults in the tap and its frame (fresh memory touched),
// first_faults those of the first iteration.
// CUBILOOM_BENCH_PERF_CTL=FIFO[,ACK] enables a `perf record -D -1 --control=fifo:FIFO,ACK` around
// the measured tap and its frame only (CUBILOOM_BENCH_PERF_FIRST: the first iteration's only).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "PhoneWindow.h"
#include "controller/FirstRunDefaults.h"
#include "controller/GameManager.h"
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
#include "scene/Scenes.h"
#include "support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_minflt);
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// perf's control fifo, so a profile holds the measured taps and nothing of the set-up.
class PerfControl {
public:
    PerfControl() {
        const char* spec = std::getenv("CUBILOOM_BENCH_PERF_CTL");
        if (!spec) return;
        const std::string s(spec);
        const auto comma = s.find(',');
        ctl_ = open(s.substr(0, comma).c_str(), O_WRONLY);
        if (comma != std::string::npos) ack_ = open(s.substr(comma + 1).c_str(), O_RDONLY);
    }
    ~PerfControl() {
        if (ctl_ >= 0) close(ctl_);
        if (ack_ >= 0) close(ack_);
    }
    void enable() { send("enable\n"); }
    void disable() { send("disable\n"); }

private:
    void send(const char* command) {
        if (ctl_ < 0) return;
        if (write(ctl_, command, std::char_traits<char>::length(command)) < 0) return;
        char reply[8];
        if (ack_ >= 0 && read(ack_, reply, sizeof reply) < 0) return;
    }
    int ctl_ = -1, ack_ = -1;
};

enum Mode { kLevel50 = 0, kBigCanvas, kEditor, kEditorSlot };
constexpr const char* kModeNames[] = {"level-50", "canvas-100x100", "editor", "editor-slot"};

bool press(engine::World& world, const char* name) {
    engine::GameObject* g = world.find(name);
    engine::Button* b = g ? g->getComponent<engine::Button>() : nullptr;
    if (!b || !b->press()) {
        engine::Log::error(std::string("bench: cannot press ") + name);
        return false;
    }
    return true;
}

// Brings a fresh game to the screen just before the measured tap.
bool prepare(engine::World& world, Mode mode) {
    auto step = [&](const char* name) {
        const bool ok = press(world, name);
        world.runFrame(kFrame);
        return ok;
    };
    for (int i = 0; i < 2; ++i) world.runFrame(kFrame);
    switch (mode) {
        case kLevel50: return step("playButton") && step("levelButton");
        case kBigCanvas:
            if (!step("playButton") || !step("paintButton") || !step("paintX_XPlayButton") ||
                !step("paintPlayMemorySpace01Button") || !step("createPaintX_XButton"))
                return false;
            for (const char* field : {"createPatternX_XWidthInputField", "createPatternX_XHeightInputField"}) {
                engine::GameObject* g = world.find(field);
                engine::InputField* f = g ? g->getComponent<engine::InputField>() : nullptr;
                if (!f) return false;
                f->setText("100");
            }
            return true;
        case kEditor: return step("playButton");
        case kEditorSlot: return step("playButton") && step("characterEditorButton");
    }
    return false;
}

bool tap(engine::World& world, Mode mode) {
    switch (mode) {
        case kLevel50:
            GameManager::instance->LevelButtonOfLevel_isClicked(50);
            return true;
        case kBigCanvas: return press(world, "createPatternButton");
        case kEditor: return press(world, "characterEditorButton");
        case kEditorSlot: return press(world, "slot02CylinderButton");
    }
    return false;
}

void BM_FirstLoadOfAMode(benchmark::State& state) {
    const auto mode = static_cast<Mode>(state.range(0));
    const bool windowed = state.range(1) != 0;
    constexpr int width = 1080, height = 1920;
    engine::Log::setEcho(std::getenv("CUBILOOM_BENCH_LOG") != nullptr);
    std::unique_ptr<engine::Window> window;
    if (windowed && !(window = bench_support::openPhoneWindow(state, width, height))) return;
    PerfControl perf;
    double tapTotal = 0, cpuTotal = 0, nextTotal = 0, pressTotal = 0, first = -1;
    double faultTotal = 0, firstFaults = -1;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = testing_support::uniqueTempDir("cubiloom-first-load-bench");
        engine::DataFolder::setPath(dir);
        bool ok = false;
        {
            engine::Settings settings;
            engine::Settings::install(&settings);
            FirstRunDefaults::writeIfFirstRun(settings);
            settings.setInt("BeginVideo", 1);
            settings.setInt("PlayerNameCheck", 1);
            settings.setString("PlayerName", "Bench");
            settings.setInt("LevelUnlocked", 51);
            settings.setInt("PaintTutorial", 11);
            settings.setInt("EditorTutorial", 7);
            engine::Random::seed(7);
            engine::World world;
            if (window) {
                auto gl = std::make_unique<engine::GlBackend>(*window);
                if (gl->ok()) engine::Renderer::of(world).setBackend(std::move(gl));
            }
            world.setScreenSize(width, height);
            engine::installEngineModules(world);
            scene::registerScenes(world);
            world.loadSceneNow(scene::kGameScene);
            auto frame = [&] {
                if (window) window->pumpEvents(world);
                world.runFrame(kFrame);
            };
            if (prepare(world, mode)) {
                state.ResumeTiming();
                const auto t0 = Clock::now();
                const double cpu0 = threadCpuMs();
                const double faults0 = minorFaults();
                const bool profiled = first < 0 || !std::getenv("CUBILOOM_BENCH_PERF_FIRST");
                if (profiled) perf.enable();
                ok = tap(world, mode);
                pressTotal += msSince(t0);
                frame();
                const double tapMs = msSince(t0);
                if (profiled) perf.disable();
                const double faults = minorFaults() - faults0;
                faultTotal += faults;
                if (firstFaults < 0) firstFaults = faults;
                cpuTotal += threadCpuMs() - cpu0;
                state.PauseTiming();
                double next = 0;
                for (int i = 0; i < 10; ++i) {
                    const auto t1 = Clock::now();
                    frame();
                    next = std::max(next, msSince(t1));
                }
                tapTotal += tapMs;
                nextTotal += next;
                if (first < 0) first = tapMs;
            }
            engine::Settings::install(nullptr);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("the mode could not be reached");
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["tap_ms"] = tapTotal / n;
    state.counters["tap_cpu_ms"] = cpuTotal / n;
    state.counters["next_ms"] = nextTotal / n;
    state.counters["first_tap_ms"] = first;
    state.counters["press_ms"] = pressTotal / n;
    state.counters["faults"] = faultTotal / n;
    state.counters["first_faults"] = firstFaults;
    state.SetLabel(std::string(kModeNames[mode]) + (windowed ? " window" : " headless"));
}
BENCHMARK(BM_FirstLoadOfAMode)
    ->ArgNames({"mode", "window"})
    ->ArgsProduct({{kLevel50, kBigCanvas, kEditor, kEditorSlot}, {0, 1}})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
