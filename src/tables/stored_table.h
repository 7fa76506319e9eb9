/// One table of the store: its rows, its two files, and lookups that cope with a missing row. Such a lookup logs; its
/// getters give -1 or -2 for an integer and an empty or zero value for anything else, and its setters change nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/library/config_base.h"
#include "tables/library/config_container.h"

namespace fc {

enum class TableKind {
    /// Replaced by the shipped file at every start.
    Refreshed,
    /// The player's own; replaced only when it is missing or after a reset.
    Progress,
};

/// The part of a stored table that does not depend on its row type.
class TableFile {
public:
    /// The user file is named as the shipped one unless `userName` is given.
    TableFile(std::string_view name, TableKind kind, std::string_view shippedName, std::string_view userName = {});
    virtual ~TableFile() = default;

    const std::string name;
    const TableKind kind;
    const std::string shippedName;
    const std::string userName;

    const std::string& DataRoot() const { return dataRoot; }
    const std::string& UserDataRoot() const { return userDataRoot; }
    void SetFolders(const std::string& shippedFolder, const std::string& userFolder);

    bool IsLoaded() const { return isLoaded; }
    /// Replaces the rows by those of a file. If that is missing or damaged, logs, leaves the table absent and gives
    /// false.
    bool Load(const std::string& path);
    void Unload();

    /// Rewrites the user file. An absent table is never written, so it cannot wipe a save that has yet to be read.
    void Save() const { SaveTo(userDataRoot); }
    void SaveTo(const std::string& path) const;

    /// The key of each row in a file of this table; none if the file does not load.
    virtual std::optional<std::vector<std::string>> KeysIn(const std::string& path, OnDamage onDamage) const = 0;

protected:
    void LogMissingRow(int idOrPosition) const;
    void LogMissingRow(std::string_view key) const;

private:
    virtual bool ReadRows(const std::string& path) = 0;
    virtual void WriteRows(const std::string& path) const = 0;
    virtual void ClearRows() = 0;

    std::string dataRoot;
    std::string userDataRoot;
    bool isLoaded = false;
};

/// What an integer getter gives for an index below 1 or an unknown key, and for an index past the table's end.
inline constexpr int kNoRow = -1;
inline constexpr int kPastLastRow = -2;

/// The outcome of a lookup: a row, or the lack of one. It is valid until the table gains or loses a row.
template <class Row>
class FoundRow {
public:
    FoundRow(Row& row, const TableFile& table) : row(&row), table(&table) {}
    explicit FoundRow(int missingNumber = kNoRow) : missingNumber(missingNumber) {}

    /// Lets tables whose rows share a base be read alike.
    template <class Derived>
    FoundRow(const FoundRow<Derived>& other) : row(other.row), table(other.table), missingNumber(other.missingNumber) {}

    explicit operator bool() const { return row != nullptr; }
    const Row& operator*() const { return *row; }
    const Row* operator->() const { return row; }

    template <class Value, class Owner>
    const Value& Get(Value Owner::*column) const {
        static const Value kNone{};
        return row ? row->*column : kNone;
    }

    template <class Owner>
    int Get(int Owner::*column) const {
        return row ? row->*column : missingNumber;
    }

    /// An integer worked out from the row.
    int Compute(auto fromRow) const { return row ? fromRow(*row) : missingNumber; }

    /// Changes the row and rewrites the table's file.
    void Update(auto change) const {
        if (!row) return;
        change(*row);
        table->Save();
    }

    template <class Value, class Owner>
    void Set(Value Owner::*column, const Value& value) const {
        Update([&](Row& changed) { changed.*column = value; });
    }

private:
    template <class>
    friend class FoundRow;

    Row* row = nullptr;
    const TableFile* table = nullptr;
    int missingNumber = kNoRow;
};

/// The log lines of a guarded lookup, for an index below 1 and for one past the table's end.
struct IndexGuard {
    std::string_view tooLow = "表索引不能为非正整数！！！";
    std::string_view tooHigh = "表索引溢出！！！";

    /// Logs and gives false unless the index is between 1 and `count`.
    bool Admits(int index, int count) const;
};

template <class Row>
class StoredTable : public ConfigBase<Row>, public TableFile {
public:
    using ConfigBase<Row>::ConfigList;
    using TableFile::TableFile;

    int Count() const { return static_cast<int>(ConfigList.size()); }

    FoundRow<Row> ById(int id) { return Found(this->SearchByID(id), id); }

    /// Positions count from 1.
    FoundRow<Row> AtPosition(int position) {
        return Found(position >= 1 && position <= Count() ? &ConfigList[position - 1] : nullptr, position);
    }

    FoundRow<Row> ByKey(std::string_view key) {
        if (Row* row = this->SearchByNickName(key)) return {*row, *this};
        LogMissingRow(key);
        return FoundRow<Row>();
    }

    FoundRow<Row> Guarded(int id, const IndexGuard& guard = {}) {
        return guard.Admits(id, Count()) ? ById(id) : Missing(id);
    }

    /// The positions, from 1, of the rows that match.
    std::vector<int> PositionsWhere(auto matches) const {
        std::vector<int> positions;
        for (int position = 1; position <= Count(); ++position) {
            if (matches(ConfigList[position - 1])) positions.push_back(position);
        }
        return positions;
    }

    /// Adds a row of defaults whose ID follows that of the last row. The caller fills it and saves.
    Row& Append() {
        const int id = ConfigList.empty() ? 1 : ConfigList.back().ID + 1;
        Row& row = ConfigList.emplace_back();
        row.ID = id;
        return row;
    }

    /// For authoring: adds a row of defaults and writes the table over its shipped file.
    void AppendToShippedFile() {
        Row& row = ConfigList.emplace_back();
        row.ID = Count();
        SaveTo(DataRoot());
    }

    std::optional<std::vector<std::string>> KeysIn(const std::string& path, OnDamage onDamage) const override {
        auto table = TryLoadConfig<ConfigBase<Row>>(path, onDamage);
        if (!table) return std::nullopt;
        std::vector<std::string> keys;
        for (Row& row : table->ConfigList) keys.push_back(std::move(row.NickName));
        return keys;
    }

private:
    static FoundRow<Row> Missing(int index) { return FoundRow<Row>(index < 1 ? kNoRow : kPastLastRow); }

    FoundRow<Row> Found(Row* row, int index) {
        if (row) return {*row, *this};
        LogMissingRow(index);
        return Missing(index);
    }

    bool ReadRows(const std::string& path) override {
        auto table = TryLoadConfig<ConfigBase<Row>>(path);
        if (table) ConfigList = std::move(table->ConfigList);
        return table.has_value();
    }

    void WriteRows(const std::string& path) const override { JsonFiles().SaveToDisk<ConfigBase<Row>>(path, *this); }
    void ClearRows() override { ConfigList.clear(); }
};

}  // namespace fc
