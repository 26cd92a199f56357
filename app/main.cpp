// cubiloom: starts the engine with the game's scenes and runs the frame loop, in a window or
// headless.
#include <SDL2/SDL.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/EngineModules.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/AppOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/GlBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/ui/UiSystem.h"
#include "scene/LevelPreview.h"
#include "scene/Scenes.h"
#include "scene/SoundRender.h"

namespace {

constexpr int kNoDisplay = 3;
constexpr int kStoreBusy = 4;

int noWindow(const std::string& why) {
    std::fprintf(stderr,
                 "cubiloom: cannot open a window: %s.\n"
                 "Start it from a desktop session, under a virtual display (xvfb-run -a cubiloom ...),\n"
                 "or without a window: cubiloom --headless\n",
                 why.c_str());
    return kNoDisplay;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace engine;
    // Past a limit on the size of files (ulimit -f) a write then fails like one on a full disk,
    // into the game's "not saved" paths, instead of ending the game with the painting open.
    ::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptions opts = AppOptions::parse(args);
    if (!opts.error.empty()) {
        std::fprintf(stderr, "cubiloom: %s\n%s", opts.error.c_str(), AppOptions::usage());
        return 2;
    }
    if (opts.help) {
        std::fputs(AppOptions::usage(), stdout);
        return 0;
    }
    if (opts.version) {
        std::printf("cubiloom %s\n", CUBILOOM_VERSION);
        return 0;
    }
    if (opts.renderSounds) return scene::renderSounds(*opts.renderSounds, opts.musicSeconds);
    if (opts.musicSeconds) {
        std::fprintf(stderr, "cubiloom: --music-seconds goes with --render-sounds\n");
        return 2;
    }
    if (opts.renderLevel && opts.script) {
        std::fprintf(stderr, "cubiloom: --render-level and --script do not go together\n");
        return 2;
    }
    if (opts.headless && opts.screenshot) {
        std::fprintf(stderr,
                     "cubiloom: --screenshot needs a window; leave out --headless (xvfb-run -a gives a display)\n");
        return 2;
    }

    ScriptRunner script;
    const bool scripted = opts.script.has_value();
    if (scripted) {
        std::string error;
        if (!script.load(*opts.script, error)) {
            std::fprintf(stderr, "cubiloom: %s\n", error.c_str());
            return 2;
        }
    }

    DataFolder::setPath(opts.dataDir ? *opts.dataDir : DataFolder::defaultPath());
    if (opts.seed) Random::seed(*opts.seed);
    Settings settings(DataFolder::path() + "/settings.db");
    if (!settings.problem().empty()) std::fprintf(stderr, "cubiloom: %s\n", settings.problem().c_str());
    // Another copy holds the store: leave it and everything beside it alone.
    if (settings.state() == StoreState::Busy) return kStoreBusy;
    Settings::install(&settings);
    // Only this copy writes the folder now: what killed writers left behind can go.
    if (settings.state() == StoreState::Writable) AtomicFile::removeStaleTemporaries(DataFolder::path());
    AudioSystem::useDevice(!opts.headless);

    // The window comes before the world and goes after it: the renderer's GPU objects die with
    // the world.
    std::unique_ptr<Window> window;
    if (!opts.headless) {
        std::string why;
        window = Window::open(Window::Options{}, why);
        if (!window) return noWindow(why);
    }

    int status = 0;
    long frame = 0;
    {
        World world;
        Renderer& renderer = Renderer::of(world);
        if (window) {
            auto gl = std::make_unique<GlBackend>(*window);
            if (!gl->ok()) return noWindow("OpenGL 3.3 is not usable (" + gl->error() + ")");
            renderer.setBackend(std::move(gl));
            world.setScreenSize(window->drawableWidth(), window->drawableHeight());
            Log::info(std::string("window on '") + window->videoDriver() + "', OpenGL " + window->glVersion());
        }
        installEngineModules(world);
        UiSystem& ui = UiSystem::of(world);
        if (scripted)
            script.setScreenshotHandler([&renderer](const std::string& f) { return renderer.saveScreenshot(f); });
        scene::registerScenes(world);
        std::vector<std::string> levelProblems;
        if (opts.renderLevel) {
            // The level alone; with a screenshot, a few frames are enough to draw it.
            scene::registerLevelPreview(world, *opts.renderLevel, levelProblems);
            world.loadSceneNow(scene::kLevelPreviewScene);
            for (const std::string& p : levelProblems) std::fprintf(stderr, "cubiloom: %s\n", p.c_str());
            if (!levelProblems.empty()) status = 1;
            if (opts.screenshot && !opts.frames) opts.frames = 3;
        } else {
            world.loadSceneNow(scene::kSignInScene);
        }

        // Headless frames are a fixed 1/60 s so runs repeat exactly; a window runs on the clock,
        // at most 60 frames a second. Scripted runs want the fixed step as well.
        const bool fixedStep = opts.headless || scripted;
        const auto framePeriod = std::chrono::microseconds(16667);
        auto last = std::chrono::steady_clock::now();
        auto next = last;
        while (!opts.frames || frame < *opts.frames) {
            if (window && !window->pumpEvents(world)) break;

            if (scripted) {
                script.beforeFrame(world);
                if (script.finished()) break;
            }

            float dt = 1.0f / 60.0f;
            auto now = std::chrono::steady_clock::now();
            if (!fixedStep) dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.0f, 0.1f);
            last = now;
            world.runFrame(dt);
            ++frame;
            if (window) {
                window->setTextInput(ui.wantsTextInput());
                next += framePeriod;
                auto after = std::chrono::steady_clock::now();
                if (next > after)
                    std::this_thread::sleep_until(next);
                else
                    next = after;  // running late: do not try to catch up
            }
        }
        if (opts.screenshot) {
            std::string why;
            if (renderer.saveScreenshot(*opts.screenshot, &why)) {
                Log::info("screenshot saved to " + *opts.screenshot);
            } else {
                std::fprintf(stderr, "cubiloom: screenshot not saved: %s\n", why.c_str());
                status = 1;
            }
        }
    }
    if (scripted && script.exitCode() != 0) status = script.exitCode();
    window.reset();
    SDL_Quit();  // also lets go of what SDL holds for the session (its D-Bus connection)
    Log::info("stopped after " + std::to_string(frame) + " frames");
    return status;
}
