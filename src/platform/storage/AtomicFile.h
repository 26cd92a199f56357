#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary file beside the target, is
// flushed to disk and renamed over the old file, so a crash leaves either the old or the new file.
// A temporary is "<target>.tmp-<pid>-<n>", made new (never an existing file or a link); those a
// killed process left behind are removed by removeStaleTemporaries.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
public:
    // False when the file was left as it was; lastWriteError() then says why.
    static bool write(const std::string& path, const void* data, size_t size);
    static bool write(const std::string& path, std::string_view text) { return write(path, text.data(), text.size()); }
    static bool write(const std::string& path, const std::vector<uint8_t>& bytes) {
        return write(path, bytes.data(), bytes.size());
    }
    // Reads at most `maxBytes`; a larger file reads as nothing.
    static std::optional<std::vector<uint8_t>> read(const std::string& path, size_t maxBytes = 64u << 20);
    static std::optional<std::string> readText(const std::string& path, size_t maxBytes = 64u << 20);
    static bool exists(const std::string& path);
    // The errno of this thread's last write that failed; 0 after one that worked or after
    // forgetLastWriteError(), which a caller uses before steps that may fail before writing.
    static int lastWriteError();
    static void forgetLastWriteError();
    // Removes the temporaries in `folder` whose writing process no longer runs; returns how many.
    static int removeStaleTemporaries(const std::string& folder);
};

}  // namespace engine
