/*
 * Sorts the skill books by how many grades they teach, and draws a skill from a chosen book. The
 * draw runs from the book's row to a `SkillBookInfo`, from there to one of its grades, and ends in
 * `SkillTables`, which picks the skill itself.
 */
#include "tables/families/skill_book_table.h"

#include "engine/base/log.h"
#include "tables/families/skill_tables.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = SkillConfig;

auto& books = TableStore::ConfigSkillMgr;

}  // namespace

int SkillBookTable::GetSkillBookDataCount() { return books.Count(); }

std::vector<int> SkillBookTable::GetRandomSkillBookIdx() {
    return books.PositionsWhere([](const Row& row) { return row.skillLevels.size() > 1; });
}

std::vector<int> SkillBookTable::GetConfirmSkillBookIdx() {
    // The exact opposite of the test in `GetRandomSkillBookIdx`, so each book is in one of the two
    // lists and none is in both.
    return books.PositionsWhere([](const Row& row) { return row.skillLevels.size() <= 1; });
}

std::vector<int> SkillBookTable::GetGetConfirmSkillBookIdx_A() {
    // Compares the whole list: {A} matches, {A, B} does not.
    return books.PositionsWhere([](const Row& row) { return row.skillLevels == std::vector{SkillLevel::A}; });
}

std::optional<SkillBookInfo> SkillBookTable::GetRandomSkillInfoByIdx(int idx) {
    const auto row = books.Guarded(idx, {"GetSkillInfoByIdx idx不能小于1！", "GetSkillInfoByIdx idx溢出！"});
    if (!row) return std::nullopt;
    return SkillBookInfo{row->bookName,    row->pricePrestige, row->priceDiamond,
                         row->skillLevels, row->rateList,      row->skillPos};
}

int SkillBookTable::GetRandomSkillInfoPos(int idx) { return books.ById(idx).Get(&Row::skillPos); }

std::optional<SkillInfo> SkillBookTable::GetOneSkillInfoFromBook(int idx, int pos) {
    const std::optional<SkillBookInfo> book = GetRandomSkillInfoByIdx(idx);
    // The emptiness check has to come before the draw below, which indexes into the list.
    if (!book || book->skillLevels.empty()) {
        LogError("Book {} teaches no grade.", idx);
        return std::nullopt;
    }
    // The `false` makes `GetOneSkillInfo` read `pos` as a skill position to draw for, not as a
    // skill's row.
    return SkillTables::GetOneSkillInfo(book->skillLevels[DrawIndex(book->skillLevels.size())], pos, false);
}

SkillLevel SkillBookTable::GetSkillLevelByIdx(int /*idx*/) { return SkillLevel::Default; }

}  // namespace fc
