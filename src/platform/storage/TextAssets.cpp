/*
 * Reads content files by a path relative to one process-wide root folder, which is worked out on
 * first use and can be replaced at run time. A read that yields nothing leaves an error in the
 * log, worded by whether the path was refused, the file is too big, or anything else went wrong.
 */
#include "platform/storage/TextAssets.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {
std::string& rootPath() {
    static std::string r = [] {
        const char* env = std::getenv("CUBILOOM_CONTENT_DIR");
        // A variable that is set but empty counts as unset.
        return std::string(env && *env ? env : CUBILOOM_CONTENT_DIR);
    }();
    return r;
}
}  // namespace

const std::string& TextAssets::root() { return rootPath(); }
void TextAssets::setRoot(const std::string& dir) { rootPath() = dir; }

std::optional<std::string> TextAssets::read(const std::string& relative, size_t maxBytes) {
    // This tests the text, not path parts, so a name such as "a..b" is refused too.
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos) {
        Log::error("refused content path '" + relative + "'");
        return std::nullopt;
    }
    const std::string path = root() + "/" + relative;
    auto text = AtomicFile::readText(path, maxBytes);
    if (text) return text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > maxBytes)
        Log::error("content '" + relative + "' has " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(maxBytes) + " it may have; it is not read");
    else
        Log::error("missing content '" + relative + "'");
    return text;
}

}  // namespace engine
