#pragma once
// WAV files of our own sounds: a writer and a strict reader. The reader takes exactly what the
// writer makes — RIFF/WAVE, 44100 Hz, 1 or 2 channels, 16-bit PCM or 32-bit float — checks every
// length against the bytes present and answers no clip (with a reason) for anything else.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

class Wav {
public:
    enum class Encoding { Pcm16, Float32 };

    static std::vector<uint8_t> encode(const AudioClip& clip, Encoding encoding = Encoding::Pcm16);
    static std::optional<AudioClip> decode(std::span<const uint8_t> bytes, std::string name,
                                           std::string* error = nullptr);

    // Files: written crash-safe; a file read names its clip after the file's stem.
    static bool save(const AudioClip& clip, const std::string& path, Encoding encoding = Encoding::Pcm16);
    static std::optional<AudioClip> load(const std::string& path);
};

}  // namespace engine
