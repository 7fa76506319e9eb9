/*
 * Keeps the build's settings as one JSON tree shared by the whole process. Load fills it afresh,
 * Overlay changes it, and the getters look values up through At.
 */
#include "platform/storage/build_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"
#include "platform/storage/json_file.h"

namespace fc::platform {
namespace {

using Json = nlohmann::json;

// Stays an object, because the patches merged into it are objects.
Json settings = Json::object();

// For "BuildConfiguration.ShowLog" it finds the first name, then looks for the second inside it.
// Stepping into a value that is no object finds nothing and gives the shared null. Use the
// reference before the next merge, which may remove what it points to.
const Json& At(std::string_view key) {
    static const Json kAbsent;
    const Json* value = &settings;
    for (const std::string_view name : Split(key, '.')) {
        const auto member = value->find(name);
        if (member == value->end()) return kAbsent;
        value = &*member;
    }
    return *value;
}

void OverlayFile(const Path& file, Files::FileKind kind) { settings.merge_patch(ReadJsonObject(file, kind)); }

}  // namespace

bool BuildSettings::Has(std::string_view key) { return !At(key).is_null(); }

bool BuildSettings::GetBool(std::string_view key, bool fallback) {
    const Json& value = At(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

int BuildSettings::GetInt(std::string_view key, int fallback) {
    const Json& value = At(key);
    // Whole and fractional numbers both pass through double, which holds every 32-bit integer
    // exactly.
    return value.is_number() ? ToInt(value.get<double>()) : fallback;
}

float BuildSettings::GetFloat(std::string_view key, float fallback) {
    const Json& value = At(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string BuildSettings::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = At(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

std::string BuildSettings::GetJson(std::string_view key) { return At(key).dump(); }

bool BuildSettings::Overlay(std::string_view json) {
    Json patch;
    try {
        // A number too large for a double is refused by the reader even when it is asked not to throw.
        patch = Json::parse(json, nullptr, false);
    } catch (const Json::exception&) {
        return false;
    }
    // Merging {"a": {"y": null, "z": 3}} into {"a": {"x": 1, "y": 2}} leaves {"a": {"x": 1, "z":
    // 3}}. A patch that is no object would replace the whole tree, hence the test.
    if (patch.is_object()) settings.merge_patch(patch);
    return patch.is_object();
}

void BuildSettings::Load(const Path& configFile) {
    // Starting empty drops what an earlier run or Overlay left.
    settings = Json::object();
    OverlayFile(Files::ShippedFolder() / "settings/build.json", Files::FileKind::Plain);
    // The user names this file for the one run, and a shell's `--config <(...)` gives a pipe.
    if (!configFile.empty()) OverlayFile(configFile, Files::FileKind::PlainOrPipe);
}

}  // namespace fc::platform
