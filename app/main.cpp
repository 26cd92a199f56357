// cubiloom: starts the engine with the game's scenes and runs the frame loop.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/AppOptions.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "scene/Scenes.h"

int main(int argc, char** argv) {
    using namespace engine;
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
    DataFolder::setPath(opts.dataDir ? *opts.dataDir : DataFolder::defaultPath());
    if (opts.seed) Random::seed(*opts.seed);

    Settings settings(DataFolder::path() + "/settings.db");
    Settings::install(&settings);

    World world;
    scene::registerScenes(world);
    world.loadSceneNow(scene::kSignInScene);

    // Headless frames are a fixed 1/60 s so runs are repeatable.
    const float step = 1.0f / 60.0f;
    long frame = 0;
    auto next = std::chrono::steady_clock::now();
    while (!opts.frames || frame < *opts.frames) {
        world.runFrame(step);
        ++frame;
        if (!opts.headless) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    Log::info("stopped after " + std::to_string(frame) + " frames");
    return 0;
}
