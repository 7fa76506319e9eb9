/// An open file of the operating system, closed when this goes.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace fc::platform {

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

private:
    static constexpr mode_t kMode = 0666;

    int number;
};

}  // namespace fc::platform
