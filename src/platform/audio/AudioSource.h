#pragma once
// A sound player on an object: a clip, a volume from 0 to 1 (clamped, and kept across stop and
// play), looping, and play-on-enable (off unless set). Play() always starts from the beginning.
// A one-shot stops playing when its clip has been played to the end; the AudioSystem of the
// object's world tracks that once a frame, from the mixer's play position.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
public:
    using ComponentKind = AudioSource;  // found on objects by its kind bit

    AudioSource() = default;
    // A copy takes the settings, not the play state.
    AudioSource(const AudioSource& o);

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Another clip stops the source.
    void setClip(std::shared_ptr<const AudioClip> clip);
    void setClip(AudioClip clip) { setClip(std::make_shared<const AudioClip>(std::move(clip))); }

    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to 0..1; not a number reads 0
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Plays from the beginning, also when already playing. Needs a clip and a live component
    // (shown object, enabled); otherwise it logs and nothing plays.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the clip, as of the last frame (0 right after Play and when stopped).
    double time() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class AudioSystem;
    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    uint64_t serial_ = 0;  // changes on every Play, so the mixer restarts the voice
    size_t frame_ = 0;
};

}  // namespace engine
