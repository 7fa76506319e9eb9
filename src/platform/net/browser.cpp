/*
 * Checks a web address and passes it to the desktop's `xdg-open` as a separate process. OpenUrl
 * refuses whatever IsWebAddress rejects, then spawns the opener with its input and output tied to
 * /dev/null and leaves a detached thread to wait for it.
 */
#include "platform/net/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/base/log.h"

namespace fc::platform {

bool IsWebAddress(std::string_view url) {
    const bool hasScheme = url.starts_with("http://") || url.starts_with("https://");
    // The bytes are compared unsigned; as signed values, those of UTF-8 letters would be negative
    // and count as control characters.
    return hasScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' '; });
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        LogWarning("No web address is set, so no page opens.");
        return false;
    }

    // The driver talks over our standard input and output; the browser must touch neither.
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    // The argument array wants writable characters, so the address is copied rather than cast.
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &streams, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&streams);
    // posix_spawnp returns the error number itself, with 0 for success.
    if (failure) {
        LogWarning("Cannot start {}, so no page opens.", program);
        return false;
    }

    // The opener may stay for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means that the opener was started; its exit status is collected by the thread but not
    // looked at.
    return true;
}

}  // namespace fc::platform
