/*
 * Plays a text script against a running world and reports what it finds. load() reads a file and
 * parse() turns its lines into commands, giving up the whole script at the first bad line.
 * beforeFrame() then plays out whatever is pending, a gesture, a frame count or a wait for an
 * object, and runs further commands only when nothing is. run() either does its work at once or
 * leaves one of those pending states behind. Results go to out_ line by line, and finish() adds
 * the totals.
 */
#include "platform/script/ScriptRunner.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace engine {

namespace {

// 4 MiB, or 4194304 bytes. Only load() applies it; a text given straight to parse() is not
// measured.
constexpr size_t kMaxScriptBytes = 4u << 20;
// Keeps the frame count worked out from a number of seconds far inside a long long.
constexpr double kMaxSeconds = 1e6;
constexpr long long kMaxFrames = 1000000000LL;

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view skipBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && blank(s[i])) ++i;
    return s.substr(i);
}

// Cuts the next word off rest and leaves rest at the blank behind it. An empty result means that
// nothing but blanks was left.
std::string_view token(std::string_view& rest) {
    rest = skipBlanks(rest);
    size_t i = 0;
    while (i < rest.size() && !blank(rest[i])) ++i;
    std::string_view t = rest.substr(0, i);
    rest = rest.substr(i);
    return t;
}

// The whole word has to be a number, so "12x" fails. v may already be written when the range test
// fails, so it counts only after true.
bool parseInteger(std::string_view s, long long& v, long long lo, long long hi) {
    if (s.empty()) return false;
    // from_chars takes a minus sign but no plus sign. A lone "+" leaves nothing to read and fails
    // there.
    if (s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

bool parseReal(std::string_view s, double& v) {
    if (s.empty()) return false;
    if (s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also reads "inf" and "nan", which no command can use.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(v);
}

// Only these exact lower-case words count; "True" or "1" is refused.
bool parseBool(std::string_view s, bool& v) {
    if (s == "true")
        v = true;
    else if (s == "false")
        v = false;
    else
        return false;
    return true;
}

// Folds the ASCII letters only; other bytes have to be equal.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool parseKey(std::string_view s, Key& k) {
    // A single character can only be a letter or a digit, found by its distance from Key::A or
    // Key::Num0: "c" and "C" both give Key::A + 2. Longer words go to the table.
    if (s.size() == 1) {
        char c = s[0];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') {
            k = static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
            return true;
        }
        if (c >= '0' && c <= '9') {
            k = static_cast<Key>(static_cast<int>(Key::Num0) + (c - '0'));
            return true;
        }
        return false;
    }
    // Some keys have two names, such as Esc and Escape; upper and lower case do not matter.
    static const std::pair<const char*, Key> names[] = {{"F1", Key::F1},         {"F2", Key::F2},
                                                        {"F3", Key::F3},         {"F4", Key::F4},
                                                        {"F5", Key::F5},         {"F6", Key::F6},
                                                        {"F7", Key::F7},         {"F8", Key::F8},
                                                        {"Escape", Key::Escape}, {"Esc", Key::Escape},
                                                        {"Space", Key::Space},   {"Return", Key::Return},
                                                        {"Enter", Key::Return},  {"Backspace", Key::Backspace},
                                                        {"Left", Key::Left},     {"Right", Key::Right},
                                                        {"Up", Key::Up},         {"Down", Key::Down},
                                                        {"Tab", Key::Tab},       {"Delete", Key::Delete}};
    for (const auto& [name, key] : names)
        if (sameIgnoringCase(s, name)) {
            k = key;
            return true;
        }
    return false;
}

// The -1 for other characters also serves as the end test of the digit loops in decodeText.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A text as a C literal, for result lines.
std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char ch : s) {
        // As a signed char a byte of 0x80 or more would be negative, pass the test below 0x20 and
        // be escaped. Unsigned, the bytes of UTF-8 characters go through unchanged.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            default:
                // Remaining control characters become two hex digits, so a zero byte prints as
                // \x00.
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\x%02X", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::string number(double v) {
    char buf[64];
    // Nine significant digits tell any two floats apart: the float nearest to 0.1 prints as
    // 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

const char* boolName(bool b) { return b ? "true" : "false"; }

// A tap does something only through a control: a button with a listener (a screen binds its
// buttons a little after it appears) or one of the controls that act by themselves.
bool boundToSomething(const GameObject& g) {
    // A button with a listener settles it at once. One without listeners counts for nothing, while
    // any other Selectable is enough by itself.
    bool control = false;
    for (Selectable* s : g.getComponents<Selectable>()) {
        if (auto* b = dynamic_cast<Button*>(s)) {
            if (b->onClick().listenerCount() > 0) return true;
        } else {
            control = true;
        }
    }
    return control;
}

}  // namespace

ScriptRunner::ScriptRunner() {
    // Lines go to standard output unless out_ is replaced. Flushing each one lets a reader at a
    // pipe see it at once, and keeps it if the process dies later.
    out_ = [](const std::string& line) {
        std::fputs((line + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
}

// ---- parsing ---------------------------------------------------------------------------------

bool ScriptRunner::decodeText(std::string_view raw, std::string& out, std::string& error) {
    // A text that begins with a quote ends at the next unescaped quote; any other text runs to the
    // end of the line. Escapes work in both forms.
    out.clear();
    bool quotedForm = !raw.empty() && raw.front() == '"';
    size_t i = quotedForm ? 1 : 0;
    bool closed = false;
    while (i < raw.size()) {
        char c = raw[i++];
        // In the unquoted form a quote is an ordinary character.
        if (quotedForm && c == '"') {
            closed = true;
            break;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= raw.size()) {
            error = "a lone backslash ends the text";
            return false;
        }
        char e = raw[i++];
        switch (e) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            // Adds a real zero byte, which a std::string can hold in its middle.
            case '0': out += '\0'; break;
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case '\'': out += '\''; break;
            case 'x': {
                int v = 0, n = 0;
                while (n < 2 && i < raw.size() && hexValue(raw[i]) >= 0) v = v * 16 + hexValue(raw[i++]), ++n;
                if (n == 0) {
                    error = "\\x needs hex digits";
                    return false;
                }
                out += static_cast<char>(v);
                break;
            }
            case 'u':
            case 'U': {
                // Unlike \x the number of digits is fixed, so a hex digit may follow the escape
                // directly. Eight digits just fill the 32 bits of v.
                int digits = e == 'u' ? 4 : 8;
                char32_t v = 0;
                for (int n = 0; n < digits; ++n) {
                    if (i >= raw.size() || hexValue(raw[i]) < 0) {
                        error = std::string("\\") + e + " needs " + std::to_string(digits) + " hex digits";
                        return false;
                    }
                    v = v * 16 + static_cast<char32_t>(hexValue(raw[i++]));
                }
                // Surrogates and values past the end of Unicode cannot be written as UTF-8.
                if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
                    error = "\\u names no character";
                    return false;
                }
                utf8::append(out, v);
                break;
            }
            default: error = std::string("unknown escape \\") + e; return false;
        }
    }
    if (quotedForm) {
        if (!closed) {
            error = "the quoted text has no closing quote";
            return false;
        }
        // Blanks after the closing quote are allowed, anything else is an error.
        if (!skipBlanks(raw.substr(i)).empty()) {
            error = "something follows the closing quote";
            return false;
        }
    }
    return true;
}

// Reads one line into a Command, which is stored only if every part is good. Blank lines and
// comments succeed without storing anything.
bool ScriptRunner::parseLine(std::string_view line, int lineNo, std::string& error) {
    std::string_view rest = line;
    std::string_view op = token(rest);
    // A # starts a comment only at the first word; further on it belongs to an argument.
    if (op.empty() || op.front() == '#') return true;

    Command c{};
    c.line = lineNo;
    // Sets the error itself when the word is missing, so callers need only test for an empty
    // result.
    auto need = [&](std::string_view what) -> std::string_view {
        std::string_view t = token(rest);
        if (t.empty()) error = std::string(op) + ": " + std::string(what) + " missing";
        return t;
    };
    auto nothingMore = [&]() {
        if (!skipBlanks(rest).empty()) {
            error = std::string(op) + ": unexpected '" + std::string(skipBlanks(rest)) + "'";
            return false;
        }
        return true;
    };
    // Blanks before the text are dropped. Blanks after it stay part of an unquoted text; quotes
    // make the end visible.
    auto textRest = [&]() { return decodeText(skipBlanks(rest), c.text, error); };
    auto intArg = [&](std::string_view t) {
        // The range of a 32-bit integer, so that the cast to int in run() keeps the value.
        if (!parseInteger(t, c.integer, INT32_MIN, INT32_MAX)) {
            error = std::string(op) + ": '" + std::string(t) + "' is no whole number";
            return false;
        }
        return true;
    };
    auto realArg = [&](std::string_view t) {
        if (!parseReal(t, c.real)) {
            error = std::string(op) + ": '" + std::string(t) + "' is no number";
            return false;
        }
        return true;
    };
    auto boolArg = [&](std::string_view t) {
        if (!parseBool(t, c.flag)) {
            error = std::string(op) + ": '" + std::string(t) + "' is neither true nor false";
            return false;
        }
        return true;
    };
    auto secondsArg = [&](std::string_view t, long long& frames) {
        double s;
        if (!parseReal(t, s) || s < 0 || s > kMaxSeconds) {
            error = std::string(op) + ": '" + std::string(t) + "' is no number of seconds";
            return false;
        }
        // Waits are kept in whole frames. If kFramesPerSecond were 60, 0.5 seconds would give 30
        // frames, and anything under half a frame would give 0.
        frames = std::llround(s * kFramesPerSecond);
        return true;
    };

    // Views into the line: a ends up as the command's name, b and d hold words that are converted
    // at once.
    std::string_view a, b, d;
    bool ok = false;
    if (op == "set-int" || op == "expect-int") {
        c.op = op == "set-int" ? Op::SetInt : Op::ExpectInt;
        // The chain reads the words in their order on the line and stops at the first failure, so
        // the error names the leftmost problem. The other commands are read the same way.
        ok = !(a = need("key")).empty() && !(b = need("value")).empty() && intArg(b) && nothingMore();
    } else if (op == "set-float" || op == "expect-float") {
        c.op = op == "set-float" ? Op::SetFloat : Op::ExpectFloat;
        ok = !(a = need("key")).empty() && !(b = need("value")).empty() && realArg(b) && nothingMore();
        // A number such as 1e39 is fine as a double but infinite as the float that is stored and
        // compared.
        if (ok && !std::isfinite(static_cast<float>(c.real))) {
            error = std::string(op) + ": the value is out of range";
            ok = false;
        }
    } else if (op == "set-string" || op == "expect-string" || op == "type" || op == "expect-text") {
        c.op = op == "set-string"      ? Op::SetString
               : op == "expect-string" ? Op::ExpectString
               : op == "type"          ? Op::Type
                                       : Op::ExpectText;
        // The text may be missing: set-string with a key alone stores an empty string, and
        // expect-text with a name alone expects one.
        ok = !(a = need(c.op == Op::Type || c.op == Op::ExpectText ? "object name" : "key")).empty() && textRest();
    } else if (op == "tap") {
        c.op = Op::Tap;
        ok = !(a = need("object name")).empty() && nothingMore();
    } else if (op == "key") {
        c.op = Op::PressKey;
        ok = !(b = need("key name")).empty() && nothingMore();
        if (ok && !parseKey(b, c.key)) {
            error = "key: unknown key '" + std::string(b) + "'";
            ok = false;
        }
    } else if (op == "swipe") {
        c.op = Op::Swipe;
        ok = !(b = need("direction")).empty() && nothingMore();
        if (ok) {
            if (b == "left")
                c.direction = {-1, 0};
            else if (b == "right")
                c.direction = {1, 0};
            else if (b == "up")
                c.direction = {0, 1};
            else if (b == "down")
                c.direction = {0, -1};
            else {
                error = "swipe: '" + std::string(b) + "' is not left, right, up or down";
                ok = false;
            }
        }
    } else if (op == "drag") {
        c.op = Op::Drag;
        double v[4];
        ok = true;
        for (int i = 0; i < 4 && ok; ++i) {
            std::string_view t = need(i % 2 == 0 ? "x" : "y");
            ok = !t.empty();
            if (ok && !parseReal(t, v[i])) {
                error = "drag: '" + std::string(t) + "' is no number";
                ok = false;
            }
            // Even places are x and odd ones y; the edges of the canvas are allowed.
            if (ok && (v[i] < 0 || v[i] > (i % 2 == 0 ? kCanvasWidth : kCanvasHeight))) {
                error = "drag: '" + std::string(t) + "' lies outside the canvas (1080 x 1920)";
                ok = false;
            }
        }
        ok = ok && nothingMore();
        if (ok) {
            c.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            c.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
        }
    } else if (op == "wait") {
        c.op = Op::Wait;
        // c.integer holds frames from here on, not seconds.
        ok = !(b = need("seconds")).empty() && secondsArg(b, c.integer) && nothingMore();
    } else if (op == "frames") {
        // Shares its operation with wait, as both come down to a number of frames.
        c.op = Op::Wait;
        ok = !(b = need("frame count")).empty() && nothingMore();
        if (ok && !parseInteger(b, c.integer, 0, kMaxFrames)) {
            error = "frames: '" + std::string(b) + "' is no frame count";
            ok = false;
        }
    } else if (op == "wait-active") {
        c.op = Op::WaitActive;
        ok = !(a = need("object name")).empty() && !(b = need("true or false")).empty() && boolArg(b) &&
             !(d = need("seconds")).empty() && secondsArg(d, c.integer) && nothingMore();
    } else if (op == "expect-active") {
        c.op = Op::ExpectActive;
        ok = !(a = need("object name")).empty() && !(b = need("true or false")).empty() && boolArg(b) && nothingMore();
    } else if (op == "screenshot") {
        c.op = Op::Screenshot;
        ok = textRest();
        if (ok && c.text.empty()) {
            error = "screenshot: file missing";
            ok = false;
        }
        a = {};
    } else if (op == "quit") {
        c.op = Op::Quit;
        ok = nothingMore();
    } else {
        error = "unknown command '" + std::string(op) + "'";
    }
    // The one place that adds the line number, so the messages above leave it out.
    if (!ok) {
        error = "line " + std::to_string(lineNo) + ": " + error;
        return false;
    }
    // Copied, because the views point into the script text, which need not outlive parsing.
    c.name = std::string(a);
    commands_.push_back(std::move(c));
    return true;
}

// Starts from a clean state, so a runner can take a new script after an old one, even in the
// middle of a gesture or a wait. waiting_ points into commands_ and must be cleared along with it.
bool ScriptRunner::parse(std::string_view text, std::string& error) {
    commands_.clear();
    next_ = 0;
    finished_ = false;
    failures_ = expectations_ = 0;
    framesLeft_ = waitFramesLeft_ = 0;
    waiting_ = nullptr;
    gesture_.clear();
    gestureStep_ = 0;
    int lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        // The last line needs no newline, and a newline at the very end does not add another line.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        // Scripts with Windows line ends would otherwise carry the carriage return into the last
        // argument.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!parseLine(line, lineNo, error)) {
            // Drops the commands already read, so that no half of a script can run.
            commands_.clear();
            return false;
        }
    }
    return true;
}

bool ScriptRunner::load(const std::string& path, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    // Turns away directories, pipes and devices, which might fail oddly or block when read.
    if (!S_ISREG(st.st_mode)) {
        error = path + " is not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string text;
    char buf[65536];
    // The last block is usually short and makes read() fail, but gcount() still tells how many
    // bytes came with it.
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        text.append(buf, static_cast<size_t>(in.gcount()));
        // Tested after each block, so at most one block beyond the limit is held in memory.
        if (text.size() > kMaxScriptBytes) {
            error = path + " is too large for a script";
            return false;
        }
    }
    if (!parse(text, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// ---- running ---------------------------------------------------------------------------------

GameObject* ScriptRunner::findObject(World& world, std::string_view name) {
    // Only the part before the first slash is searched for in the whole tree; the rest is a path
    // handed to findChild of each match. "Menu/Play" thus means Play below some Menu.
    size_t slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    std::string_view below = slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    // Names need not be unique. An active match is returned as soon as it is found, while the
    // first inactive one is kept as a fallback, so that a script can still ask about hidden
    // objects.
    GameObject* hidden = nullptr;
    GameObject* shown = nullptr;
    std::function<void(GameObject&)> visit = [&](GameObject& g) {
        if (shown) return;
        if (g.name() == first) {
            GameObject* found = below.empty() ? &g : g.findChild(below);
            if (found && found->activeInHierarchy()) {
                shown = found;
                return;
            }
            if (found && !hidden) hidden = found;
        }
        // The search goes on below a match that was inactive or lacked the rest of the path.
        for (int i = 0; i < g.childCount() && !shown; ++i) visit(g.child(i));
    };
    for (auto& r : world.roots()) {
        visit(*r);
        if (shown) return shown;
    }
    // Reached only when no root held an active match; null if there was no match at all.
    return hidden;
}

void ScriptRunner::pass(const Command&, const std::string& what) { out_("PASS " + what); }

void ScriptRunner::fail(const Command& c, const std::string& what) {
    // Counts any failed command, not just expectations, so the final line can show more failures
    // than expectations.
    ++failures_;
    out_("FAIL line " + std::to_string(c.line) + ": " + what);
}

void ScriptRunner::finish() {
    // Keeps the summary to a single line if finish() is reached again.
    if (finished_) return;
    finished_ = true;
    out_("script finished: " + std::to_string(expectations_) + " expectations, " + std::to_string(failures_) +
         (failures_ == 1 ? " failure" : " failures"));
}

void ScriptRunner::beforeFrame(World& world) {
    // The order of the tests matters: a gesture has to end before a wait starts to count, and both
    // before the next command. Each return gives the frame to the world, each further round stays
    // within this frame.
    while (!finished_) {
        if (gestureStep_ < gesture_.size()) {
            // One step a frame, through the input layer as the window's mouse would give it.
            const PointerStep& s = gesture_[gestureStep_++];
            Input& in = world.input();
            switch (s.kind) {
                case PointerStep::Press: in.touchBegan(0, s.position); break;
                case PointerStep::Hold: break;
                case PointerStep::Move: in.touchMoved(0, s.position); break;
                case PointerStep::Release: in.touchEnded(0, s.position); break;
            }
            return;
        }
        // After "frames 2" this call and the next one each use up one, and the command behind it
        // runs in the third. With 0 the next command follows in the same frame.
        if (framesLeft_ > 0) {
            --framesLeft_;
            return;
        }
        if (waiting_) {
            const Command& c = *waiting_;
            GameObject* g = findObject(world, c.name);
            // The object must exist even when false is wanted; one that is missing keeps the wait
            // going until the time is up.
            if (g && g->activeInHierarchy() == c.flag) {
                waiting_ = nullptr;
                continue;
            }
            // Tested after the object, so a wait of 0 frames still looks once and one of 2 frames
            // looks three times. A wait that succeeds prints nothing.
            if (waitFramesLeft_ <= 0) {
                waiting_ = nullptr;
                // c still refers to the command in the list, although waiting_ has been cleared.
                fail(c, "wait-active " + c.name + " " + boolName(c.flag) + ": " +
                            (g ? std::string("still ") + boolName(!c.flag) : std::string("no such object")) +
                            " after " + number(static_cast<double>(c.integer) / kFramesPerSecond) + " s");
                continue;
            }
            --waitFramesLeft_;
            return;
        }
        if (next_ >= commands_.size()) {
            finish();
            return;
        }
        // The loop goes on at once, so commands that take no time run together in one frame, and
        // the first step of a new gesture is played in this frame as well.
        run(commands_[next_++], world);
    }
}

// Queues a press, evenly spaced moves and a release, one for each coming frame; beforeFrame plays
// them.
void ScriptRunner::startSwipe(Vec2 from, Vec2 to) {
    gesture_.clear();
    gesture_.push_back({PointerStep::Press, from});
    // Stops one short, because the release brings the end point itself. If kSwipeMoves were 4, the
    // moves would lie at a quarter, half and three quarters of the way.
    for (int i = 1; i < kSwipeMoves; ++i)
        gesture_.push_back({PointerStep::Move, from + (to - from) * (static_cast<float>(i) / kSwipeMoves)});
    gesture_.push_back({PointerStep::Release, to});
    gestureStep_ = 0;
}

// Finds the point for a tap and makes sure that a press there would reach the object; otherwise
// why tells the reason.
bool ScriptRunner::tapPoint(World& world, GameObject& g, Vec2& at, std::string& why) {
    UiPlacement p = RectTransform::placementOf(g);
    if (!p.valid) {
        why = "not on a canvas";
        return false;
    }
    ScreenRect r = p.screenBounds();
    at = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // The far edges are excluded: on a screen 1080 wide, 1079.5 is still inside and 1080 is not.
    if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(world.screenWidth()) ||
        at.y >= static_cast<float>(world.screenHeight())) {
        why = "its centre is off the screen";
        return false;
    }
    // A finger at the centre presses whatever is on top there: the control itself, or the control
    // that carries it (a label or icon inside a button).
    GameObject* pressed = UiSystem::of(world).pressTargetAt(at);
    for (GameObject* a = &g; a; a = a->parent())
        if (a == pressed) return true;
    why = pressed ? "covered by '" + pressed->name() + "' at its centre" : "nothing takes a press at its centre";
    return false;
}

void ScriptRunner::run(const Command& c, World& world) {
    Settings& store = Settings::store();
    switch (c.op) {
        case Op::SetInt: store.setInt(c.name, static_cast<int>(c.integer)); break;
        case Op::SetFloat: store.setFloat(c.name, static_cast<float>(c.real)); break;
        case Op::SetString: store.setString(c.name, c.text); break;
        // The checks run from the plainest reason to the finest, so the message names the first
        // thing that stands in the way. A tap that fails queues no gesture, and the script goes on
        // with its next command.
        case Op::Tap: {
            GameObject* g = findObject(world, c.name);
            std::string why;
            if (!g) {
                fail(c, "tap " + c.name + ": no such object");
                break;
            }
            if (!UiSystem::takesTaps(*g, &why)) {
                fail(c, "tap " + c.name + ": " + why);
                break;
            }
            if (!boundToSomething(*g)) {
                fail(c, "tap " + c.name + ": not bound (no control on it would act on the tap)");
                break;
            }
            Vec2 at;
            if (!tapPoint(world, *g, at, why)) {
                fail(c, "tap " + c.name + ": " + why);
                break;
            }
            // Press, hold and release fall in three frames, so the control is seen as pressed for
            // a while, as with a finger.
            gesture_ = {{PointerStep::Press, at}, {PointerStep::Hold, at}, {PointerStep::Release, at}};
            gestureStep_ = 0;
            break;
        }
        case Op::Type: {
            GameObject* g = findObject(world, c.name);
            InputField* f = g ? g->getComponent<InputField>() : nullptr;
            std::string why;
            if (!g)
                fail(c, "type " + c.name + ": no such object");
            else if (!f)
                fail(c, "type " + c.name + ": not an input field");
            else if (!UiSystem::takesTaps(*g, &why))
                fail(c, "type " + c.name + ": " + why);
            else {
                // The field has to be active before it is given the text. Neither step goes
                // through touches, so a field that is covered at its centre can still be typed
                // into.
                f->activate();
                f->typeText(c.text);
            }
            break;
        }
        case Op::PressKey:
            // Down and up in one frame: down this frame, not held after.
            world.input().keyDown(c.key);
            world.input().keyUp(c.key);
            break;
        case Op::Swipe: {
            Vec2 centre{world.screenWidth() * 0.5f, world.screenHeight() * 0.5f};
            // A quarter of the shorter side: on a 1080 x 1920 screen a swipe left runs 270 pixels,
            // from (540, 960) to (270, 960).
            float reach = 0.25f * static_cast<float>(std::min(world.screenWidth(), world.screenHeight()));
            startSwipe(centre, centre + c.direction * reach);
            break;
        }
        case Op::Drag: {
            // Canvas points scale with the screen as the window's do; screen y grows upwards.
            auto screen = [&](Vec2 p) {
                // With the canvas of 1080 x 1920 on a 540 x 960 screen, the canvas point (540,
                // 480) becomes x = 270 and y = (1920 - 480) / 2 = 720.
                return Vec2{p.x * static_cast<float>(world.screenWidth()) / kCanvasWidth,
                            (kCanvasHeight - p.y) * static_cast<float>(world.screenHeight()) / kCanvasHeight};
            };
            startSwipe(screen(c.from), screen(c.to));
            break;
        }
        case Op::Wait: framesLeft_ = c.integer; break;
        case Op::WaitActive:
            // Points into commands_, which must not change while the wait lasts.
            waiting_ = &c;
            waitFramesLeft_ = c.integer;
            break;
        case Op::ExpectText: {
            ++expectations_;
            std::string what = "expect-text " + c.name + " " + quoted(c.text);
            GameObject* g = findObject(world, c.name);
            const std::string* got = nullptr;
            if (g) {
                // An input field on the object goes before any text found on it or below it.
                if (InputField* f = g->getComponent<InputField>())
                    got = &f->text();
                else if (Text* t = g->getComponentInChildren<Text>(true))
                    got = &t->text();
            }
            if (!g)
                fail(c, what + ": no such object");
            else if (!got)
                fail(c, what + ": the object shows no text");
            else if (*got != c.text)
                fail(c, what + ": got " + quoted(*got));
            else
                pass(c, what);
            break;
        }
        case Op::ExpectActive: {
            ++expectations_;
            std::string what = "expect-active " + c.name + " " + boolName(c.flag);
            GameObject* g = findObject(world, c.name);
            if (!g)
                fail(c, what + ": no such object");
            else if (g->activeInHierarchy() != c.flag)
                fail(c, what + ": got " + boolName(g->activeInHierarchy()));
            else
                pass(c, what);
            break;
        }
        case Op::ExpectInt: {
            ++expectations_;
            std::string what = "expect-int " + c.name + " " + std::to_string(c.integer);
            int got = store.getInt(c.name);
            if (got != c.integer)
                fail(c, what + ": got " + std::to_string(got));
            else
                pass(c, what);
            break;
        }
        case Op::ExpectFloat: {
            ++expectations_;
            float want = static_cast<float>(c.real);
            std::string what = "expect-float " + c.name + " " + number(want);
            float got = store.getFloat(c.name);
            // The allowance is 1e-6 up to a size of 1 and grows with the number beyond it: for 100
            // it is 1e-4. A stored NaN passes neither test and so fails.
            bool same = got == want || std::fabs(got - want) <= 1e-6f * std::fmax(1.0f, std::fabs(want));
            if (!same)
                fail(c, what + ": got " + number(got));
            else
                pass(c, what);
            break;
        }
        case Op::ExpectString: {
            ++expectations_;
            std::string what = "expect-string " + c.name + " " + quoted(c.text);
            std::string got = store.getString(c.name);
            if (got != c.text)
                fail(c, what + ": got " + quoted(got));
            else
                pass(c, what);
            break;
        }
        case Op::Screenshot:
            // A screenshot that cannot be taken counts as a failure but not as an expectation, and
            // one that works prints nothing here.
            if (!screenshot_)
                fail(c, "screenshot " + c.text + ": this run takes no screenshots");
            else if (!screenshot_(c.text))
                fail(c, "screenshot " + c.text + ": could not be saved");
            break;
        // Sets finished_, which ends the loop in beforeFrame; commands after quit are not run.
        case Op::Quit: finish(); break;
    }
}

}  // namespace engine
