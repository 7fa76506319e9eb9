/*
 * Expands the one list of tables into their definitions and into an array of pointers, so both
 * keep the loading order and a new entry joins both. The folders are set in a separate pass over
 * that array, which goes by the language chosen at that moment. Calls to the host reach one that
 * does nothing until the game gives its own.
 */
#include "tables/table_store.h"

#include "platform/storage/files.h"
#include "tables/records.h"
#include "tables/table_host.h"

namespace fc {
namespace {

/// Stands in while the game has given no host.
class NoHost : public TableHost {
    void OnTablesLoaded() override {}
    void ShowTableNotice(const std::string&) override {}
    float WeekTime() const override { return 0; }
    const MonstereakInfo& CurrentMaking() const override { return making; }
    void OnTotemChanged(int) override {}
    void OnDiabloHireChanged(bool) override {}
    void UnlockSummonerPicture(int) override {}

    MonstereakInfo making;
};

NoHost noHost;
TableHost* currentHost = nullptr;

}  // namespace

// `#field` hands each table its own name as text. The variadic part carries the file name and, for
// one table, a second name for the user's file.
#define FC_DEFINE_TABLE(field, Table, Row, kind, ...) \
    StoredTable<Row> TableStore::field(#field, TableKind::kind, __VA_ARGS__);
FC_GAME_TABLES(FC_DEFINE_TABLE)

std::span<TableFile* const> TableStore::AllTables() {
#define FC_POINT_AT_TABLE(field, ...) &field,
    static TableFile* const kTables[] = {FC_GAME_TABLES(FC_POINT_AT_TABLE)};
    return kTables;
}

void TableStore::SetHost(TableHost* host) { currentHost = host; }

TableHost& TableStore::Host() { return currentHost ? *currentHost : noHost; }

std::string TableStore::ShippedFolder(LanguageType language) {
    return platform::Files::ShippedFolder().string() +
           (language == LanguageType::Cnt ? "/Config/ChineseTraditional" : "/Config");
}

void TableStore::SetRootPath() {
    for (TableFile* table : AllTables()) {
        table->SetFolders(ShippedFolder(languageType), platform::Files::WritableFolder());
    }
}

}  // namespace fc
