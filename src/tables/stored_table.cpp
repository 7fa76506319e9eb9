/*
 * Drives loading, unloading and saving through the row hooks of a derived table, with one loaded
 * flag that decides whether rows may be written back.
 */
#include "tables/stored_table.h"

#include "engine/base/log.h"
#include "platform/storage/files.h"

namespace fc {

TableFile::TableFile(std::string_view name, TableKind kind, std::string_view shippedName, std::string_view userName)
    : name(name), kind(kind), shippedName(shippedName), userName(userName.empty() ? shippedName : userName) {}

// Must run before `Save`, since both paths are empty until then.
void TableFile::SetFolders(const std::string& shippedFolder, const std::string& userFolder) {
    dataRoot = shippedFolder + "/" + shippedName;
    userDataRoot = userFolder + "/" + userName;
}

bool TableFile::Load(const std::string& path) {
    // The old rows go first, so a failed read cannot leave them behind.
    Unload();
    isLoaded = ReadRows(path);
    return isLoaded;
}

void TableFile::Unload() {
    isLoaded = false;
    ClearRows();
}

void TableFile::SaveTo(const std::string& path) const {
    if (!isLoaded) return;
    platform::Files::BeginBatch();
    WriteRows(path);
}

void TableFile::LogMissingRow(int idOrPosition) const { LogError("{} has no row {}.", shippedName, idOrPosition); }

void TableFile::LogMissingRow(std::string_view key) const { LogError("{} has no row \"{}\".", shippedName, key); }

bool IndexGuard::Admits(int index, int count) const {
    // With a `count` of 0 even index 1 is refused, as too high.
    if (index >= 1 && index <= count) return true;
    LogError("{}", index < 1 ? tooLow : tooHigh);
    return false;
}

}  // namespace fc
