/// An open file of the operating system, closed when this goes.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace fc::platform {

/// The error of the system call that has just failed.
inline std::error_code LastError() { return {errno, std::generic_category()}; }

class Descriptor {
public:
    /// Programs that we start do not inherit it.
    Descriptor(const std::filesystem::path& file, int flags) : number(open(file.c_str(), flags | O_CLOEXEC, kMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }
    bool Close() { return number >= 0 && close(std::exchange(number, -1)) == 0; }
    /// Writes all the bytes and closes, since some file systems report a full disk only then. Gives the error, if any.
    std::error_code WriteAllAndClose(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return LastError();
            if (written > 0) bytes.remove_prefix(written);
        }
        return Close() ? std::error_code() : LastError();
    }

private:
    static constexpr mode_t kMode = 0666;

    int number;
};

}  // namespace fc::platform
