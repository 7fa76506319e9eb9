/// Ciphers, digests and encodings. Bytes travel in strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fc::platform {

/// Standard alphabet, "=" fill, no line breaks.
std::string Base64Encode(std::string_view bytes);
/// Skips white space; nothing when the text is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// AES in ECB mode with PKCS7 padding. Both throw unless the key has 16, 24 or 32 bytes.
std::string AesEncrypt(std::string_view bytes, std::string_view key);
/// Nothing when the bytes are damaged or were enciphered under another key.
std::optional<std::string> AesDecrypt(std::string_view bytes, std::string_view key);

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Gzip(std::string_view bytes);
/// Nothing when the bytes are damaged or cut short, or would unpack to more than `maxSize`.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maxSize = size_t{256} << 20);

}  // namespace fc::platform
