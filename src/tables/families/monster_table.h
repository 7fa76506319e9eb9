/// The player's monsters: a row for each in the field, found by its ID, and the making slot, found by its flag.
#pragma once

#include <optional>
#include <vector>

#include "tables/records.h"

namespace fc {

class MonsterTable {
public:
    /// The making that `GetAllPlayerMonsterInfo` found in the slot, if any.
    static inline std::optional<MonstereakInfo> monstereakOnHatch;

    /// The monsters in the field. Also sets `monstereakOnHatch`.
    static std::vector<FieldMonsterInfo> GetAllPlayerMonsterInfo();
    /// Counts the making slot too.
    static int GetAllPlayerMonsterCount();

    /// Writes the making slot, adding it if need be.
    static void PlayerMonsterInsert(const MonstereakInfo& making);
    /// Removes the making slot.
    static void PlayerMonsterDelete();

    /// An update rewrites the monster's row, if it has one. Otherwise the monster gets a new row, and its ID.
    static void PlayerMonsterInsert(FieldMonsterInfo& monster, bool isUpdate);
    /// Saves a finished monster and removes the making slot in one write, so that a save never holds both or neither.
    static void PlayerMonsterFinishMaking(FieldMonsterInfo& monster);
    /// Removes the monster's row and takes away its ID, which a later monster may be given.
    static void PlayerMonsterDelete(FieldMonsterInfo& monster);
};

}  // namespace fc
