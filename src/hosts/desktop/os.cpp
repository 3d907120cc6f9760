/*
 * Answers the program's questions about its surroundings from Linux: environment variables give
 * the folders and the locale, /proc gives the program's own place, and the routing table tells
 * whether it is online. Addresses are opened by a separate process. What cannot be found gives a
 * default, an empty path or false.
 */
#include "hosts/desktop/os.h"

#include <netdb.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <thread>

namespace tresk::os {
namespace fs = std::filesystem;
namespace {

// An unset variable reads as an empty one, so callers have one case to test.
std::string readVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Connecting a datagram socket only looks the route up.
bool hasRouteTo(const char* numericAddress) {
    // The numeric flags keep getaddrinfo from asking a name server, which could send traffic and
    // block.
    const addrinfo wanted{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* address = nullptr;
    if (::getaddrinfo(numericAddress, "443", &wanted, &address) != 0) return false;
    const int probe = ::socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const bool connected = probe >= 0 && ::connect(probe, address->ai_addr, address->ai_addrlen) == 0;
    if (probe >= 0) ::close(probe);
    ::freeaddrinfo(address);
    return connected;
}

}  // namespace

fs::path findResourceDir() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / TRESK_RESOURCES_FROM_PROGRAM;
    return fs::is_directory(installed, error) ? installed.lexically_normal() : TRESK_SOURCE_RESOURCE_DIR;
}

fs::path findDataDir() {
    // A relative XDG_DATA_HOME is ignored, as the XDG convention demands. An unset one is not
    // absolute either, so both fall through to HOME.
    if (const fs::path base = readVariable("XDG_DATA_HOME"); base.is_absolute()) return base / "tresk";
    const fs::path home = readVariable("HOME");
    return home.empty() ? home : home / ".local/share/tresk";
}

std::string findLocale() {
    // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // variable counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = readVariable(name); !locale.empty()) return locale;
    }
    return "C";
}

bool isOnline() {
    // Addresses set aside for documentation: only a default route leads to them.
    return hasRouteTo("203.0.113.1") || hasRouteTo("2001:db8::1");
}

// True means that the opener was started, not that a page was shown. The child is waited for on a
// detached thread, so it leaves no zombie and the game does not stall.
bool showInBrowser(const std::string& url) {
    std::string opener = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace tresk::os
