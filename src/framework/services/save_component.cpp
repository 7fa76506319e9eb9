/*
 * Enciphers a text with AES, writes it as Base64 to a file named after the save, and reads it back
 * the opposite way. Both directions take the key from the same build setting, so changing that
 * setting cuts off the files saved before. Loading keeps a save that does not exist apart from one
 * that cannot be read or deciphered: the first gives nothing, the others throw.
 */
#include "framework/services/save_component.h"

#include "engine/scene/fields.h"
#include "platform/codec/codec.h"
#include "platform/storage/build_settings.h"
#include "platform/storage/files.h"

namespace fc::framework {
namespace {

using platform::Files;

std::string Key() { return platform::BuildSettings::GetString("SaveKey"); }

}  // namespace

std::string Rijndael::RijndaelEncrypt(std::string_view text, std::string_view key) {
    return platform::Base64Encode(platform::AesEncrypt(text, key));
}

std::string Rijndael::RijndaelDecrypt(std::string_view base64, std::string_view key) {
    const auto bytes = platform::Base64Decode(base64);
    // Text that is not Base64 and bytes that do not decipher end in the same exception below.
    const auto text = bytes ? platform::AesDecrypt(*bytes, key) : std::nullopt;
    if (!text) throw std::runtime_error("The text is damaged, or was enciphered under another key.");
    return *text;
}

void SaveComponent::DeclareFields(Fields& fields) { fields("dirPath", dirPath); }

std::filesystem::path SaveComponent::FileFor(const std::string& name) const {
    // With the folder "Saves" and the name "player" the path ends in "/Saves/player.json".
    return Files::WritableFolder().string() + "/" + dirPath + "/" + name + ".json";
}

bool SaveComponent::SaveText(const std::string& name, std::string_view text) const {
    return Files::Replace(FileFor(name), Rijndael::RijndaelEncrypt(text, Key()));
}

std::optional<std::string> SaveComponent::LoadText(const std::string& name) const {
    const std::filesystem::path file = FileFor(name);
    if (!Files::Exists(file)) return std::nullopt;
    std::error_code error;
    const std::optional<std::string> stored = Files::Read(file, error);
    if (!stored) throw std::runtime_error(Files::CannotRead(file, error));
    return Rijndael::RijndaelDecrypt(*stored, Key());
}

}  // namespace fc::framework
