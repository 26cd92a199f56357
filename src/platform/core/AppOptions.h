#pragma once
// Command-line options of the cubiloom executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    std::optional<std::string> dataDir;
    std::optional<uint64_t> seed;
    std::optional<std::string> screenshot;    // PNG of the last frame
    std::optional<std::string> script;        // automation script, one command per line
    std::optional<std::string> renderSounds;  // write every sound as WAV files into this folder
    std::optional<double> musicSeconds;       // of each music track written (default: one pass)
    std::optional<std::string> renderLevel;   // a level file to show from above
    bool help = false;
    bool version = false;
    std::string error;  // set when the arguments are wrong

    static AppOptions parse(const std::vector<std::string>& args);
    static const char* usage();
};

}  // namespace engine
