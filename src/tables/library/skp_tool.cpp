#include "tables/library/skp_tool.h"

#include <algorithm>
#include <cctype>

#include "platform/codec/codec.h"
#include "platform/storage/build_settings.h"
#include "tables/library/fields.h"

namespace fc {
namespace {

constexpr size_t kKeyLength = 32;
/// The cipher cannot tell a text that was cut short or altered from one that another key made.
constexpr const char* kUndeciphered =
    "it does not decipher (it was cut short or altered, or enciphered with another key)";

std::string Key() { return platform::BuildSettings::GetString("TableKey"); }

/// Whether the text is of Base64's letters alone, with at least one letter or digit, whether or not it decodes. A table
/// in plain JSON holds at least a brace, which no Base64 does, so such a text is never a plain table: when it does not
/// decode, it is most likely an enciphered one that was cut short or altered.
bool HasOnlyBase64Letters(std::string_view stored) {
    const auto isBase64 = [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '/' || c == '=' || std::isspace(c);
    };
    return std::ranges::any_of(stored, [](unsigned char c) { return std::isalnum(c); }) &&
           std::ranges::all_of(stored, isBase64);
}

}  // namespace

std::string SKPTool::Encrypt(std::string_view text) {
    return platform::Base64Encode(platform::AesEncrypt(text, Key()));
}

std::optional<std::string> SKPTool::Decrypt(std::string_view stored) {
    const std::optional<std::string> bytes = platform::Base64Decode(stored);
    if (!bytes && HasOnlyBase64Letters(stored)) throw TableFormatError(kUndeciphered);
    if (!bytes) return std::nullopt;
    std::optional<std::string> text = platform::AesDecrypt(*bytes, Key());
    if (!text) throw TableFormatError(kUndeciphered);
    return text;
}

bool SKPTool::HasKey() {
    const std::string key = Key();
    return key.size() == kKeyLength && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace fc
