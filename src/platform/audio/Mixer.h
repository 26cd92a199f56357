#pragma once
// The voices that are sounding and their play positions. The main thread hands it, once a frame,
// the list of playing sources (sync); the back end moves the positions on, either by mixing into
// a device buffer on the audio thread (mix) or by counting frames in silence (advance). Every
// call takes the mixer's lock, so the audio thread only ever sees a whole snapshot.
//
// A voice that is stopped or replaced (a source played again from the start, or given another
// clip) fades out over a few milliseconds instead of being cut, so the wave never jumps. The voices
// are summed in floating point, with room above full scale, and the sum goes through a limiter: a
// gain that drops at once to keep every peak at kLimit and comes back over kRelease seconds, so
// quiet sums pass unchanged and loud ones are turned down smoothly instead of clipped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class Mixer {
public:
    static constexpr size_t kFadeFrames = AudioClip::kSampleRate / 200;  // 5 ms
    // -1.6 dB of full scale: no sample goes beyond it, and the peaks between samples stay under -1 dB.
    static constexpr float kLimit = 0.83f;
    static constexpr float kRelease = 0.06f;  // seconds

    // One playing source. A new id, or a new serial for a known id, starts from frame 0.
    struct Request {
        uint64_t id = 0;
        uint64_t serial = 0;
        std::shared_ptr<const AudioClip> clip;
        float volume = 1;
        bool loop = false;
    };
    struct Report {
        size_t frame = 0;    // play position within the clip
        bool ended = false;  // a one-shot that has run to its end
    };

    // Streams start their players in `sync`, on the caller's thread, rather than in `mix` on the
    // audio thread: a device back end asks for that. Without a device nothing is heard, so no
    // player is made at all and `advance` only counts frames.
    void setOpensPlayers(bool on);

    // Makes the voices match `requests` (voices missing from it fade out) and reports each one's position.
    void sync(const std::vector<Request>& requests, std::vector<Report>& reports);
    void stop(uint64_t id);     // fades the voice out
    void clear();               // fades every voice out
    size_t voiceCount() const;  // voices playing, not counting those fading out

    // Adds every voice into `frames` stereo frames (interleaved, overwritten) and moves them on.
    void mix(float* stereo, size_t frames);
    // Moves the voices on as if `frames` frames had been mixed.
    void advance(size_t frames);

private:
    struct Voice {
        Request request;
        size_t frame = 0;
        bool ended = false;
        float gain = -1;                      // gain last applied; volume changes ramp over one buffer to avoid clicks
        size_t fadeLeft = 0;                  // frames of fade-out left, for a voice that was stopped
        std::unique_ptr<AudioPlayer> player;  // for a stream, once it is heard
    };
    static bool isStream(const Voice& v) { return v.request.clip && v.request.clip->stream(); }
    void retire(Voice&& v);  // to the fading voices, or done with
    void run(float* stereo, size_t frames);
    void fade(float* stereo, size_t frames);
    void limit(float* stereo, size_t frames);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<Voice> fading_;
    // Players done with on the audio thread wait here to be closed on the main thread.
    std::vector<std::unique_ptr<AudioPlayer>> closed_;
    std::vector<float> scratch_;
    bool opensPlayers_ = false;
    float envelope_ = 0;  // the limiter's view of the recent peak
};

}  // namespace engine
