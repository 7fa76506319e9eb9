#include "framework/utility/utility.h"

#include <fmt/core.h>

#include "framework/utility/random.h"

namespace fc::framework {
namespace Utility {

namespace fs = std::filesystem;

void File::CopyFileOrDirectory(const fs::path& source, const fs::path& target,
                               const std::set<std::string>& excludedExtensions, bool overwrite) {
    fs::create_directories(target);
    const auto ifPresent = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path copy = target / entry.path().filename();
        if (entry.is_directory()) {
            CopyFileOrDirectory(entry, copy, excludedExtensions, overwrite);
        } else if (!excludedExtensions.contains(copy.extension())) {
            fs::copy_file(entry, copy, ifPresent);
        }
    }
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
