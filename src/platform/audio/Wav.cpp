/*
 * Turns clips into RIFF/WAVE bytes and back, in memory or through a file. Encoding appends header
 * fields and samples to one byte vector, lowest byte first; decoding walks the chunks in file
 * order, so the format chunk must come before the data chunk that depends on it. Each rejection in
 * the decoder passes through one helper that stores the reason and gives back an empty optional.
 * Saving and loading add file access around these two steps, and loading logs the reason for a
 * refusal.
 */
#include "platform/audio/Wav.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr size_t kFmtSize = 16;

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p) {
    // Each byte is widened to unsigned before shifting, because a top byte of 128 or more shifted
    // by 24 would not fit a signed int.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
bool isTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// 16-bit samples map to k / 32768, so reading and writing a PCM file gives back the same bytes.
int16_t toPcm16(float s) {
    // NaN is the one value unequal to itself. It becomes silence here, since it would pass both
    // range tests below and converting it to an integer is undefined.
    if (!(s == s)) return 0;
    float scaled = std::round(s * 32768.0f);
    // The positive range is one step shorter than the negative: 1.0 scales to 32768 and is held at
    // 32767, while -1.0 scales to -32768 and fits exactly.
    if (scaled > 32767.0f) return 32767;
    if (scaled < -32768.0f) return -32768;
    return static_cast<int16_t>(scaled);
}

std::optional<AudioClip> fail(std::string* error, const std::string& why) {
    // Callers that don't want the reason pass null.
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> Wav::encode(const AudioClip& clip, Encoding encoding) {
    const uint16_t channels = static_cast<uint16_t>(clip.channels());
    const uint16_t bytesPerSample = encoding == Encoding::Pcm16 ? 2 : 4;
    const uint16_t blockAlign = static_cast<uint16_t>(channels * bytesPerSample);
    const size_t dataSize = clip.samples().size() * bytesPerSample;
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize + 1);
    putTag(out, "RIFF");
    // The RIFF size counts everything after its own first 8 bytes. Three mono 16-bit samples make
    // 6 data bytes, so the field holds 4 + 8 + 16 + 8 + 6 = 42 and the whole file is 50 bytes.
    put32(out, static_cast<uint32_t>(4 + 8 + kFmtSize + 8 + dataSize + (dataSize & 1)));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, kFmtSize);
    put16(out, encoding == Encoding::Pcm16 ? kFormatPcm : kFormatFloat);
    put16(out, channels);
    put32(out, AudioClip::kSampleRate);
    // Bytes per second, which the decoder checks against the rate and frame size: 16-bit stereo
    // has 4-byte frames, giving 44100 * 4 = 176400.
    put32(out, AudioClip::kSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<uint16_t>(bytesPerSample * 8));
    putTag(out, "data");
    put32(out, static_cast<uint32_t>(dataSize));
    for (float s : clip.samples()) {
        if (encoding == Encoding::Pcm16)
            put16(out, static_cast<uint16_t>(toPcm16(s)));
        else
            put32(out, std::bit_cast<uint32_t>(s));
    }
    if (dataSize & 1) out.push_back(0);
    return out;
}

std::optional<AudioClip> Wav::decode(std::span<const uint8_t> bytes, std::string name, std::string* error) {
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size < 12 || !isTag(b, "RIFF") || !isTag(b + 8, "WAVE")) return fail(error, "not a RIFF/WAVE file");
    // Kept in 64 bits so that a size field near the 32-bit maximum cannot wrap round and pass the
    // truncation test. Bytes beyond this end are ignored.
    const uint64_t riffEnd = 8 + static_cast<uint64_t>(get32(b + 4));
    if (riffEnd > size) return fail(error, "file is truncated");

    bool haveFmt = false;
    uint16_t format = 0, channels = 0, bits = 0;
    size_t pos = 12;
    // A chunk header takes 8 bytes, so fewer than that left over ends the walk.
    while (pos + 8 <= riffEnd) {
        const uint8_t* chunk = b + pos;
        const uint64_t chunkSize = get32(chunk + 4);
        const uint64_t bodyEnd = pos + 8 + chunkSize;
        // Checked before the body is touched, so the reads below stay inside the bytes given.
        if (bodyEnd > riffEnd) return fail(error, "chunk runs past the end of the file");
        const uint8_t* body = chunk + 8;
        if (isTag(chunk, "fmt ")) {
            if (haveFmt) return fail(error, "second format chunk");
            if (chunkSize < kFmtSize) return fail(error, "format chunk too short");
            format = get16(body);
            channels = get16(body + 2);
            const uint32_t rate = get32(body + 4);
            const uint32_t byteRate = get32(body + 8);
            const uint16_t blockAlign = get16(body + 12);
            bits = get16(body + 14);
            if (!((format == kFormatPcm && bits == 16) || (format == kFormatFloat && bits == 32)))
                return fail(error, "unsupported sample format (16-bit PCM or 32-bit float only)");
            if (channels != 1 && channels != 2) return fail(error, "unsupported channel count");
            if (rate != static_cast<uint32_t>(AudioClip::kSampleRate))
                return fail(error, "sample rate is not 44100 Hz");
            // Both fields follow from the others and must agree: 2 channels of 32 bits need a
            // frame of 8 bytes and a byte rate of 352800.
            if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign)
                return fail(error, "inconsistent format chunk");
            haveFmt = true;
        } else if (isTag(chunk, "data")) {
            if (!haveFmt) return fail(error, "data before format");
            const size_t bytesPerSample = bits / 8;
            // A frame is one sample for each channel, so 16-bit stereo data must be a multiple of
            // 4 bytes. An empty chunk passes and gives a clip without samples.
            if (chunkSize % (bytesPerSample * channels) != 0) return fail(error, "data is not whole sample frames");
            const size_t count = static_cast<size_t>(chunkSize / bytesPerSample);
            std::vector<float> samples(count);
            for (size_t i = 0; i < count; ++i) {
                const uint8_t* p = body + i * bytesPerSample;
                if (format == kFormatPcm) {
                    // The signed cast comes first, so that 0xFFFF reads as -1 and not as 65535.
                    samples[i] = static_cast<float>(static_cast<int16_t>(get16(p))) / 32768.0f;
                } else {
                    float f = std::bit_cast<float>(get32(p));
                    if (!std::isfinite(f)) return fail(error, "sample is not a finite number");
                    samples[i] = f;
                }
            }
            // The first data chunk ends the decoding; chunks after it are not looked at.
            return AudioClip(std::move(name), channels, std::move(samples));
        }
        // Unknown chunks are skipped too. One at offset 36 with 5 body bytes ends at 49, and the
        // next starts at 50.
        pos = static_cast<size_t>(bodyEnd + (chunkSize & 1));  // chunks are padded to even sizes
    }
    return fail(error, haveFmt ? "no data chunk" : "no format chunk");
}

bool Wav::save(const AudioClip& clip, const std::string& path, Encoding encoding) {
    return AtomicFile::write(path, encode(clip, encoding));
}

std::optional<AudioClip> Wav::load(const std::string& path) {
    auto bytes = AtomicFile::read(path);
    if (!bytes) {
        Log::warning("sound '" + path + "' could not be read");
        return std::nullopt;
    }
    std::string why;
    auto clip = decode(*bytes, std::filesystem::path(path).stem().string(), &why);
    if (!clip) Log::warning("sound '" + path + "' rejected: " + why);
    return clip;
}

}  // namespace engine
