/// Holds the prototype's tables. Each is read on a later frame than the one that opens it; a bad row is logged and
/// skipped.
#pragma once

#include <map>

#include "prototype/core/records.h"
#include "prototype/core/singleton.h"
#include "prototype/core/table_row.h"

namespace fc::prototype {

class DataManager : public AllScenesSingleton<DataManager> {
public:
    /// By row number.
    using Rows = std::map<int, TableRow>;
    using NumbersByName = std::map<std::string, int>;

    void Init() override { SetPath(); }
    void SetPath();

    void OpenSorcererDatabase();
    void OpenHumanZoneDataBase();
    void OpenMonsterCostDataBase();
    void OpenMonsterMap();
    void OpenMonsterSizeMap();
    void OpenMakeWordsDataBase();
    void OpenSorcererAttributeDatabase();
    void OpenSorcererNameDatabase();
    void OpenSorcererFNameDatabase();
    void OpenVrzEventData();
    void OpenMaterialDataBase();
    void OpenSkillDatabase();

    bool IsLoadingSorcerers() const { return sorcererLoad.IsRunning(); }

    /// Appends a random candidate to `sorcererData`.
    void CreateSorcererConfAndAdd(int id);

    // Upkeep of table files in the writable folder, by hand: the game calls none of these. Their rows have the older
    // eleven columns of a staff member, which the loader above does not read. A write that fails is logged by the file
    // layer, once for each failing file.

    /// Empties `sorcererData`, and rewrites sorcerer.csv without that row, counted from 1 with or without the header. A
    /// row that is not there leaves the file as it is, and is logged.
    void RemoveOneLine(int row);
    /// Appends the staff member to that table, which is made first if need be.
    void SCreateOrInsertLine(std::string_view fileName, const SorcererConf& conf) const;
    /// Makes that table with the monster columns' header, if it is missing. The monster itself is not written.
    void MCreateOrInsertLine(std::string_view fileName, const MonsterConf& conf) const;
    /// Empties `monsterData`, and only logs the rows of test.csv.
    void OpenMonsterDatabase();

    /// The folder of the table files.
    std::string path;

    /// The candidates for hire; the first row is the staff member that a game starts with.
    std::vector<SorcererConf> sorcererData;
    /// No table fills it.
    std::vector<MonsterConf> monsterData;
    std::vector<HumanZoneConf> humanZoneData;
    std::vector<MonsterCostConf> monsterCostData;
    std::vector<MakeConf> makeData;
    std::vector<MaterialConf> materialData;
    /// From a kind to its position in `monsterCostData`.
    NumbersByName monsterMap;
    NumbersByName monsterSizeMap;
    Rows sorcererAttributeData;
    Rows sorcererNameData;
    Rows sorcererFNameData;
    Rows vrzEvent;
    Rows skillData;
    /// Who takes part in the yearly award.
    std::vector<std::string> playerAndNPCNameTable;

private:
    /// False ends the load.
    using RowReader = std::function<bool(const TableRow&)>;

    RoutineHandle Open(std::string_view banner, std::string file, RowReader read, Action then = {});
    Routine Load(std::string file, RowReader read, Action then);

    RoutineHandle sorcererLoad;
};

/// The entry at a position that a table or a name supplied, or null.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& list, int position) {
    return position >= 0 && position < std::ssize(list) ? &list[position] : nullptr;
}

}  // namespace fc::prototype
