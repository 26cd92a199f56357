/*
 * Checks a web address and hands it to the desktop's opener in a separate process. open() runs
 * acceptable(), builds the command and passes it to the installed launcher, or to launchDetached()
 * when none is set; openSetting() takes the address from the settings and goes the same way. The
 * launcher slot is shared by the whole program. A true result means that the opener was started,
 * not that a page was shown.
 */
#include "platform/services/WebLinks.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace engine {

namespace {

WebLinks::Launcher& launcherSlot() {
    static WebLinks::Launcher l;
    return l;
}

bool alnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool hex(unsigned char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The characters of a path, query or fragment, less '$' and '\'', which desktop opener scripts
// have been known to mishandle.
bool pathChar(unsigned char c) {
    if (alnum(c)) return true;
    // strchr also finds the terminating zero of the list, so a zero byte needs its own test.
    return std::strchr("-._~:/?#@!&()*+,;=%", c) != nullptr && c != '\0';
}

// Only a is folded to lower case, so b must be given in lower case.
bool lowerEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(a[i]);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c != static_cast<unsigned char>(b[i])) return false;
    }
    return true;
}

bool refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

bool hostOk(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        // The shortest bracketed form, [::], has four characters.
        if (host.size() < 4 || host.back() != ']') return false;
        for (unsigned char c : host.substr(1, host.size() - 2))
            if (!hex(c) && c != ':' && c != '.') return false;
        return true;
    }
    if (host.front() == '-' || host.front() == '.') return false;
    for (unsigned char c : host)
        if (!alnum(c) && c != '-' && c != '.') return false;
    return true;
}

// For the log: printable, short, and never the whole of a long address.
std::string shown(std::string_view address) {
    std::string out;
    // The length is tested before each byte and an escape adds four characters, so out can reach
    // 123 before the dots.
    for (size_t i = 0; i < address.size() && out.size() < 120; ++i) {
        unsigned char c = static_cast<unsigned char>(address[i]);
        if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            static const char* digits = "0123456789abcdef";
            out += "\\x";
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    if (out.size() >= 120) out += "...";
    return out;
}

}  // namespace

bool WebLinks::acceptable(std::string_view a, std::string* why) {
    if (a.empty()) return refuse(why, "empty address");
    if (a.size() > kMaxAddressBytes) return refuse(why, "address too long");
    for (unsigned char c : a) {
        if (c <= 0x20 || c >= 0x7f) return refuse(why, "blank, control or non-ASCII character");
    }
    const size_t colon = a.find(':');
    if (colon == std::string_view::npos) return refuse(why, "no scheme");
    std::string_view scheme = a.substr(0, colon);
    if (!lowerEquals(scheme, "http") && !lowerEquals(scheme, "https")) return refuse(why, "not an http(s) address");
    if (a.substr(colon, 3) != "://") return refuse(why, "not an absolute address");
    std::string_view rest = a.substr(colon + 3);
    // The authority ends at the first of these, so an @ or a colon further on belongs to the path,
    // query or fragment and is not taken for a user name or a port.
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    if (authority.find('@') != std::string_view::npos) return refuse(why, "user name in address");
    std::string_view host = authority, port;
    // A colon with a ] after it lies inside an IPv6 host: [::] has no port, while [::]:8080 splits
    // into [::] and 8080.
    const size_t portColon = authority.rfind(':');
    if (portColon != std::string_view::npos && authority.find(']', portColon) == std::string_view::npos) {
        host = authority.substr(0, portColon);
        port = authority.substr(portColon + 1);
        // At most five digits keep value at 99999 or less, so the sum below cannot overflow.
        if (port.empty() || port.size() > 5) return refuse(why, "bad port");
        unsigned value = 0;
        for (unsigned char c : port) {
            if (c < '0' || c > '9') return refuse(why, "bad port");
            value = value * 10 + (c - '0');
        }
        if (value == 0 || value > 65535) return refuse(why, "bad port");
    }
    if (!hostOk(host)) return refuse(why, "bad host");
    for (size_t i = 0; i < tail.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(tail[i]);
        if (!pathChar(c)) return refuse(why, "character not allowed in an address");
        // The length test comes first so that the two digits are read only when they exist: %41
        // passes, a final %4 does not.
        if (c == '%' && (i + 2 >= tail.size() || !hex(static_cast<unsigned char>(tail[i + 1])) ||
                         !hex(static_cast<unsigned char>(tail[i + 2]))))
            return refuse(why, "bad percent escape");
    }
    return true;
}

std::vector<std::string> WebLinks::command(std::string_view address) { return {"xdg-open", std::string(address)}; }

// The previous launcher is returned so that a caller can put it back; setting an empty one brings
// back launchDetached().
WebLinks::Launcher WebLinks::setLauncher(Launcher launcher) {
    Launcher previous = std::move(launcherSlot());
    launcherSlot() = std::move(launcher);
    return previous;
}

bool WebLinks::open(std::string_view address) {
    std::string why;
    if (!acceptable(address, &why)) {
        Log::warning("link refused (" + why + "): '" + shown(address) + "'");
        return false;
    }
    const std::vector<std::string> argv = command(address);
    const bool started = launcherSlot() ? launcherSlot()(argv) : launchDetached(argv);
    if (!started) Log::warning("link not opened: the desktop's opener could not be started");
    return started;
}

bool WebLinks::openSetting(std::string_view key) {
    // An empty result is refused here so that the log can name the key, which open() does not
    // know.
    std::string address = Settings::store().getString(key);
    if (address.empty()) {
        Log::warning("link refused: no address stored under '" + shown(key) + "'");
        return false;
    }
    return open(address);
}

// Forks twice: the child exits at once and is reaped here, so no zombie remains and the caller
// need not wait for the opener to finish. The grandchild runs the program, and the pipe carries
// back an errno if the second fork or the exec fails.
bool WebLinks::launchDetached(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    // Everything the child needs is made before the fork.
    std::vector<char*> args;
    for (const std::string& s : argv) args.push_back(const_cast<char*>(s.c_str()));
    args.push_back(nullptr);
    int report[2];
    // Close-on-exec is what signals success: the exec closes the grandchild's write end and the
    // parent reads end of file.
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // The child only starts the grandchild and ends, so the opener belongs to init.
        close(report[0]);
        const pid_t grandchild = fork();
        if (grandchild != 0) {
            if (grandchild < 0) {
                int e = errno;
                (void)!write(report[1], &e, sizeof e);
            }
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be flushed a second time.
            _exit(0);
        }
        // A session of its own detaches the opener from the game's terminal and its signals.
        setsid();
        // The :: is needed because plain open would name WebLinks::open here.
        int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0) {
            dup2(null, STDIN_FILENO);
            // If standard input was closed beforehand, open itself returns descriptor 0, which
            // must then stay open.
            if (null != STDIN_FILENO) close(null);
        }
        execvp(args[0], args.data());
        int e = errno;
        (void)!write(report[1], &e, sizeof e);
        _exit(127);
    }
    // If the parent kept this end, the read below would not see end of file after a successful
    // exec and would block.
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    // The pipe closes on a successful exec; an error number arrives otherwise.
    int err = 0;
    ssize_t n;
    do {
        n = read(report[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    // n is 0 after a successful exec. When the program is not on the PATH, for example, ENOENT
    // arrives as one int.
    if (n == static_cast<ssize_t>(sizeof err)) {
        Log::warning("cannot start '" + argv[0] + "': " + std::strerror(err));
        return false;
    }
    return true;
}

}  // namespace engine
