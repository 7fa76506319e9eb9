/*
 * Answers lookups in the shared size table, where `Msize::Default` stands for "no usable size".
 * Both index lookups pass their `idx` through an `IndexGuard` and then through `SizeIfUnlocked`,
 * so they treat a locked row alike.
 */
#include "tables/families/size_table.h"

#include "tables/families/research.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = MsizeLockerConfig;

auto& sizes = TableStore::ConfigMsizeLockerMgr;

Msize SizeIfUnlocked(const FoundRow<Row>& row) { return row.Get(&Row::isUnlocked) ? row->mSize : Msize::Default; }

}  // namespace

int SizeTable::GetMsizeCount() { return sizes.Count(); }
int SizeTable::GetMsizeUnlockedCount() { return research::UnlockedCount(sizes); }

Msize SizeTable::GetMsizeUnlockedByIdx(int idx) {
    constexpr IndexGuard kGuard{"GetMsizeUnlockedByIdx idx 不能小于1", "GetMsizeUnlockedByIdx idx 溢出！"};
    return kGuard.Admits(idx, GetMsizeUnlockedCount()) ? SizeIfUnlocked(sizes.ById(idx)) : Msize::Default;
}

Msize SizeTable::GetMsizeUnlockedByJumpIdx(int idx) {
    constexpr IndexGuard kGuard{"GetMsizeUnlockedByJumpIdx idx 不能小于1", "GetMsizeUnlockedByJumpIdx idx 溢出！"};
    // `Default` is also what a locked row gives, so it cannot end the search: with row 2 locked
    // and row 3 unlocked, a search from 2 skips to 3.
    for (; kGuard.Admits(idx, GetMsizeUnlockedCount()); ++idx) {
        if (const Msize size = SizeIfUnlocked(sizes.ById(idx)); size != Msize::Default) return size;
    }
    return Msize::Default;
}

std::string SizeTable::GetMsizeNameByMsize(Msize msize) {
    // `Default` gets its text here without a search; any other size is turned into its key by
    // `NameOf`.
    return msize == Msize::Default ? Tr("无") : sizes.ByKey(NameOf(msize)).Get(&Row::sizeName_cns);
}

}  // namespace fc
