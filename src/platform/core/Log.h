#pragma once
// The engine's single log: lines go to stderr and, while a capture is on, into a buffer tests read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Info, Warning, Error };
    static void info(std::string_view msg) { write(Level::Info, msg); }
    static void warning(std::string_view msg) { write(Level::Warning, msg); }
    static void error(std::string_view msg) { write(Level::Error, msg); }
    // Logs a message only the first time its key is seen in this process.
    static void once(std::string_view key, std::string_view msg);
    static void write(Level level, std::string_view msg);

    static void setEcho(bool toStderr);
    static void startCapture();
    static void stopCapture();
    static const std::vector<std::string>& captured();
    static bool contains(std::string_view fragment);
    static void clearCapture();
};

}  // namespace engine
