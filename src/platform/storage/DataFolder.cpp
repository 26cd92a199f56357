/*
 * Keeps one process-wide folder path, chosen from the environment on first use unless setPath ran
 * earlier, and builds the paths of files directly inside it.
 */
#include "platform/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {
std::string& current() {
    static std::string p;
    return p;
}
}  // namespace

std::string DataFolder::defaultPath() {
    namespace fs = std::filesystem;
    std::string base;
    // A relative XDG_DATA_HOME is ignored, since it would move with the working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/') {
        base = x;
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        base = std::string(h) + "/.local/share";
    } else {
        base = fs::temp_directory_path().string();
    }
    return base + "/cubiloom";
}

const std::string& DataFolder::path() {
    if (current().empty()) setPath(defaultPath());
    return current();
}

void DataFolder::setPath(const std::string& p) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (ec) Log::error("cannot create data folder '" + p + "': " + ec.message());
    // The path is taken even when creating it failed, so later file accesses report their own
    // errors.
    current() = p;
}

std::string DataFolder::file(const std::string& name) {
    std::string n = name;
    while (!n.empty() && n.front() == '/') n.erase(n.begin());
    // Leading slashes are gone by now: "/a.qov" passes as "a.qov", while "/", "a/b" and ".." are
    // refused.
    if (n.empty() || n.find('/') != std::string::npos || n == "." || n == ".." || n.find('\0') != std::string::npos) {
        Log::error("refused data file name '" + name + "'");
        return {};
    }
    return path() + "/" + n;
}

}  // namespace engine
