#pragma once
// Music as note data: a plain text score (the format is described in content/music/README.md)
// read into voices with General MIDI instruments and a list of notes in beats. The reader is
// strict: any line it does not understand, a section line that does not fill its section, a note
// out of range or a piece too long gives no score and a reason naming the line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Score {
    struct Voice {
        std::string name;
        bool drums = false;  // plays the General MIDI percussion kit
        int program = 1;     // General MIDI instrument, 1 to 128 as the instrument list counts them
        int channel = 0;     // MIDI channel, 0 to 15 (9 is the percussion channel)
        int volume = 100;    // 0 to 127
        int pan = 64;        // 0 (left) to 127 (right)
        int reverb = 40;     // send, 0 to 127
        int chorus = 0;      // send, 0 to 127
        int velocity = 90;   // of an unmarked note, 1 to 127
        double gate = 0.9;   // share of its length a note is held (drums ignore it)
        int tone = 0;        // semitones the instrument's low-pass cutoff is moved by: below 0 is darker
    };
    struct Note {
        double beat = 0;   // start, in beats from the start of the piece
        double beats = 1;  // how long it is held
        int voice = 0;     // index into `voices`
        int key = 60;      // MIDI key number
        int velocity = 90;
    };

    std::string name;
    double tempo = 120;  // beats a minute
    int beatsPerBar = 4;
    double levelDb = 0;  // loudness trim of the rendered piece
    std::vector<Voice> voices;
    std::vector<Note> notes;  // ordered by start
    double beats = 0;         // length of one pass, in beats

    double secondsPerBeat() const { return 60.0 / tempo; }
    double seconds() const { return beats * secondsPerBeat(); }

    static std::optional<Score> parse(std::string_view text, std::string name, std::string* error = nullptr);
    // The percussion key of a drum name ("kick", "snare", "hat", ...); -1 when unknown.
    static int drumKey(std::string_view name);
};

}  // namespace engine
