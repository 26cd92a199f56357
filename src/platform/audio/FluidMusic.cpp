/*
 * Turns a score into a list of note events timed in sample frames, and plays that list through a
 * synthesiser. The FluidMusic constructor does the timing once and freezes the result in a shared
 * Data; each open() makes a player with its own synthesiser and position over that same Data. A
 * player's render() alternates between sending the events that are due and synthesising up to the
 * next one, then filters and scales the output.
 */
#include "platform/audio/FluidMusic.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// FluidSynth's own messages go to our log: errors and warnings only.
void fluidLog(int level, const char* message, void*) {
    if (level == FLUID_PANIC || level == FLUID_ERR)
        Log::error(std::string("FluidSynth: ") + message);
    else if (level == FLUID_WARN)
        Log::warning(std::string("FluidSynth: ") + message);
}

void routeLog() {
    // The log functions are global to the library, so they are set once for the process and not
    // once per player.
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN}) fluid_set_log_function(level, fluidLog, nullptr);
        for (int level : {FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    });
}

// One voice's playback of the score. When the soundfont doesn't load, synth_ stays null and
// render() writes silence, so the caller has no failure to handle.
class FluidPlayer : public AudioPlayer {
public:
    explicit FluidPlayer(std::shared_ptr<const FluidMusic::Data> data)
        : data_(std::move(data)), frames_(data_->frames), gain_(data_->gain), events_(data_->events) {
        const std::string& soundfont = data_->soundfont;
        routeLog();
        // FluidSynth fills its shared tables when the first synthesiser is made and does not
        // guard that: players are made one at a time, whichever thread makes them.
        static std::mutex making;
        // Held to the end of the constructor, so loading the soundfont and setting up the channels
        // happen under it too.
        std::lock_guard lock(making);
        settings_ = new_fluid_settings();
        // These go in before new_fluid_synth, which reads them as it builds the synthesiser.
        fluid_settings_setnum(settings_, "synth.sample-rate", AudioClip::kSampleRate);
        fluid_settings_setint(settings_, "synth.threadsafe-api", 0);  // one thread plays it
        fluid_settings_setnum(settings_, "synth.gain", 1.0);
        fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.45);
        fluid_settings_setnum(settings_, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings_, "synth.reverb.width", 0.8);
        fluid_settings_setnum(settings_, "synth.reverb.level", 0.7);
        synth_ = new_fluid_synth(settings_);
        if (!synth_ || fluid_synth_sfload(synth_, soundfont.c_str(), 1) == FLUID_FAILED) {
            Log::error("music: FluidSynth could not load '" + soundfont + "'");
            if (synth_) delete_fluid_synth(synth_);
            synth_ = nullptr;
            return;
        }
        for (const FluidMusic::Channel& c : data_->channels) {
            // SoundFonts keep percussion kits in bank 128. The bank is chosen before the program,
            // because the program change looks its preset up in the current bank.
            if (c.drums) fluid_synth_bank_select(synth_, c.channel, 128);
            // The score counts programs from 1 and FluidSynth from 0, so program 1 is sent as 0.
            // Drum channels take kit 0 whatever their program says.
            fluid_synth_program_change(synth_, c.channel, c.drums ? 0 : c.program - 1);
            fluid_synth_cc(synth_, c.channel, 7, c.volume);
            fluid_synth_cc(synth_, c.channel, 10, c.pan);
            fluid_synth_cc(synth_, c.channel, 91, c.reverb);
            fluid_synth_cc(synth_, c.channel, 93, c.chorus);
            // An offset, in cents, to the cutoff of each note's filter on this channel.
            if (c.tone != 0) fluid_synth_set_gen(synth_, c.channel, GEN_FILTERFC, 100.0f * static_cast<float>(c.tone));
        }
    }
    ~FluidPlayer() override {
        // The synthesiser was built on settings_, so it has to go before them.
        if (synth_) delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }

    // Fills the buffer in pieces that stop at the next event or at the end of the pass. With at_
    // at 100, the next event at 150 and 512 frames wanted, the first piece is 50 frames; the event
    // is then sent and the remaining 462 follow.
    void render(float* out, size_t frames) override {
        if (!synth_ || frames_ == 0) {
            std::fill(out, out + frames * 2, 0.0f);
            return;
        }
        while (frames > 0) {
            while (next_ < events_.size() && events_[next_].frame <= at_) send(events_[next_++]);
            // Tested after the events are sent, so notes ending exactly on the last frame are
            // released before the restart. The continue then sends the events of frame 0 before
            // anything is synthesised.
            if (at_ >= frames_) {  // the end of the pass: on from the top, the synthesiser ringing on
                at_ = 0;
                next_ = 0;
                continue;
            }
            const size_t until = next_ < events_.size() ? std::min(events_[next_].frame, frames_) : frames_;
            // At least 1: the events up to at_ have been sent and at_ is below frames_, so the
            // loop moves on every time.
            const size_t n = std::min(frames, until - at_);
            // Both channels share one buffer: left starts at 0, right at 1, and each steps by 2.
            fluid_synth_write_float(synth_, static_cast<int>(n), out, 0, 2, out, 1, 2);
            // Some of the soundfont's samples carry a DC offset: a high-pass at 10 Hz takes it out.
            for (size_t i = 0; i < n * 2; ++i) {
                const int c = static_cast<int>(i & 1);
                const float x = out[i];
                // A constant input cancels in x - dcIn_, and what is left in dcOut_ shrinks by
                // kDcPole each frame. The filter state is kept before gain_ and carries over
                // between pieces and calls, so their borders make no step.
                dcOut_[c] = x - dcIn_[c] + kDcPole * dcOut_[c];
                dcIn_[c] = x;
                out[i] = dcOut_[c] * gain_;
            }
            out += n * 2;
            frames -= n;
            at_ += n;
        }
    }

private:
    void send(const FluidMusic::Event& e) {
        if (e.velocity)
            fluid_synth_noteon(synth_, e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth_, e.channel, e.key);
    }

    // Keeps the Data alive for events_, which refers into it; it is declared first because the
    // members below are initialised from it.
    std::shared_ptr<const FluidMusic::Data> data_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    size_t frames_;
    float gain_;
    const std::vector<FluidMusic::Event>& events_;
    size_t at_ = 0;
    size_t next_ = 0;
    static constexpr float kDcPole = 0.998577f;  // exp(-2 pi 10 Hz / 44100 Hz)
    float dcIn_[2] = {0, 0};
    float dcOut_[2] = {0, 0};
};

}  // namespace

// Checks the header only, so a damaged file can pass here and still fail to load in a player.
// `why` is written only on failure.
bool FluidMusic::usable(const std::string& path, std::string* why) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    char head[12] = {};
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // A RIFF file opens with its tag, a 4-byte size and the form type; the size in bytes 4 to 7 is
    // not checked.
    if (n != sizeof head || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "sfbk", 4) != 0) {
        if (why) *why = "not a SoundFont 2 file";
        return false;
    }
    return true;
}

FluidMusic::FluidMusic(const Score& score, std::string soundfont) {
    auto d = std::make_shared<Data>();
    d->soundfont = std::move(soundfont);
    // Frames per beat: at 0.5 seconds a beat it is 22050, so a note on beat 4 starts at frame
    // 88200.
    const double rate = AudioClip::kSampleRate * score.secondsPerBeat();
    frames_ = d->frames = static_cast<size_t>(std::llround(score.beats * rate));
    // Decibels to a factor: -20 dB gives 0.1.
    d->gain = static_cast<float>(std::pow(10.0, score.levelDb / 20));
    for (const Score::Voice& v : score.voices)
        d->channels.push_back(Channel{v.channel, v.program, v.volume, v.pan, v.reverb, v.chorus, v.drums, v.tone});
    for (const Score::Note& n : score.notes) {
        const Score::Voice& v = score.voices[static_cast<size_t>(n.voice)];
        const size_t on = std::min(frames_, static_cast<size_t>(std::llround(n.beat * rate)));
        const size_t off =
            std::min(frames_, static_cast<size_t>(std::llround((n.beat + n.beats * (v.drums ? 1 : v.gate)) * rate)));
        // Drops notes that start at or after the end of the pass, where both times clamp to
        // frames_, and notes that round to no length.
        if (off <= on) continue;
        const auto ch = static_cast<uint8_t>(v.channel), key = static_cast<uint8_t>(n.key);
        d->events.push_back(Event{on, ch, key, static_cast<uint8_t>(n.velocity)});
        d->events.push_back(Event{off, ch, key, 0});
    }
    std::stable_sort(d->events.begin(), d->events.end(), [](const Event& a, const Event& b) {
        if (a.frame != b.frame) return a.frame < b.frame;
        // Ends come first within a frame, so a repeated key is released and then struck; the other
        // way round, the old note's end would cut off the new one.
        return (a.velocity == 0) > (b.velocity == 0);
    });
    data_ = std::move(d);
}

std::unique_ptr<AudioPlayer> FluidMusic::open() const { return std::make_unique<FluidPlayer>(data_); }

}  // namespace engine
