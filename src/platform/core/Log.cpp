/*
 * Formats each message with its level prefix and sends it to stderr, to the capture buffer, to
 * both or to neither, as two independent switches decide. Stopping a capture keeps its lines until
 * they are cleared.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <set>

namespace engine {

namespace {
struct LogState {
    bool echo = true;
    bool capturing = false;
    std::vector<std::string> lines;
    // The transparent comparator lets a string_view be looked up without building a string.
    std::set<std::string, std::less<>> onceKeys;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::write(Level level, std::string_view msg) {
    LogState& s = state();
    const char* prefix = level == Level::Error ? "error: " : (level == Level::Warning ? "warning: " : "");
    // A string_view need not end in a zero byte, so its length is passed along.
    if (s.echo) std::fprintf(stderr, "[cubiloom] %s%.*s\n", prefix, static_cast<int>(msg.size()), msg.data());
    if (s.capturing) s.lines.emplace_back(std::string(prefix) + std::string(msg));
}

void Log::once(std::string_view key, std::string_view msg) {
    LogState& s = state();
    if (s.onceKeys.find(key) != s.onceKeys.end()) return;
    // The key is used up even when echo and capture are both off.
    s.onceKeys.emplace(key);
    info(msg);
}

void Log::setEcho(bool on) { state().echo = on; }
void Log::startCapture() { state().capturing = true; }
void Log::stopCapture() { state().capturing = false; }
const std::vector<std::string>& Log::captured() { return state().lines; }
void Log::clearCapture() { state().lines.clear(); }

bool Log::contains(std::string_view fragment) {
    for (const auto& l : state().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
