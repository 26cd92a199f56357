#pragma once
// Opens web pages in the desktop's browser. Only plain http(s) addresses are opened, and they are
// passed as one argument to the desktop's opener, never through a shell; anything else is refused
// and logged. The addresses themselves are stored settings of the game.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WebLinks {
public:
    static constexpr size_t kMaxAddressBytes = 2048;
    // Runs argv[0] with the arguments; true when it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // True when the opener was started for an acceptable address.
    static bool open(std::string_view address);
    // Opens the address stored under `key`; an empty or missing value is refused.
    static bool openSetting(std::string_view key);

    // An absolute http:// or https:// address with a host name (or an IP address in brackets), an
    // optional port, and nothing but the characters an address may hold: no blanks, no control
    // or non-ASCII bytes (those must be percent-encoded), no user name, at most kMaxAddressBytes.
    // `why` receives the reason of a refusal.
    static bool acceptable(std::string_view address, std::string* why = nullptr);
    // The argument vector that opens `address`.
    static std::vector<std::string> command(std::string_view address);

    // Replaces the launcher (tests); an empty one restores the real one. Returns the previous.
    static Launcher setLauncher(Launcher launcher);
    // The real launcher: fork and execvp, detached so no child is left to reap.
    static bool launchDetached(const std::vector<std::string>& argv);
};

}  // namespace engine
