/*
 * Sets up, drives and tears down the world a scenario test runs in. The constructor points
 * process-wide state (data folder, random seed, log capture, installed settings) at this instance,
 * so two worlds alive at once would disturb each other. The input helpers post an event and then
 * step, so that a frame runs between one event and the next.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "platform/EngineModules.h"
#include "platform/core/Random.h"
#include "platform/services/CameraService.h"
#include "platform/storage/DataFolder.h"

namespace testing_support {

TestWorld::TestWorld(uint64_t seed) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cubiloom-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) ADD_FAILURE() << "mkdtemp failed";
    dataDir_ = buf.data();
    engine::DataFolder::setPath(dataDir_);
    engine::Random::seed(seed);
    engine::Log::setEcho(false);
    engine::Log::clearCapture();
    engine::Log::startCapture();
    settings_ = std::make_unique<engine::Settings>(dataDir_ + "/settings.db");
    engine::Settings::install(settings_.get());
    world_ = std::make_unique<engine::World>();
    engine::installEngineModules(*world_);
    // Tests never reach for a webcam the machine may have: the camera is the test image unless a
    // test names devices of its own.
    engine::CameraService::of(*world_).useDevices({});
}

TestWorld::~TestWorld() {
    // The world goes while the settings are still installed; the settings are then uninstalled
    // before being freed, so the installed pointer never dangles.
    world_.reset();
    engine::Settings::install(nullptr);
    settings_.reset();
    engine::Log::stopCapture();
    engine::Log::clearCapture();
    engine::Log::setEcho(true);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::loadScene(engine::SceneBuilder builder, int index) {
    world_->registerScene(index, "test", std::move(builder));
    world_->loadSceneNow(index);
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->runFrame(kFrame);
}

void TestWorld::advance(double seconds, int maxFrames) {
    double until = world_->clock().gameTime + seconds;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
    for (int i = 0; i < maxFrames && world_->clock().gameTime + 1e-9 < until; ++i) step();
}

void TestWorld::advanceReal(double seconds) {
    double until = world_->clock().realTime + seconds;
    while (world_->clock().realTime + 1e-9 < until) step();
}

void TestWorld::pressKey(engine::Key k) {
    world_->input().keyDown(k);
    step();
    world_->input().keyUp(k);
    step();
}

void TestWorld::swipe(engine::Vec2 from, engine::Vec2 to, int frames) {
    // Two frames at least, so one move lies between touch and lift. With 4, the finger is seen at
    // the start, 1/4, 1/2 and 3/4 of the way, then lifted at the end: five steps in all.
    if (frames < 2) frames = 2;
    world_->input().touchBegan(0, from);
    step();
    for (int i = 1; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        world_->input().touchMoved(0, from + (to - from) * t);
        step();
    }
    world_->input().touchEnded(0, to);
    step();
}

void TestWorld::tap(engine::Vec2 at) {
    world_->input().touchBegan(0, at);
    step();
    world_->input().touchEnded(0, at);
    step();
}

engine::GameObject& TestWorld::get(const std::string& nameOrPath) {
    engine::GameObject* g = find(nameOrPath);
    if (!g) throw std::runtime_error("no active object '" + nameOrPath + "'");
    return *g;
}

void TestWorld::closeSettings() {
    // After this, settings() has no object to return until reopenSettings runs.
    engine::Settings::install(nullptr);
    settings_.reset();
}

void TestWorld::reopenSettings() {
    // Closing comes first because assigning over settings_ would build the new store while the old
    // one still held the file.
    closeSettings();
    settings_ = std::make_unique<engine::Settings>(dataDir_ + "/settings.db");
    engine::Settings::install(settings_.get());
}

}  // namespace testing_support
