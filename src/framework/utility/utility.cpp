#include "framework/utility/utility.h"

#include <fmt/core.h>

#include <cerrno>

#include "framework/utility/random.h"
#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

namespace fc::framework {
namespace Utility {

namespace fs = std::filesystem;

namespace {

/// A file that is there already stays, unless `overwrite`, and then the copy takes its place as every write of the
/// game's does: whatever stands at the name, a link, a second name of another file or a FIFO, is neither written
/// through nor waited on.
std::error_code CopyFile(const fs::path& source, const fs::path& copy, bool overwrite) {
    std::error_code error;
    const auto bytes = platform::Files::Read(source, error);
    if (!bytes) return error;
    if (overwrite) return platform::Files::WriteNow(copy, *bytes);
    // Made only where nothing stands, not even a link.
    platform::Descriptor output(copy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!output) return errno == EEXIST ? std::error_code() : platform::LastError();
    return output.WriteAllAndClose(*bytes);
}

/// A folder that is there already will do; a link or a file at the name is an error.
std::error_code MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directory(folder, error);
    if (error || fs::symlink_status(folder, error).type() == fs::file_type::directory) return error;
    return error ? error : std::make_error_code(std::errc::not_a_directory);
}

std::error_code CopyTree(const fs::path& source, const fs::path& target,
                         const std::set<std::string>& excludedExtensions, bool overwrite);

std::error_code CopyEntry(const fs::directory_entry& entry, const fs::path& copy,
                          const std::set<std::string>& excludedExtensions, bool overwrite) {
    std::error_code error;
    const fs::file_type type = entry.symlink_status(error).type();
    if (error) return error;
    if (type == fs::file_type::directory) {
        error = MakeFolder(copy);
        return error ? error : CopyTree(entry.path(), copy, excludedExtensions, overwrite);
    }
    if (excludedExtensions.contains(copy.extension())) return {};
    // A link counts as what it leads to, and one that leads to a folder is left out.
    const bool isFile = entry.status(error).type() == fs::file_type::regular;
    return isFile ? CopyFile(entry.path(), copy, overwrite) : error;
}

std::error_code CopyTree(const fs::path& source, const fs::path& target,
                         const std::set<std::string>& excludedExtensions, bool overwrite) {
    std::error_code error;
    for (fs::directory_iterator entry(source, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const fs::path copy = target / entry->path().filename();
        if (const std::error_code failure = CopyEntry(*entry, copy, excludedExtensions, overwrite)) return failure;
    }
    return error;
}

}  // namespace

std::error_code File::CopyFileOrDirectory(const fs::path& source, const fs::path& target,
                                          const std::set<std::string>& excludedExtensions, bool overwrite) {
    std::error_code error;
    fs::create_directories(target, error);
    return error ? error : CopyTree(source, target, excludedExtensions, overwrite);
}

float Math::Vector2ToAngle(Vec2 direction) {
    constexpr float kDegreesPerRadian = 57.29578f;
    return std::fmod(std::atan2(direction.y, direction.x) * kDegreesPerRadian - 90 + 360, 360.0f);
}

}  // namespace Utility

namespace Extension {

bool IsYesterday(SystemDate first, SystemDate second) { return second < std::chrono::floor<std::chrono::days>(first); }

std::string ToHex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

int Random(glm::ivec2 range) { return Utility::Random::GetRandomInclusive(range.x, range.y); }

float Random(Vec2 range) { return Utility::Random::GetRandom(range.x, range.y); }

}  // namespace Extension
}  // namespace fc::framework
