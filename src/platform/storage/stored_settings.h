/// The player's key-value settings: `settings.json` in the writable folder. All the changes of a frame reach the disk
/// together at its end, so the game never asks for a flush.
#pragma once

#include <string>
#include <string_view>

namespace fc::platform {

class StoredSettings {
public:
    static bool HasKey(std::string_view key);

    /// An absent key, or one of another type, gives the fallback. An integer can be read as a float.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// The value as JSON text, whatever its type; "null" when absent.
    static std::string GetJson(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file now if anything has changed; false when that failed.
    static bool Flush();

private:
    friend class Services;

    /// Throws when the file is there but damaged: taking that for a first start would wipe the player's progress.
    static void Load();
    static void EndFrame();
};

}  // namespace fc::platform
