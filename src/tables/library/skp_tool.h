/// The cipher of the table files: AES-256 in ECB mode with PKCS7 padding, written as one line of Base64. The key is the
/// build setting "TableKey".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fc {

class SKPTool {
public:
    static std::string Encrypt(std::string_view text);
    /// None for a text that is neither Base64 nor of Base64's letters alone, as a plain table is. Throws
    /// `TableFormatError` for one that is Base64 but does not decipher, and for one of Base64's letters alone that does
    /// not decode.
    static std::optional<std::string> Decrypt(std::string_view stored);

    /// Whether the build's key is of the right form: 32 decimal digits.
    static bool HasKey();
};

}  // namespace fc
