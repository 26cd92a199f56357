#pragma once
// Music from a score, played by FluidSynth through a General MIDI soundfont while it sounds. One
// pass of the score is the clip; a player goes on from the top when it gets to the end, with the
// last notes' reverb still ringing, so the loop has no seam. The score's level is applied to the
// synthesiser's output.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioStream.h"
#include "platform/audio/Score.h"

namespace engine {

class FluidMusic : public AudioStream {
public:
    // Debian's General MIDI soundfont (timgm6mb-soundfont).
    static constexpr const char* kDefaultSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

    // True when `path` is a readable SoundFont 2 file; otherwise false with the reason.
    static bool usable(const std::string& path, std::string* why = nullptr);

    FluidMusic(const Score& score, std::string soundfont);
    size_t frameCount() const override { return frames_; }
    std::unique_ptr<AudioPlayer> open() const override;

    struct Event {
        size_t frame;
        uint8_t channel;
        uint8_t key;
        uint8_t velocity;  // 0: the note ends
    };
    struct Channel {
        int channel, program, volume, pan, reverb, chorus;
        bool drums;
        int tone;  // semitones added to the filter cutoff
    };

    // What a player needs, shared with it, so a player may outlive its clip.
    struct Data {
        std::string soundfont;
        size_t frames = 0;
        float gain = 1;
        std::vector<Channel> channels;
        std::vector<Event> events;  // by frame; at one frame, ends before starts
    };

private:
    std::shared_ptr<const Data> data_;
    size_t frames_ = 0;
};

}  // namespace engine
