#include "platform/storage/TextAssets.h"

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {
std::string& rootPath() {
    static std::string r = [] {
        const char* env = std::getenv("CUBILOOM_CONTENT_DIR");
        return std::string(env && *env ? env : CUBILOOM_CONTENT_DIR);
    }();
    return r;
}
}  // namespace

const std::string& TextAssets::root() { return rootPath(); }
void TextAssets::setRoot(const std::string& dir) { rootPath() = dir; }

std::optional<std::string> TextAssets::read(const std::string& relative) {
    if (relative.empty() || relative.front() == '/' || relative.find("..") != std::string::npos) {
        Log::error("refused content path '" + relative + "'");
        return std::nullopt;
    }
    auto text = AtomicFile::readText(root() + "/" + relative);
    if (!text) Log::error("missing content '" + relative + "'");
    return text;
}

}  // namespace engine
