/*
 * Keeps the player's materials and skill books as stacks in two stored tables. Goods are known by
 * their ID in the store's table, and stacks by their own row ID: the Has methods lead from the
 * first to the second, and the TableIdx getters lead back. An insert looks for a stack of the same
 * goods before it adds a row, so goods do not spread over several stacks. To list the holdings,
 * callers walk the positions up to the count, turn each into an ID and read the stack by it.
 */
#include "tables/families/inventory_tables.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "tables/families/material_table.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Item = PlayerMaterialConfig;
using Book = PlayerSkillConfig;

auto& items = TableStore::ConfigPlayerMaterialMgr;
auto& books = TableStore::ConfigPlayerSkillMgr;

// ID 1 is the placeholder's, so real stacks begin at 2.
constexpr int kFirstStackId = 2;

/// `operation` opens the log line that refuses the placeholder.
template <class Row>
FoundRow<Row> Stack(StoredTable<Row>& table, int id, std::string_view operation) {
    // A lower ID never reaches the table. It is logged, and the getter answers from an empty
    // FoundRow.
    if (id >= kFirstStackId) return table.ById(id);
    LogError("{} idx不能小于2", operation);
    return FoundRow<Row>();
}

// Positions run from 0 to one less than the count: with three rows, 2 gives the last row's ID and
// 3 gives 0. Position 0 is the placeholder, whose ID the getters above refuse.
int IdAt(const auto& table, int order) { return order >= 0 && order < table.Count() ? table.ConfigList[order].ID : 0; }

// Turns a failed search into kNoRow, so that callers deal with IDs only and not with pointers.
int IdOf(const IModel* row) { return row ? row->ID : kNoRow; }

Item* FindItem(int tableIdx) {
    return items.Search([&](const Item& row) { return row.idxInMaterial == tableIdx; });
}

Book* FindBook(int tableIdx) {
    return books.Search([&](const Book& row) { return row.idxInSkill == tableIdx; });
}

template <class Row>
void UseUp(StoredTable<Row>& table, int id, int useCount) {
    // From a stack of 5, using 3 leaves 2, and using 5 or 7 removes the row. The saturating
    // subtraction keeps extreme counts from wrapping round. Removal has to be the last step, since
    // the stack must not be touched afterwards. The ID is not compared with kFirstStackId here, so
    // the caller has to pass a real stack's.
    table.ById(id).Update([&](Row& stack) {
        stack.goodsNum = SaturatingSubtract(stack.goodsNum, useCount);
        if (stack.goodsNum <= 0) table.Remove(stack);
    });
}

}  // namespace

int InventoryTables::GetPlayerMaterialCount() { return items.Count(); }
int InventoryTables::GetPlayerMaterialIDByOrder(int order) { return IdAt(items, order); }

int InventoryTables::GetPlayerMaterialTableIdxByIdx(int id) {
    return Stack(items, id, "GetPlayerMaterialTableIdxByIdx").Get(&Item::idxInMaterial);
}

std::string InventoryTables::GetPlayerMaterialNameByIdx(int id) {
    return Stack(items, id, "GetPlayerMaterialTypeByIdx").Get(&Item::materialName);
}

int InventoryTables::GetPlayerMaterialGoodsNumByIdx(int id) {
    return Stack(items, id, "GetPlayerMaterialGoodsNumByIdx").Get(&Item::goodsNum);
}

const std::vector<EffectTar>& InventoryTables::GetPlayerMaterialEffectTarByIdx(int id) {
    // The stack does not hold its effects. It only leads to the goods' ID, by which the material
    // table is asked.
    return MaterialTable::GetMpEffectListByIdx(GetPlayerMaterialTableIdxByIdx(id));
}

int InventoryTables::HasPlayerMaterial(int tableIdx) { return IdOf(FindItem(tableIdx)); }

// For goods already held only the count grows, up to the limit of an int, and the stored name
// stays. Either way the table is saved once at the end.
void InventoryTables::PlayerMaterialInsert(int tableIdx, const MaterialInfo& material, int num) {
    if (Item* held = FindItem(tableIdx)) {
        held->goodsNum = SaturatingAdd(held->goodsNum, num);
    } else {
        Item& stack = items.Append();
        stack.idxInMaterial = tableIdx;
        stack.materialName = material.materialName;
        stack.goodsNum = num;
    }
    items.Save();
}

void InventoryTables::PlayerMaterialDeleteEx(int id, int useCount) { UseUp(items, id, useCount); }

void InventoryTables::PlayerMaterialDelete(int tableIdx) {
    // Goes from the goods' ID to the stack's ID and drops the row whatever its count is.
    items.ById(HasPlayerMaterial(tableIdx)).Update([](Item& stack) { items.Remove(stack); });
}

int InventoryTables::GetPlayerSkillBookCount() { return books.Count(); }
int InventoryTables::GetPlayerSkillBookIDByOrder(int order) { return IdAt(books, order); }

int InventoryTables::GetPlayerSkillBookTableIdxByIdx(int id) {
    return Stack(books, id, "GetPlayerSkillBookTableIdxByIdx").Get(&Book::idxInSkill);
}

// Reads the same field as GetPlayerSkillBookTableIdxByIdx. The two differ only in the operation
// named in the log.
int InventoryTables::GetPlayerSkillBookTableIDByIdx(int id) {
    return Stack(books, id, "GetPlayerSkillBookNameByIdx").Get(&Book::idxInSkill);
}

std::string InventoryTables::GetPlayerSkillBookNameByIdx(int id) {
    return Stack(books, id, "GetPlayerSkillBookNameByIdx").Get(&Book::skillBookName);
}

int InventoryTables::GetPlayerSkillBookGoodsNumByIdx(int id) {
    return Stack(books, id, "GetPlayerSkillBookGoodsNumByIdx").Get(&Book::goodsNum);
}

int InventoryTables::HasPlayerSkillBook(int tableIdx) { return IdOf(FindBook(tableIdx)); }

void InventoryTables::PlayerSkillBookInsert(int tableIdx, const SkillBookInfo& book) {
    if (Book* held = FindBook(tableIdx)) {
        held->goodsNum = SaturatingAdd(held->goodsNum, 1);
    } else {
        // The name and the levels are copied from the book, so the stack can be shown without the
        // store's table. The count is not set here, unlike for materials: it is what a new row
        // starts with.
        Book& stack = books.Append();
        stack.idxInSkill = tableIdx;
        stack.skillBookName = book.bookName;
        stack.skillLevels = book.skillLevels;
    }
    books.Save();
}

void InventoryTables::PlayerSkillBookDeleteEx(int id, int useCount) { UseUp(books, id, useCount); }

}  // namespace fc
