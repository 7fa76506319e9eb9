/// The materials and skill books that the player holds, one row a stack. Both tables start with a placeholder row,
/// which counts but is no stack. An `id` is a stack's row ID, and a `tableIdx` the ID of the goods in the store's
/// table.
#pragma once

#include <string>
#include <vector>

#include "tables/records.h"

namespace fc {

class InventoryTables {
public:
    static int GetPlayerMaterialCount();
    /// The ID at a list position from 0; 0 past the end.
    static int GetPlayerMaterialIDByOrder(int order);
    static int GetPlayerMaterialTableIdxByIdx(int id);
    static std::string GetPlayerMaterialNameByIdx(int id);
    static int GetPlayerMaterialGoodsNumByIdx(int id);
    /// The material's positive effects.
    static const std::vector<EffectTar>& GetPlayerMaterialEffectTarByIdx(int id);
    /// The ID of the stack; -1 for none.
    static int HasPlayerMaterial(int tableIdx);
    static void PlayerMaterialInsert(int tableIdx, const MaterialInfo& material, int num);
    /// Takes from a stack, and removes it once it is empty.
    static void PlayerMaterialDeleteEx(int id, int useCount);
    /// Removes the whole stack.
    static void PlayerMaterialDelete(int tableIdx);

    static int GetPlayerSkillBookCount();
    static int GetPlayerSkillBookIDByOrder(int order);
    static int GetPlayerSkillBookTableIdxByIdx(int id);
    static int GetPlayerSkillBookTableIDByIdx(int id);
    static std::string GetPlayerSkillBookNameByIdx(int id);
    static int GetPlayerSkillBookGoodsNumByIdx(int id);
    static int HasPlayerSkillBook(int tableIdx);
    /// Adds one book.
    static void PlayerSkillBookInsert(int tableIdx, const SkillBookInfo& book);
    static void PlayerSkillBookDeleteEx(int id, int useCount);
};

}  // namespace fc
