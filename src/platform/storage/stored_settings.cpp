#include "platform/storage/stored_settings.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "platform/storage/json_file.h"

namespace fc::platform {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;

std::map<std::string, Value, std::less<>> values;
bool isDirty = false;
/// Keys whose value was of the wrong type when read; each is logged once a load.
std::set<std::string, std::less<>> mistypedKeys;

Path File() { return Files::WritableFolder() / "settings.json"; }

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

constexpr const char* kTypeNames[] = {"a whole number", "a real", "a text"};
static_assert(std::size(kTypeNames) == std::variant_size_v<Value>);

/// The value of a key that a getter asks for: none when absent, and none, logged, when of another type, since the
/// getter then falls back to its default and a setting written by hand would otherwise be ignored without a word.
template <class T>
const T* Read(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    if (!value && mistypedKeys.emplace(key).second) {
        LogWarning("The stored setting \"{}\" is {}, not {}; its default is used instead", key,
                   kTypeNames[found->second.index()], kTypeNames[Value(T{}).index()]);
    }
    return value;
}

template <class T>
void Store(std::string_view key, T value) {
    if (const T* stored = Find<T>(key); stored && *stored == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    isDirty = true;
}

/// JSON has no form for the infinities and NaN, and the file must stay readable.
float Finite(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

std::string Write(int value) { return std::to_string(value); }

/// The shortest digits that read back the same, and always recognisable as a real.
std::string Write(float value) {
    const std::string digits = fmt::format("{}", value);
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

std::string Write(const std::string& text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string WriteValue(const Value& value) {
    return std::visit([](const auto& held) { return Write(held); }, value);
}

std::string WriteAll() {
    std::string members;
    for (const auto& [key, value] : values) {
        members += fmt::format("{}\n  {}: {}", members.empty() ? "" : ",", Write(key), WriteValue(value));
    }
    return "{" + members + "\n}\n";
}

/// Throws one line on why the file cannot be taken.
void ReadAll(const Path& file) {
    const Json document = ReadJsonObject(file);
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            values[key] = ToInt(value.get<double>());
        } else if (value.is_number_float()) {
            values[key] = Finite(value.get<double>());
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            throw std::runtime_error(fmt::format("{} has a setting, {}, that is neither a number nor a text",
                                                 Escaped(file.native()), Escaped(Write(key))));
        }
    }
}

}  // namespace

bool StoredSettings::HasKey(std::string_view key) { return values.contains(key); }

int StoredSettings::GetInt(std::string_view key, int fallback) {
    const int* value = Read<int>(key);
    return value ? *value : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) {
    if (const int* whole = Find<int>(key)) return static_cast<float>(*whole);
    const float* value = Read<float>(key);
    return value ? *value : fallback;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Read<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::string StoredSettings::GetJson(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? "null" : WriteValue(found->second);
}

void StoredSettings::SetInt(std::string_view key, int value) { Store(key, value); }

void StoredSettings::SetFloat(std::string_view key, float value) { Store(key, Finite(value)); }

void StoredSettings::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void StoredSettings::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) isDirty = true;
}

void StoredSettings::DeleteAll() {
    values.clear();
    isDirty = true;
}

bool StoredSettings::Flush() {
    if (isDirty) isDirty = !Files::Replace(File(), WriteAll());
    return !isDirty;
}

void StoredSettings::Load() {
    values.clear();
    mistypedKeys.clear();
    isDirty = false;
    if (!Files::Exists(File())) return;
    try {
        ReadAll(File());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}. Repair it or move it away, then start again", error.what()));
    }
}

void StoredSettings::EndFrame() {
    Files::BeginBatch();
    Flush();
}

}  // namespace fc::platform
