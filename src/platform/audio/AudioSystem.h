#pragma once
// The world's audio: keeps the playing sources and the mixer in step once a frame (in the render
// hook, on real frame time, so sound runs on while the game's time scale is 0) and owns the back
// end. Everything of a scene stops when the scene goes.
//
// Back end: chosen when the system is made. AudioSystem::useDevice(true) before that opens the
// sound card through SDL2 (and falls back to silence, with a log line, when none opens); the
// default is the silent back end, which tracks the same play state without any output.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace engine {

class AudioSource;
class World;

class AudioSystem : public Subsystem {
public:
    AudioSystem(World& world, bool device);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The world's audio system, made on first use with the process-wide back end choice.
    static AudioSystem& of(World& world);
    static void useDevice(bool on);
    static bool deviceWanted();

    bool usingDevice() const { return backend_->isDevice(); }
    const char* backendName() const { return backend_->name(); }
    size_t playingCount() const;
    const Mixer& mixer() const { return mixer_; }

    // Called by AudioSource::Play.
    void track(AudioSource& source);

    void render() override;
    void componentDestroyed(Component& c) override;
    void sceneUnloaded() override;

private:
    static uint64_t idOf(const AudioSource& s);

    World& world_;
    Mixer mixer_;
    std::unique_ptr<AudioBackend> backend_;  // after the mixer: it goes first
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Mixer::Request> requests_;
    std::vector<Mixer::Report> reports_;
};

}  // namespace engine
