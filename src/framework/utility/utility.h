/// The framework's remaining odds and ends.
#pragma once

#include <filesystem>
#include <set>
#include <system_error>

#include "engine/scene/object.h"
#include "framework/utility/date_time.h"

namespace fc::framework {
namespace Utility {

struct Color {
    static constexpr auto kGold = fc::Color::Bytes(248, 192, 0);
    static constexpr auto kSilver = fc::Color::Bytes(187, 225, 225);
    static constexpr auto kCopper = fc::Color::Bytes(243, 180, 118);
    static constexpr auto kTransparency140 = fc::Color::Bytes(0, 0, 0, 140);
};

/// The framework takes the phone's paths everywhere; on the desktop they lead to the stand-ins.
struct Platform {
    static constexpr bool kIsEditor = false;
    static constexpr bool kIsiOS = false;
    static constexpr bool kIsAndroid = true;
    static constexpr bool kIsStandaloneWin = false;
};

struct File {
    /// Copies a folder tree, less the files with one of the extensions, which are given with their dot. A link is
    /// followed to a file only, so a link that leads back up the tree cannot make the copy endless; nor is a link in
    /// the target ever written or gone through. A file that is there already stays unless `overwrite`, and then its
    /// copy takes the place of whatever stands at its name, as any write of the game's does. Stops at the first
    /// failure and gives its reason.
    static std::error_code CopyFileOrDirectory(const std::filesystem::path& source, const std::filesystem::path& target,
                                               const std::set<std::string>& excludedExtensions, bool overwrite);
};

struct Math {
    /// Degrees anticlockwise from straight up, from 0 to 360.
    static float Vector2ToAngle(Vec2 direction);
};

}  // namespace Utility

namespace Extension {

/// True when `second` lies on any earlier calendar day than `first`.
bool IsYesterday(SystemDate first, SystemDate second);
inline void IphoneXAdapt(Object& box, float offset) { box.anchoredPosition.x += offset; }
/// "#rrggbb".
std::string ToHex(Color color);
/// Between the two values of the pair, both ends possible.
int Random(glm::ivec2 range);
float Random(Vec2 range);

}  // namespace Extension
}  // namespace fc::framework
