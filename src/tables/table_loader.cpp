#include "tables/table_loader.h"

#include <algorithm>
#include <map>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "platform/storage/files.h"
#include "tables/library/skp_tool.h"
#include "tables/table_host.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using platform::Files;

/// Why the game cannot start: `what()` is for the console, `notice` for the player.
struct StartError : std::runtime_error {
    StartError(const std::string& line, std::string notice) : std::runtime_error(line), notice(std::move(notice)) {}

    std::string notice;
};

StartError UnloadableShippedTable(const TableFile& table) {
    return {"The shipped table " + Escaped(table.DataRoot()) + " is missing or damaged.",
            Tr("游戏数据缺失或已损坏，请重新安装：") + table.shippedName};
}

StartError UnwritableUserFile(const TableFile& table) {
    return {"Cannot write " + Escaped(table.UserDataRoot()) + ".",
            Tr("无法写入存档文件，请检查磁盘空间和权限：") + table.userName};
}

void RequireKey() {
    if (SKPTool::HasKey()) return;
    throw StartError("The build setting TableKey must be 32 decimal digits.", Tr("存档密钥设置有误，无法开始游戏。"));
}

/// Whether more of the saved keys are those of `language`'s table set than of the set in use. A damaged save counts as
/// one of neither set, and is passed over here: the load logs it once, as it sets it aside.
bool IsSavedIn(const TableFile& table, LanguageType language) {
    if (!Files::Exists(table.UserDataRoot())) return false;
    const std::vector<std::string> none;
    const std::vector<std::string> saved = table.KeysIn(table.UserDataRoot(), OnDamage::Pass).value_or(none);
    const auto countIn = [&](const std::string& shippedFile) {
        const std::optional<std::vector<std::string>> shipped = table.KeysIn(shippedFile, OnDamage::Log);
        if (!shipped) return std::optional<ptrdiff_t>();
        return std::optional(
            std::ranges::count_if(saved, [&](const auto& key) { return std::ranges::count(*shipped, key) > 0; }));
    };
    const auto inUse = countIn(table.DataRoot());
    return inUse && countIn(TableStore::ShippedFolder(language) + "/" + table.shippedName) > inUse;
}

/// Races and zones are found by their names, so a save is of no use with the other script's tables.
void RequireSameLanguage() {
    const bool isOtherTraditional = TableStore::languageType != LanguageType::Cnt;
    const LanguageType other = isOtherTraditional ? LanguageType::Cnt : LanguageType::Cn;
    if (!IsSavedIn(TableStore::ConfigMonsterLockerMgr, other) && !IsSavedIn(TableStore::ConfigTarkingdomMgr, other)) {
        return;
    }
    throw StartError(
        fmt::format(
            "The game saved in {} is in the other language: start with --language {}, or use another --data-dir.",
            Escaped(Files::WritableFolder().native()), isOtherTraditional ? "zh-Hant" : "zh-Hans"),
        Tr("这个存档属于另一种语言，请切换语言后再继续。存档没有被改动。"));
}

bool HasPlayerRow() {
    const PlayerInfoConfig* player = TableStore::ConfigPlayerInfoMgr.SearchByID(kPlayerRowId);
    return player && std::ssize(player->ratioPointBars) >= kRatioBarCount;
}

/// A file that loads but is of no use is logged as a damaged one is.
bool LoadUsable(TableFile& table, const std::string& file) {
    if (!table.Load(file)) return false;
    if (&table != &TableStore::ConfigPlayerInfoMgr || HasPlayerRow()) return true;
    LogDamagedTable(file, fmt::format("it has no player row with {} bars", kRatioBarCount));
    return false;
}

/// Renames the user file to a name that nothing has yet, and gives that name.
std::string SetAside(const TableFile& table) {
    platform::Path aside = table.UserDataRoot() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", table.UserDataRoot(), number);
    }
    if (!Files::Rename(table.UserDataRoot(), aside)) throw UnwritableUserFile(table);
    return aside.filename();
}

void LogLoaded(const TableFile& table) {
    static const std::map<std::string_view, std::string_view> kIrregularLines{
        {"ConfigSummAttributesMgr", "ConfigSummAttributesMgr Got"},
        {"ConfigMEncounterMgr", "ConfigMEncounterMgr Got"},
        {"ConfigWEncounterMgr", "ConfigWEncounterMgr Got"},
        {"ConfigPlayerMonsterMgr", "ConfigPlayerMonsterMgr  Got ========="},
        {"ConfigDiabloMgr", "ConfigDiabloCor  Got"},
        {"ConfigRecordMgr", ""},
        {"ConfigPlayerSummMgr", ""},
    };
    const auto irregular = kIrregularLines.find(table.name);
    if (irregular == kIrregularLines.end()) return LogInfo("{}  Got", table.name);
    if (!irregular->second.empty()) LogInfo("{}", irregular->second);
}

StartError OutOfMemory(const TableFile& table) {
    // The shipped file of the table may have been read as well as the player's, so the line names the table.
    return {"There is not memory enough to load the table " + table.userName + ".",
            Tr("内存不足，无法读取存档文件：") + table.userName};
}

/// Adds to `setAside` the new name of a damaged file.
void LoadTableFiles(TableFile& table, std::vector<std::string>& setAside) {
    const bool isKept =
        table.kind == TableKind::Progress && !TableLoader::doClear && Files::Exists(table.UserDataRoot());
    if (isKept && LoadUsable(table, table.UserDataRoot())) return;

    // The user file is touched only once its replacement is known to be good.
    const std::optional<std::string> shipped = Files::Read(table.DataRoot());
    if (!shipped || !LoadUsable(table, table.DataRoot())) {
        LogError("{} == null", table.name);
        throw UnloadableShippedTable(table);
    }
    if (isKept) setAside.push_back(SetAside(table));
    if (!Files::Replace(table.UserDataRoot(), *shipped)) throw UnwritableUserFile(table);
}

/// A file within the bound of a read can still be too much for a machine that is short of memory. That is no damage,
/// so the file stays where it is, and the start is refused in words that name it.
void LoadTable(TableFile& table, std::vector<std::string>& setAside) {
    try {
        LoadTableFiles(table, setAside);
    } catch (const std::bad_alloc&) {
        throw OutOfMemory(table);
    }
}

void TellOfFilesSetAside(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // A tip has room for a few names, and a wrong key spoils every file at once.
    constexpr size_t kMostNamesShown = 2;
    std::string notice = Tr("存档文件无法读取，这部分进度已重置。\n原文件保留为：");
    for (size_t index = 0; index < names.size(); ++index) {
        WriteLog(LogLevel::Error, "A damaged table was set aside as " + names[index]);
        if (index < kMostNamesShown) notice += "\n" + names[index];
    }
    if (names.size() > kMostNamesShown) notice += "\n" + Tr("等") + std::to_string(names.size()) + Tr("个文件");
    TableStore::Host().ShowTableNotice(notice);
}

}  // namespace

std::optional<std::string> TableLoader::FindStartProblem() {
    TableStore::SetRootPath();
    try {
        RequireKey();
        for (const TableFile* table : TableStore::AllTables()) {
            if (!table->KeysIn(table->DataRoot(), OnDamage::Log)) throw UnloadableShippedTable(*table);
        }
        RequireSameLanguage();
    } catch (const StartError& error) {
        return error.what();
    }
    return std::nullopt;
}

bool TableLoader::LoadTables() {
    Files::BeginBatch();
    configNum = 0;
    std::vector<std::string> setAside;
    try {
        RequireKey();
        RequireSameLanguage();
        for (TableFile* table : TableStore::AllTables()) {
            LoadTable(*table, setAside);
            LogLoaded(*table);
            ++configNum;
        }
    } catch (const StartError& error) {
        for (TableFile* table : TableStore::AllTables()) table->Unload();
        configNum = 0;
        TellOfFilesSetAside(setAside);
        Faults::Report(error.what());
        TableStore::Host().ShowTableNotice(error.notice);
        return false;
    }
    TableStore::Host().OnTablesLoaded();
    TellOfFilesSetAside(setAside);
    return true;
}

}  // namespace fc
