/*
 * Moves table texts between paths and files, and holds the shared factory that picks the container
 * in use. Loading and saving a text both decode the path first and then let the decoded path
 * decide on enciphering, so a saved text is read back by the same rule. An absent file gives none
 * or false, while a file that is there but cannot be read throws.
 */
#include "tables/library/config_container.h"

#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/time/routine.h"
#include "platform/storage/files.h"
#include "tables/library/path_mapping.h"
#include "tables/library/skp_tool.h"

namespace fc {
namespace {

using platform::Files;

// Matches the shipped folder by its last name alone and the writable one by its whole path, so
// `file` must already be decoded: a path that still holds "{ROOT}" would not show the folder.
bool IsStoredEnciphered(const std::string& file) {
    return Contains(file, Files::ShippedFolder().filename().native()) ||
           Contains(file, Files::WritableFolder().native());
}

}  // namespace

std::optional<std::string> ConfigContainerBase::ReadStored(const std::string& file) {
    std::error_code error;
    std::optional<std::string> stored = Files::Read(file, error);
    // Existence is asked only after a failed read, so that an absent file gives none and any other
    // failure goes on to a throw below.
    if (stored || !Files::Exists(file)) return stored;
    // A link that loops, a folder or a refused permission is told in the same words as any other file: the reason
    // comes from the read, since asking the file system again could fail in its own way.
    if (error == std::errc::is_a_directory) throw TableFormatError("it is a folder, not a file");
    if (error == Files::NotPlainFile()) throw TableFormatError("it is a device, a FIFO or a socket, not a file");
    if (error == std::errc::file_too_large) {
        throw TableFormatError(
            fmt::format("it is larger than the {} MB that a table may have", Files::kLargestStoredFile >> 20));
    }
    throw TableFormatError(fmt::format("it cannot be read ({})", error.message()));
}

bool ConfigContainerBase::LoadText(const std::string& path, std::string& text) {
    const std::string file = PathMapping::GetInstance().DecodePath(path);
    std::optional<std::string> stored = ReadStored(file);
    if (!stored) {
        LogInfo("Map Can't Find {} ", Escaped(file));
        return false;
    }
    if (stored->empty()) throw TableFormatError("it is empty");
    // None from `Decrypt` means a plain text, which is then used as stored; a text that fails to
    // decipher throws instead.
    std::optional<std::string> deciphered = IsStoredEnciphered(file) ? SKPTool::Decrypt(*stored) : std::nullopt;
    text = std::move(deciphered ? *deciphered : *stored);
    return true;
}

bool ConfigContainerBase::SaveText(const std::string& path, const std::string& text) {
    const std::string file = PathMapping::GetInstance().DecodePath(path);
    return IsStoredEnciphered(file) ? Files::Replace(file, SKPTool::Encrypt(text)) : Files::Replace(file, text);
}

bool ConfigContainerBase::DeleteFromDisk(const std::string& path) {
    return Files::Delete(PathMapping::GetInstance().DecodePath(path));
}

Routine ConfigContainerBase::ConfigCor(std::string path, std::string text) {
    const platform::PendingTransfer read = Files::ReadAsync(path);
    co_await WaitUntil([&read] { return read->isDone; });
    LogInfo("{}", read->error);
    text = read->body;
}

void LogDamagedTable(std::string_view file, std::string_view reason) {
    LogError("{} is damaged: {}", Escaped(file), reason);
}

// Registers JSON at once, so `Container()` has an entry to find and the first `GetInstance` for
// JSON already counts as a later call.
ConfigContainerFactory::ConfigContainerFactory() { SetLoader(DefaultContainer); }

ConfigContainerFactory& ConfigContainerFactory::GetInstance(DataContainerType kind) {
    static ConfigContainerFactory instance;
    return instance.SetLoader(kind);
}

ConfigContainerFactory& ConfigContainerFactory::SetLoader(DataContainerType kind) {
    // `[]` adds a null entry for a new kind, which marks its first call. The first `PROTOBUF` call
    // thus leaves JSON in use, and the second switches the one shared factory.
    std::unique_ptr<IConfigContainer>& container = loader[kind];
    if (container) {
        DefaultContainer = kind;
    } else if (kind == DataContainerType::PROTOBUF) {
        container = std::make_unique<ProtobufContainer>();
    } else {
        container = std::make_unique<EngineJsonContainer>();
    }
    return *this;
}

}  // namespace fc
