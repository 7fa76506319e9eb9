/*
 * Gives scripts the global JsonMapper, which turns values into JSON text and back. Both directions
 * recurse through nested values and count the depth from 0, so 64 levels below the outermost pass
 * and the next throws. Malformed text throws as well.
 */
#include <nlohmann/json.hpp>
#include <utility>

#include "framework_package/hotfix/script_binding.h"
#include "framework_package/hotfix/script_library.h"

namespace fc::package {
namespace {

using Json = nlohmann::json;

/// Also what ends a table that holds itself.
constexpr int kDeepestNesting = 64;

void CheckDepth(int depth) {
    if (depth > kDeepestNesting) throw std::invalid_argument("the value is nested too deeply for JSON");
}

// Keys are distinct, so n whole keys that all lie within 1 to n must be exactly 1 to n. Keys 1, 2
// and 4 fail, as 4 exceeds the count of 3. An empty table passes and is written as [].
bool IsList(const ScriptMembers& members) {
    return std::ranges::all_of(members, [&](const auto& member) {
        const int* index = std::any_cast<int>(&member.first);
        return index && *index >= 1 && *index <= std::ssize(members);
    });
}

bool IsWhole(const Json& number) {
    // The unsigned case comes first because is_number_integer holds for it too.
    // 9223372036854775808 does not fit int64_t and so reaches the script as a double.
    return number.is_number_unsigned() ? std::in_range<int64_t>(number.get<uint64_t>()) : number.is_number_integer();
}

Json ToJson(const std::any& value, int depth) {
    CheckDepth(depth);
    if (!value.has_value()) return nullptr;
    if (const auto* truth = std::any_cast<bool>(&value)) return *truth;
    if (const auto* whole = std::any_cast<int>(&value)) return *whole;
    if (const auto* large = std::any_cast<int64_t>(&value)) return *large;
    if (const auto* real = std::any_cast<double>(&value)) return *real;
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;

    const ScriptMembers members = Expect<ScriptRef>(value, "a value that JSON can hold").Members();
    const bool isList = IsList(members);
    Json json = isList ? Json::array() : Json::object();
    // Members may come in any order: writing index 2 of an empty array first fills 0 and 1 with
    // null, and later members replace those. In a table that is no list, a key that is not a
    // string throws.
    for (const auto& [key, member] : members) {
        (isList ? json[FromScript<int>(key) - 1] : json[FromScript<std::string>(key)]) = ToJson(member, depth + 1);
    }
    return json;
}

std::any ToObject(Interpreter& scripts, const Json& json, int depth) {
    CheckDepth(depth);
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) return IsWhole(json) ? std::any(json.get<int64_t>()) : json.get<double>();

    const ScriptRef table = scripts.NewTable();
    int index = 0;
    for (const auto& [key, member] : json.items()) {
        // The index advances for null as well, so in [1, null, 3] the last element keeps key 3.
        table.Set(json.is_array() ? std::any(++index) : key, ToObject(scripts, member, depth + 1));
    }
    return table;
}

}  // namespace

void AddJsonMapper(Interpreter& scripts) {
    const auto write = [](const std::any& value) { return ToJson(value, 0).dump(); };
    const auto read = [&scripts](const std::string& text) { return ToObject(scripts, Json::parse(text), 0); };
    scripts.Globals().Set("JsonMapper", scripts.NewTable({{"ToJson", Bind(write)}, {"ToObject", Bind(read)}}));
}

}  // namespace fc::package
