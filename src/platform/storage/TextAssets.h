#pragma once
// Read-only content shipped with the game (level texts, layouts, pictures), read verbatim.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class TextAssets {
public:
    // The content folder: the build's content/ folder unless CUBILOOM_CONTENT_DIR or setRoot says otherwise.
    static const std::string& root();
    static void setRoot(const std::string& dir);
    static constexpr size_t kMaxBytes = 64u << 20;
    // `relative` is a path below the content folder; ".." parts are refused, and so is a file of
    // more than `maxBytes` (unread, with a log line).
    static std::optional<std::string> read(const std::string& relative, size_t maxBytes = kMaxBytes);
};

}  // namespace engine
