/// Containers turn a table into a file and back, each in its own format; the factory hands out the one in use.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "tables/library/fields.h"

namespace fc {

class Routine;

enum class DataContainerType { ENGINE_JSON, PROTOBUF };

class IConfigContainer {
public:
    using ReadTable = FieldReader::Step;
    using WriteTable = std::function<void(FieldWriter&)>;

    virtual ~IConfigContainer() = default;

    /// Hands the file to `read`. Gives false when there is no file, and throws `TableFormatError` for one that is
    /// damaged or cannot be read.
    virtual bool LoadConfig(const std::string& path, const ReadTable& read) = 0;
    /// Replaces the file in one step. On failure the old file stays, and this logs and gives false.
    virtual bool SaveToDisk(const std::string& path, const WriteTable& write) = 0;
    virtual bool DeleteFromDisk(const std::string& path) = 0;
};

/// The text layer under the containers: a text in the writable or the shipped folder is stored enciphered.
class ConfigContainerBase : public IConfigContainer {
public:
    /// Also accepts a plain text where an enciphered one is expected, as a copy of a shipped file is. Gives false when
    /// there is no file, and throws `TableFormatError` for one that cannot be read or does not decipher.
    static bool LoadText(const std::string& path, std::string& text);
    static bool SaveText(const std::string& path, const std::string& text);
    bool DeleteFromDisk(const std::string& path) override;

    /// Reads a file over the next frames into its own copy of `text`, so all that comes of it is the logged error.
    static Routine ConfigCor(std::string path, std::string text);

protected:
    /// The file's bytes as they are, or none when there is no file. Throws `TableFormatError` for one that is there
    /// but cannot be read, so that it is never taken for a new file and written over.
    static std::optional<std::string> ReadStored(const std::string& file);
};

/// Pretty-printed JSON: one object whose members are the record's fields.
class EngineJsonContainer : public ConfigContainerBase {
public:
    bool LoadConfig(const std::string& path, const ReadTable& read) override;
    bool SaveToDisk(const std::string& path, const WriteTable& write) override;
};

/// A Protocol Buffers message, never enciphered, whose fields are numbered in the order in which a record lists them.
class ProtobufContainer : public ConfigContainerBase {
public:
    bool LoadConfig(const std::string& path, const ReadTable& read) override;
    bool SaveToDisk(const std::string& path, const WriteTable& write) override;
};

class ConfigContainerFactory {
public:
    /// The shared factory, after `SetLoader(kind)`.
    static ConfigContainerFactory& GetInstance(DataContainerType kind);

    /// The first call for a kind only registers its container; any later call makes it the default.
    ConfigContainerFactory& SetLoader(DataContainerType kind);

    template <class Table>
    std::optional<Table> LoadConfig(const std::string& path) {
        Table table;
        if (!Container().LoadConfig(path, [&](FieldReader& reader) { ReadValue(reader, table); })) return std::nullopt;
        return table;
    }

    template <class Table>
    bool SaveToDisk(const std::string& path, const Table& table) {
        return Container().SaveToDisk(path, [&](FieldWriter& writer) { WriteValue(writer, table); });
    }

    bool DeleteFromDisk(const std::string& path) { return Container().DeleteFromDisk(path); }

private:
    ConfigContainerFactory();
    IConfigContainer& Container() { return *loader.at(DefaultContainer); }

    std::map<DataContainerType, std::unique_ptr<IConfigContainer>> loader;
    DataContainerType DefaultContainer = DataContainerType::ENGINE_JSON;
};

/// The factory as the game uses it: with the JSON container.
inline ConfigContainerFactory& JsonFiles() {
    return ConfigContainerFactory::GetInstance(DataContainerType::ENGINE_JSON);
}

/// Whether a damaged file is logged where it is found, or left to a later reading of it that acts on the damage.
enum class OnDamage { Log, Pass };

/// Logs that the file is damaged, and why. It lies in the player's folder or in one that they named, whose name may
/// hold any bytes, and its path is shown escaped.
void LogDamagedTable(std::string_view file, std::string_view reason);

/// Like `JsonFiles().LoadConfig`, but a damaged file counts as none, and is logged unless the reader passes it over.
template <class Table>
std::optional<Table> TryLoadConfig(const std::string& path, OnDamage onDamage = OnDamage::Log) {
    try {
        return JsonFiles().LoadConfig<Table>(path);
    } catch (const TableFormatError& error) {
        if (onDamage == OnDamage::Log) LogDamagedTable(path, error.what());
        return std::nullopt;
    }
}

}  // namespace fc
