#include "tables/library/skp_tool.h"

#include <algorithm>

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

}  // namespace

std::string SKPTool::Encrypt(std::string_view text) {
    return platform::Base64Encode(platform::AesEncrypt(text, Key()));
}

std::optional<std::string> SKPTool::Decrypt(std::string_view stored) {
    const std::optional<std::string> bytes = platform::Base64Decode(stored);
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
