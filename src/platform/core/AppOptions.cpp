/*
 * Reads the command line from left to right into one options record. A shared helper fetches the
 * argument after an option, and numeric values go through a strict parser. The first mistake fills
 * the error text and ends the parsing at once, so the record then holds what was read before it
 * and callers need to look at the error first. An option given twice keeps its last value.
 */
#include "platform/core/AppOptions.h"

#include <charconv>

namespace engine {

// Succeeds only when the whole text is a number that fits T. "12x" stops at the x and fails, an
// empty string fails, and so does "-1" for an unsigned T. Leading spaces or a plus sign are
// refused as well.
template <class T>
static bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

AppOptions AppOptions::parse(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps the loop index onto the value, so the loop does not read it again as an option.
        // Whatever follows is taken as it stands: "--script --headless" names a script called
        // "--headless". With nothing left it sets the error and answers null, on which each caller
        // returns.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                o.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this flag, so a mistake further along is still reported.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            long n = 0;
            if (!v) return o;
            // Zero passes and is stored, which differs from leaving the option out, where the
            // optional stays empty.
            if (!number(*v, n) || n < 0) {
                o.error = "--frames takes a whole number";
                return o;
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return o;
            if (v->empty()) {
                o.error = "--data-dir takes a folder";
                return o;
            }
            o.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            uint64_t n = 0;
            if (!v) return o;
            if (!number(*v, n)) {
                o.error = "--seed takes a whole number";
                return o;
            }
            o.seed = n;
        } else if (a == "--script") {
            const std::string* v = value("--script");
            if (!v) return o;
            if (v->empty()) {
                o.error = "--script takes a file name";
                return o;
            }
            o.script = *v;
        } else if (a == "--render-sounds") {
            const std::string* v = value("--render-sounds");
            if (!v) return o;
            if (v->empty()) {
                o.error = "--render-sounds takes a folder";
                return o;
            }
            o.renderSounds = *v;
        } else if (a == "--music-seconds") {
            const std::string* v = value("--music-seconds");
            double n = 0;
            if (!v) return o;
            // Written as !(n > 0) so that NaN, which the parser accepts as text, is refused; it
            // would slip through n <= 0. Infinity fails the upper limit.
            if (!number(*v, n) || !(n > 0) || n > 600) {
                o.error = "--music-seconds takes a number of seconds above 0, at most 600";
                return o;
            }
            o.musicSeconds = n;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return o;
            if (v->empty()) {
                o.error = "--screenshot takes a file name";
                return o;
            }
            o.screenshot = *v;
        } else if (a == "--render-level") {
            const std::string* v = value("--render-level");
            if (!v) return o;
            if (v->empty()) {
                o.error = "--render-level takes a level file";
                return o;
            }
            o.renderLevel = *v;
        } else {
            // Stray words without dashes land here too.
            o.error = "unknown option '" + a + "'";
            return o;
        }
    }
    return o;
}

const char* AppOptions::usage() {
    return "usage: cubiloom [options]\n"
           "  --headless        run without a window\n"
           "  --frames N        stop after N frames\n"
           "  --data-dir DIR    keep settings and save files in DIR\n"
           "  --seed N          seed the random numbers\n"
           "  --script FILE     run an automation script (see README)\n"
           "  --screenshot FILE save the last frame as a PNG image (needs a window)\n"
           "  --render-sounds DIR  write every sound and some mixes of them as WAV files, then stop\n"
           "  --music-seconds N    with --render-sounds: the first N seconds of each music track\n"
           "  --render-level FILE  show the level file FILE from above (with --screenshot PNG: save it\n"
           "                    and stop); prints the file's faults\n"
           "  --version         print the version\n"
           "  --help            print this text\n";
}

}  // namespace engine
