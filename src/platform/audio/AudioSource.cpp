/*
 * Holds the settings and play state of one source but makes no sound itself. Play() marks the
 * source as playing and registers it with its world's AudioSystem, which passes the state to the
 * mixer and writes the position back. Stop() only clears the state; the system drops the source on
 * its next pass.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o), clip_(o.clip_), volume_(o.volume_), loop_(o.loop_), playOnAwake_(o.playOnAwake_) {}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float v) {
    if (!(v >= 0))  // also catches not-a-number
        v = 0;
    else if (v > 1)
        v = 1;
    volume_ = v;
}

void AudioSource::Play() {
    const std::string who = hasOwner() ? "'" + gameObject().name() + "'" : "a detached source";
    if (!clip_) {
        Log::warning("audio source " + who + " has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("audio source " + who + " is switched off or hidden and cannot play");
        return;
    }
    playing_ = true;
    frame_ = 0;
    ++serial_;
    AudioSystem::of(*gameObject().world()).track(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    frame_ = 0;
}

double AudioSource::time() const { return static_cast<double>(frame_) / AudioClip::kSampleRate; }

void AudioSource::onEnable() {
    // Testing the clip here keeps an object without one from logging a warning whenever it is
    // enabled.
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::onDisable() { Stop(); }

}  // namespace engine
