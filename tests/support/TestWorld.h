#pragma once
// A headless world for scenario tests: its own temporary data folder and settings file, a fixed
// random seed, a log capture and frames of exactly 1/60 s.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"

namespace testing_support {

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestWorld(uint64_t seed = 12345);
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::Settings& settings() { return *settings_; }
    const std::string& dataDir() const { return dataDir_; }

    // Registers the builder as scene `index` and loads it now.
    void loadScene(engine::SceneBuilder builder, int index = 1);
    void loadScene(int index) { world_->loadSceneNow(index); }

    void step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed (gives up after
    // `maxFrames`, for a time scale of 0).
    void advance(double seconds, int maxFrames = 100000);
    void advanceReal(double seconds);

    void pressKey(engine::Key k);  // down this frame, up the next
    // A one-finger swipe over `frames` frames, ending with the finger lifted.
    void swipe(engine::Vec2 from, engine::Vec2 to, int frames = 4);
    void tap(engine::Vec2 at);

    engine::GameObject* find(const std::string& nameOrPath) { return world_->find(nameOrPath); }
    engine::GameObject& get(const std::string& nameOrPath);

    // Re-opens the settings file as a new process would.
    void reopenSettings();
    // Lets go of the settings file (the store holds it alone while open) so a test can read the
    // file itself; reopenSettings takes it back.
    void closeSettings();

    const std::vector<std::string>& log() const { return engine::Log::captured(); }
    bool logged(const std::string& fragment) const { return engine::Log::contains(fragment); }

private:
    std::string dataDir_;
    std::unique_ptr<engine::Settings> settings_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support
