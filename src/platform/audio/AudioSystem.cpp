/*
 * Carries play state between the sources and the mixer. A source enters the list through track();
 * render() then turns the list into requests, syncs the mixer and copies its reports back by
 * index. Sources that have stopped or died leave the list on the next render, and the mixer
 * retires their voices because no request names them any more.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <atomic>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// Read when a world's system is made, so a later change leaves existing systems as they are.
std::atomic<bool> gUseDevice{false};
}

AudioSystem::AudioSystem(World& world, bool device) : world_(world) {
    if (device) backend_ = SdlAudioBackend::open(mixer_);
    if (!backend_) backend_ = std::make_unique<SilentAudioBackend>(mixer_);
}

AudioSystem::~AudioSystem() {
    backend_.reset();
    mixer_.clear();
}

AudioSystem& AudioSystem::of(World& world) {
    if (auto* s = world.subsystem<AudioSystem>()) return *s;
    return world.addSubsystem<AudioSystem>(world, gUseDevice.load());
}

void AudioSystem::useDevice(bool on) { gUseDevice = on; }
bool AudioSystem::deviceWanted() { return gUseDevice; }

uint64_t AudioSystem::idOf(const AudioSource& s) {
    // The index fills the high half and the generation the low: index 3, generation 2 gives 3 *
    // 2^32 + 2. A reused index with a new generation is thus a different voice.
    return (static_cast<uint64_t>(s.handleIndex()) << 32) | s.handleGeneration();
}

void AudioSystem::track(AudioSource& source) {
    for (auto& r : sources_)
        if (r.get() == &source) return;
    sources_.emplace_back(&source);
}

size_t AudioSystem::playingCount() const {
    return static_cast<size_t>(
        std::count_if(sources_.begin(), sources_.end(), [](const Ref<AudioSource>& r) { return r && r->playing_; }));
}

void AudioSystem::render() {
    // Positions move on first, so the reports below already include this frame's time.
    backend_->frame(world_.clock().unscaledDeltaTime);
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r || !r->playing_; });
    requests_.clear();
    for (auto& r : sources_) {
        AudioSource& s = *r;
        requests_.push_back(Mixer::Request{idOf(s), s.serial_, s.clip_, s.volume_, s.loop_});
    }
    mixer_.sync(requests_, reports_);
    for (size_t i = 0; i < sources_.size(); ++i) {
        AudioSource& s = *sources_[i];
        s.frame_ = reports_[i].frame;
        // Stop() leaves the list alone, so sources_ and reports_ stay matched by index to the end
        // of the loop.
        if (reports_[i].ended) s.Stop();
    }
}

void AudioSystem::componentDestroyed(Component& c) {
    auto* s = c.as<AudioSource>();
    if (!s) return;
    mixer_.stop(idOf(*s));
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return r.get() == s; });
}

void AudioSystem::sceneUnloaded() {
    sources_.clear();
    mixer_.clear();
}

}  // namespace engine
