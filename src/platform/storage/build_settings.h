/// The values that make a build what it is: keys, credentials, identifiers and addresses. They are the shipped
/// `settings/build.json` with the `--config` file laid over it. Some are secrets, so none is ever logged.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fc::platform {

/// A "." in a key steps into a nested object: "BuildConfiguration.ShowLog". An absent key, or one of another type,
/// gives the fallback.
class BuildSettings {
public:
    static bool Has(std::string_view key);
    static bool GetBool(std::string_view key, bool fallback = false);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The value as JSON text, whatever its type; "null" when absent.
    static std::string GetJson(std::string_view key);

    /// Merges a JSON object in, member by member; a null removes a member. False when it is no JSON object.
    static bool Overlay(std::string_view json);

private:
    friend class Services;

    /// Throws when a file is missing or is no JSON object.
    static void Load(const std::filesystem::path& configFile);
};

}  // namespace fc::platform
