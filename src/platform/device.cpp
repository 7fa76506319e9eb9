#include "platform/device.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>

#include "engine/base/strings.h"
#include "platform/storage/files.h"

namespace fc::platform {

std::string NewGuid() {
    std::random_device entropy;
    const auto bits = [&](int count) { return entropy() >> (32 - count); };
    // The 4 and the two leading bits of the fourth group mark a GUID as a random one.
    constexpr unsigned kVariant = 0x8000;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), kVariant | bits(14),
                       bits(16), bits(32));
}

std::string DeviceId() {
    // It has a file of its own because a restart of the game wipes the stored settings.
    const Path file = Files::WritableFolder() / "device-id";
    std::string id(Trim(Files::Read(file).value_or("")));
    if (id.empty()) {
        id = ReplaceAll(NewGuid(), "-", "");
        Files::Replace(file, id);
    }
    return id;
}

std::string SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace fc::platform
