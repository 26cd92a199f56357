#include "platform/audio/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr size_t kMaxText = 256 * 1024;
constexpr size_t kMaxNotes = 200000;
constexpr double kMaxSeconds = 600;
constexpr int kMaxRepeat = 64;
constexpr int kMaxDepth = 8;
constexpr double kTolerance = 1e-6;

struct Drum {
    const char* name;
    int key;
};
constexpr Drum kDrums[] = {
    {"kick", 36},      {"kick2", 35},       {"rim", 37},          {"snare", 38},     {"clap", 39},
    {"snare2", 40},    {"tomfloor", 41},    {"hat", 42},          {"tomlow", 45},    {"pedalhat", 44},
    {"openhat", 46},   {"tommid", 47},      {"tomhigh", 50},      {"crash", 49},     {"ride", 51},
    {"china", 52},     {"ridebell", 53},    {"tamb", 54},         {"splash", 55},    {"cowbell", 56},
    {"crash2", 57},    {"bongohigh", 60},   {"bongolow", 61},     {"congamute", 62}, {"congahigh", 63},
    {"congalow", 64},  {"timbalehigh", 65}, {"timbalelow", 66},   {"agogohigh", 67}, {"agogolow", 68},
    {"cabasa", 69},    {"shaker", 70},      {"claves", 75},       {"blockhigh", 76}, {"blocklow", 77},
    {"cuicamute", 78}, {"cuica", 79},       {"trianglemute", 80}, {"triangle", 81},
};

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool integer(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool real(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// A length in beats: "1.5" or "1/3".
bool length(std::string_view s, double& out) {
    if (size_t slash = s.find('/'); slash != std::string_view::npos) {
        int a = 0, b = 0;
        if (!integer(s.substr(0, slash), a) || !integer(s.substr(slash + 1), b) || a <= 0 || b <= 0) return false;
        out = static_cast<double>(a) / b;
    } else if (!real(s, out)) {
        return false;
    }
    return out > 0 && out <= 64;
}

// "C4", "F#5", "Bb2": a MIDI key, or -1.
int pitch(std::string_view s) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.size() < 2 || s.size() > 3) return -1;
    const char letter = s[0];
    if (letter < 'A' || letter > 'G') return -1;
    int shift = 0;
    size_t k = 1;
    if (s[k] == '#')
        shift = 1, ++k;
    else if (s[k] == 'b')
        shift = -1, ++k;
    if (k + 1 != s.size() || s[k] < '0' || s[k] > '9') return -1;
    const int key = 12 * (s[k] - '0' + 1) + kSemitone[letter - 'A'] + shift;
    return key >= 0 && key <= 127 ? key : -1;
}

// One note, chord or rest of a melodic line; no keys is a rest.
struct Item {
    std::vector<int> keys;
    double beats = 1;
    int velocityShift = 0;
};

// Reads a melodic line: notes, chords (joined by +), rests (R), lengths after a colon (a note
// without one keeps the one before), ! for an accent, ? for a soft note, and ( ... )*N repeats.
class LineReader {
public:
    LineReader(std::string_view text, double& lastBeats) : text_(text), lastBeats_(lastBeats) {}

    bool read(std::vector<Item>& out, std::string& why) {
        if (!sequence(out, 0, why)) return false;
        if (pos_ < text_.size()) {
            why = "unmatched ')'";
            return false;
        }
        return true;
    }

private:
    void skipSpace() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    bool sequence(std::vector<Item>& out, int depth, std::string& why) {
        for (;;) {
            skipSpace();
            if (pos_ >= text_.size() || text_[pos_] == ')') return true;
            if (text_[pos_] == '(') {
                if (depth >= kMaxDepth) {
                    why = "repeats nested too deep";
                    return false;
                }
                ++pos_;
                std::vector<Item> group;
                if (!sequence(group, depth + 1, why)) return false;
                if (pos_ >= text_.size()) {
                    why = "unclosed '('";
                    return false;
                }
                ++pos_;  // the ')'
                int times = 1;
                if (pos_ < text_.size() && text_[pos_] == '*') {
                    size_t end = ++pos_;
                    while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
                    if (!integer(text_.substr(pos_, end - pos_), times) || times < 1 || times > kMaxRepeat) {
                        why = "a repeat count is 1 to " + std::to_string(kMaxRepeat);
                        return false;
                    }
                    pos_ = end;
                }
                for (int t = 0; t < times; ++t) {
                    if (out.size() + group.size() > kMaxNotes) {
                        why = "too many notes";
                        return false;
                    }
                    out.insert(out.end(), group.begin(), group.end());
                }
                continue;
            }
            size_t end = pos_;
            while (end < text_.size() && text_[end] != ' ' && text_[end] != '\t' && text_[end] != '(' &&
                   text_[end] != ')')
                ++end;
            Item item;
            if (!token(text_.substr(pos_, end - pos_), item, why)) return false;
            pos_ = end;
            out.push_back(std::move(item));
            if (out.size() > kMaxNotes) {
                why = "too many notes";
                return false;
            }
        }
    }

    bool token(std::string_view tok, Item& item, std::string& why) {
        const std::string_view whole = tok;
        if (!tok.empty() && (tok.back() == '!' || tok.back() == '?')) {
            item.velocityShift = tok.back() == '!' ? 16 : -24;
            tok.remove_suffix(1);
        }
        std::string_view keys = tok;
        if (size_t colon = tok.find(':'); colon != std::string_view::npos) {
            keys = tok.substr(0, colon);
            if (!length(tok.substr(colon + 1), lastBeats_)) {
                why = "'" + std::string(whole) + "': a length is a number of beats above 0 and at most 64";
                return false;
            }
        }
        item.beats = lastBeats_;
        if (keys == "R") return true;
        size_t start = 0;
        for (;;) {
            const size_t plus = keys.find('+', start);
            const int key = pitch(keys.substr(start, plus == std::string_view::npos ? plus : plus - start));
            if (key < 0) {
                why = "'" + std::string(whole) + "' is not a note (C4, F#5, Bb2, R, chords as C4+E4+G4)";
                return false;
            }
            item.keys.push_back(key);
            if (plus == std::string_view::npos) break;
            start = plus + 1;
        }
        return true;
    }

    std::string_view text_;
    double& lastBeats_;
    size_t pos_ = 0;
};

struct Section {
    double beats = 0;
    std::vector<Score::Note> notes;  // from the section's start
};

bool voiceSetting(Score::Voice& v, std::string_view key, std::string_view value, std::string& why) {
    struct Range {
        const char* key;
        int Score::Voice::*field;
        int lo, hi;
    };
    static constexpr Range kInts[] = {
        {"program", &Score::Voice::program, 1, 128}, {"volume", &Score::Voice::volume, 0, 127},
        {"pan", &Score::Voice::pan, 0, 127},         {"reverb", &Score::Voice::reverb, 0, 127},
        {"chorus", &Score::Voice::chorus, 0, 127},   {"velocity", &Score::Voice::velocity, 1, 127},
        {"tone", &Score::Voice::tone, -60, 0},
    };
    for (const Range& r : kInts) {
        if (key != r.key) continue;
        int n = 0;
        if (!integer(value, n) || n < r.lo || n > r.hi) {
            why = std::string(r.key) + " is " + std::to_string(r.lo) + " to " + std::to_string(r.hi);
            return false;
        }
        v.*r.field = n;
        return true;
    }
    if (key == "gate") {
        double g = 0;
        if (!real(value, g) || g < 0.05 || g > 1) {
            why = "gate is 0.05 to 1";
            return false;
        }
        v.gate = g;
        return true;
    }
    why = "unknown voice setting '" + std::string(key) + "'";
    return false;
}

}  // namespace

int Score::drumKey(std::string_view name) {
    for (const Drum& d : kDrums)
        if (name == d.name) return d.key;
    return -1;
}

std::optional<Score> Score::parse(std::string_view text, std::string name, std::string* error) {
    Score score;
    score.name = std::move(name);
    std::map<std::string, Section, std::less<>> sections;
    std::vector<std::pair<std::string, int>> play;  // section, transposition
    Section* current = nullptr;
    struct Part {
        int voice;
        int firstLine;
        std::string text;
    };
    std::vector<Part> parts;  // of the current section's melodic voices
    int lineNo = 0;
    std::string why;
    bool sawTempo = false;

    auto fail = [&](const std::string& reason) -> std::optional<Score> {
        if (error) *error = score.name + (lineNo > 0 ? ":" + std::to_string(lineNo) : "") + ": " + reason;
        return std::nullopt;
    };
    if (text.size() > kMaxText) return fail("longer than " + std::to_string(kMaxText) + " bytes");

    auto voiceIndex = [&](std::string_view n) {
        for (size_t i = 0; i < score.voices.size(); ++i)
            if (score.voices[i].name == n) return static_cast<int>(i);
        return -1;
    };

    // Reads the melodic parts of the section that ends; answers false with `why` and the line.
    auto closeSection = [&]() -> bool {
        for (const Part& part : parts) {
            const Voice& v = score.voices[static_cast<size_t>(part.voice)];
            double lastBeats = 1;
            std::vector<Item> items;
            LineReader reader(part.text, lastBeats);
            lineNo = part.firstLine;
            if (!reader.read(items, why)) return false;
            double t = 0;
            for (const Item& it : items) {
                for (int key : it.keys)
                    current->notes.push_back(
                        Note{t, it.beats, part.voice, key, std::clamp(v.velocity + it.velocityShift, 1, 127)});
                t += it.beats;
                if (current->notes.size() > kMaxNotes) {
                    why = "too many notes";
                    return false;
                }
            }
            if (std::fabs(t - current->beats) > kTolerance) {
                why = "voice '" + v.name + "' fills " + std::to_string(t) + " of the section's " +
                      std::to_string(current->beats) + " beats";
                return false;
            }
        }
        parts.clear();
        return true;
    };

    size_t at = 0;
    while (at <= text.size()) {
        size_t nl = text.find('\n', at);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(at, nl - at);
        at = nl + 1;
        ++lineNo;
        // A comment starts at a # that begins a word (F#4 is a note).
        for (size_t k = 0; k < line.size(); ++k)
            if (line[k] == '#' && (k == 0 || line[k - 1] == ' ' || line[k - 1] == '\t')) {
                line = line.substr(0, k);
                break;
            }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> w = words(line);
        if (w.empty()) continue;
        const std::string_view head = w[0];

        if (head == "tempo" || head == "bar" || head == "level") {
            if (w.size() != 2) return fail(std::string(head) + " takes one value");
            if (current || !play.empty()) return fail(std::string(head) + " belongs before the first section");
            double v = 0;
            if (!real(w[1], v)) return fail("'" + std::string(w[1]) + "' is not a number");
            if (head == "tempo") {
                if (v < 30 || v > 300) return fail("tempo is 30 to 300 beats a minute");
                score.tempo = v;
                sawTempo = true;
            } else if (head == "bar") {
                if (v != std::floor(v) || v < 1 || v > 16) return fail("bar is 1 to 16 beats");
                score.beatsPerBar = static_cast<int>(v);
            } else {
                if (v < -40 || v > 40) return fail("level is -40 to 40 dB");
                score.levelDb = v;
            }
        } else if (head == "voice") {
            if (current || !play.empty()) return fail("voices belong before the first section");
            if (w.size() < 2) return fail("a voice needs a name");
            if (voiceIndex(w[1]) >= 0) return fail("voice '" + std::string(w[1]) + "' named twice");
            if (w[1] == "voice" || w[1] == "section" || w[1] == "play") return fail("a voice cannot be called that");
            Voice v;
            v.name = std::string(w[1]);
            size_t k = 2;
            if (k < w.size() && w[k] == "drums") {
                v.drums = true;
                ++k;
            }
            if ((w.size() - k) % 2 != 0) return fail("voice settings come in pairs: name value");
            for (; k < w.size(); k += 2)
                if (!voiceSetting(v, w[k], w[k + 1], why)) return fail(why);
            if (v.drums) {
                for (const Voice& o : score.voices)
                    if (o.drums) return fail("only one drum voice");
                v.channel = 9;
            } else {
                int melodic = 0;
                for (const Voice& o : score.voices) melodic += o.drums ? 0 : 1;
                if (melodic >= 15) return fail("at most 15 melodic voices");
                v.channel = melodic < 9 ? melodic : melodic + 1;
            }
            score.voices.push_back(std::move(v));
        } else if (head == "section") {
            int bars = 0;
            if (w.size() != 3 || !integer(w[2], bars) || bars < 1 || bars > 64)
                return fail("a section is: section NAME BARS (1 to 64)");
            if (current) {
                const int here = lineNo;
                if (!closeSection()) return fail(why);
                lineNo = here;
            }
            if (sections.count(w[1])) return fail("section '" + std::string(w[1]) + "' named twice");
            current = &sections[std::string(w[1])];
            current->beats = static_cast<double>(bars) * score.beatsPerBar;
        } else if (head == "play") {
            if (w.size() < 2) return fail("play names one or more sections");
            if (current) {
                const int here = lineNo;
                if (!closeSection()) return fail(why);
                lineNo = here;
            }
            for (size_t k = 1; k < w.size(); ++k) {
                std::string_view item = w[k];
                int shift = 0;
                if (size_t sign = item.find_first_of("+-"); sign != std::string_view::npos) {
                    std::string_view amount = item.substr(sign + 1);
                    if (!integer(amount, shift) || shift > 24)
                        return fail("'" + std::string(item) + "': a shift is +N or -N semitones, at most 24");
                    if (item[sign] == '-') shift = -shift;
                    item = item.substr(0, sign);
                }
                play.emplace_back(std::string(item), shift);
            }
            current = nullptr;
        } else {
            const int voice = voiceIndex(head);
            if (voice < 0) return fail("'" + std::string(head) + "' is neither a setting nor a voice");
            if (!current) return fail("notes belong in a section");
            const Voice& v = score.voices[static_cast<size_t>(voice)];
            if (v.drums) {
                if (w.size() < 3) return fail("a drum line is: VOICE SOUND[:BEATS] PATTERN");
                std::string_view sound = w[1];
                double beats = 0;  // how long the pattern lasts; a sixteenth a step unless given
                if (size_t colon = sound.find(':'); colon != std::string_view::npos) {
                    if (!length(sound.substr(colon + 1), beats)) return fail("a pattern lasts a number of beats");
                    sound = sound.substr(0, colon);
                }
                const int key = drumKey(sound);
                if (key < 0) return fail("unknown drum '" + std::string(sound) + "'");
                std::string grid;
                for (size_t k = 2; k < w.size(); ++k)
                    for (char c : w[k])
                        if (c != '|') grid.push_back(c);
                if (grid.empty()) return fail("an empty drum pattern");
                const double span = beats > 0 ? beats : 0.25 * static_cast<double>(grid.size());
                const double step = span / static_cast<double>(grid.size());
                const double times = current->beats / span;
                if (std::fabs(times - std::round(times)) > kTolerance || times < 1 - kTolerance)
                    return fail("the drum pattern of '" + std::string(sound) + "' lasts " + std::to_string(span) +
                                " beats, which does not fill the section evenly");
                const int repeats = static_cast<int>(std::lround(times));
                for (int r = 0; r < repeats; ++r) {
                    for (size_t i = 0; i < grid.size(); ++i) {
                        const char c = grid[i];
                        if (c == '.' || c == '-') continue;
                        int vel = v.velocity;
                        if (c == 'X')
                            vel += 20;
                        else if (c == 'o')
                            vel -= 30;
                        else if (c != 'x')
                            return fail(std::string("'") + c + "' in a drum pattern (x, X, o, . or -)");
                        current->notes.push_back(
                            Note{span * r + step * static_cast<double>(i), step, voice, key, std::clamp(vel, 1, 127)});
                    }
                }
            } else {
                // Lines of one voice in a section join into one part, so a long part can be
                // written a phrase a line.
                auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.voice == voice; });
                if (part == parts.end()) part = parts.insert(parts.end(), Part{voice, lineNo, {}});
                part->text.append(line.substr(static_cast<size_t>(head.data() + head.size() - line.data())));
                part->text.push_back(' ');
            }
            if (current->notes.size() > kMaxNotes) return fail("too many notes");
        }
        if (nl == text.size()) break;
    }

    if (current && !closeSection()) return fail(why);
    lineNo = 0;
    if (!sawTempo) return fail("no tempo");
    if (play.empty()) return fail("nothing to play");
    for (const auto& [sectionName, shift] : play) {
        auto it = sections.find(sectionName);
        if (it == sections.end()) return fail("play names section '" + sectionName + "', which is not there");
        for (Note n : it->second.notes) {
            n.beat += score.beats;
            if (!score.voices[static_cast<size_t>(n.voice)].drums) n.key += shift;
            if (n.key < 0 || n.key > 127) return fail("section '" + sectionName + "' shifted out of the key range");
            score.notes.push_back(n);
        }
        score.beats += it->second.beats;
        if (score.notes.size() > kMaxNotes) return fail("too many notes");
        if (score.seconds() > kMaxSeconds) return fail("longer than " + std::to_string(int(kMaxSeconds)) + " seconds");
    }
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const Note& a, const Note& b) { return a.beat < b.beat; });
    return score;
}

}  // namespace engine
