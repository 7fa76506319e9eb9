/// Saves objects by name as enciphered JSON files in a folder of the writable folder.
#pragma once

#include <filesystem>
#include <optional>

#include "common/json.h"
#include "framework/registry.h"

namespace fc::framework {

/// AES in ECB mode, as Base64 text. Both throw for a key of the wrong length; deciphering also for a damaged text.
struct Rijndael {
    static std::string RijndaelEncrypt(std::string_view text, std::string_view key);
    static std::string RijndaelDecrypt(std::string_view base64, std::string_view key);
};

class SaveComponent : public BrennicFrameworkComponent {
public:
    /// False when the file could not be written; the old one is then still there.
    template <class T>
    bool Save(const std::string& name, const T& object) const {
        return SaveText(name, JsonText::ToJson(object));
    }

    /// Nothing when that name was never saved. Throws when the file is damaged or cannot be read.
    template <class T>
    std::optional<T> Load(const std::string& name) const {
        const auto json = LoadText(name);
        return json ? std::optional(JsonText::ToObject<T>(*json)) : std::nullopt;
    }

    void DeclareFields(Fields& fields) override;

    /// Within the writable folder.
    std::string dirPath;

private:
    std::filesystem::path FileFor(const std::string& name) const;
    bool SaveText(const std::string& name, std::string_view text) const;
    std::optional<std::string> LoadText(const std::string& name) const;
};

}  // namespace fc::framework
