/// The records journal: the lines of the latest 200 game weeks that had any, oldest first.
#pragma once

#include "tables/rows/player_rows.h"

namespace fc {

class JournalTable {
public:
    static const ConfigBase<RecordConfig>& GetConfigRecord();
    /// The number of weeks, which counts the placeholder row of an empty journal.
    static int GetRecordLineCount();

    /// Adds a line to a week.
    static void RecordSaved(int year, int month, int week, const std::string& text);
    /// Makes sure that the week has a row.
    static void RecordInsert(int year, int month, int week);

    /// Removes every week but the first.
    static void RecordAllDelete();
    static void RecordDelete(int year, int month, int week);
    /// Removes the oldest weeks, but never the only one.
    static void RecordDelete(int count);
};

}  // namespace fc
