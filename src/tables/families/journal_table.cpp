/*
 * Keeps the journal as one row for each game week, with the week's lines inside. RowOfWeek alone
 * creates rows, for RecordSaved as well as for RecordInsert: it finds the week by its key, takes
 * over the placeholder, or appends. New weeks go to the end, so the front row is the oldest, and
 * trimming starts there.
 */
#include "tables/families/journal_table.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "tables/table_store.h"

namespace fc {
namespace {

auto& journal = TableStore::ConfigRecordMgr;

constexpr int kMostWeeks = 200;

// Year 3, month 4 and week 2 give "342". Rows are stored and searched by this text, so every
// lookup has to build it here.
std::string KeyOf(int year, int month, int week) { return fmt::format("{}{}{}", year, month, week); }

/// The shipped row that the first week takes over; null once one has.
RecordConfig* FindPlaceholder() {
    if (journal.ConfigList.empty()) return nullptr;
    RecordConfig& first = journal.ConfigList.front();
    // A week's key has at least three characters, so a used row never looks like the placeholder.
    return first.NickName == "0" || (journal.Count() == 1 && first.NickName.empty()) ? &first : nullptr;
}

RecordConfig& RowOfWeek(int year, int month, int week) {
    const std::string key = KeyOf(year, month, week);
    // A week that is already there is no failure, though it is logged as an error: its row comes
    // back with its lines kept.
    if (RecordConfig* row = journal.SearchByNickName(key)) {
        LogError("--- pk ---");
        return *row;
    }
    LogInfo("------------ RecordInsert -------------");
    // The assignment below replaces the whole row except its ID, so nothing else of the
    // placeholder is left.
    RecordConfig* row = FindPlaceholder();
    if (!row) {
        row = &journal.ConfigList.emplace_back();
        // The row is already in the list, so the count includes it: after four rows the new one
        // gets ID 5.
        row->ID = journal.Count();
    }
    *row = {{row->ID, key}, year, month, week};
    return *row;
}

}  // namespace

const ConfigBase<RecordConfig>& JournalTable::GetConfigRecord() { return journal; }
int JournalTable::GetRecordLineCount() { return journal.Count(); }

void JournalTable::RecordSaved(int year, int month, int week, const std::string& text) {
    RowOfWeek(year, month, week).records.push_back(text);
    // One removal is enough, because a call adds at most one row: 201 weeks become 200. It comes
    // after the line is written, as it may move the rows.
    if (journal.Count() > kMostWeeks) journal.Remove(journal.ConfigList.front());
    journal.Save();
}

void JournalTable::RecordInsert(int year, int month, int week) {
    // Has to be asked before RowOfWeek, which would create the row and make the answer always
    // false.
    const bool isNew = !journal.SearchByNickName(KeyOf(year, month, week));
    RowOfWeek(year, month, week);
    if (isNew) journal.Save();
}

void JournalTable::RecordAllDelete() {
    // The test also keeps resize from adding a row to an empty list.
    if (journal.Count() > 1) journal.ConfigList.resize(1);
    journal.Save();
}

void JournalTable::RecordDelete(int year, int month, int week) {
    journal.ByKey(KeyOf(year, month, week)).Update([](RecordConfig& row) { journal.Remove(row); });
}

void JournalTable::RecordDelete(int count) {
    // A count that is too high stops at the last row: with three rows, a count of 5 removes two.
    for (; count > 0 && journal.Count() > 1; --count) journal.Remove(journal.ConfigList.front());
    journal.Save();
}

}  // namespace fc
