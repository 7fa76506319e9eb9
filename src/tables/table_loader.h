/// Brings the tables in at the start of a game. The refreshed tables are copied from the shipped data every time, the
/// progress tables only when their file is missing or damaged, or after a reset. No file of the player's is ever lost.
#pragma once

#include <optional>
#include <string>

namespace fc {

class TableLoader {
public:
    /// While set, loading replaces the progress tables by the shipped ones.
    static inline bool doClear = false;
    /// The tables loaded since loading last began. It reaches 41 only if the game can start.
    static inline int configNum = 0;

    /// One line, for the console, on why the game cannot start: a bad key, a shipped table that does not load, or a
    /// save of the other language. It changes no file, so the program can ask before it opens a window; as rows
    /// translate their default texts, `Tr` needs some translator by then.
    static std::optional<std::string> FindStartProblem();

    /// Loads every table, and only then hands over to the host. If the game cannot start, this leaves every table
    /// absent, reports a fault, tells the player and gives false.
    static bool LoadTables();
};

}  // namespace fc
