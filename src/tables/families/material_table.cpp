/*
 * Reads the store's materials, rolls their effects and keeps track of the stock left.
 * GetMaterialInfoByIdx makes a ready material out of a row, with a fresh roll at each call, while
 * the other getters hand out the row's raw fields. The list methods choose rows by effect or by
 * price for callers that need a group. Stock lives in the row's remainingNum: purchases lower it,
 * and the setters fill it up to remainingLimt or to a given number.
 */
#include "tables/families/material_table.h"

#include <algorithm>

#include "engine/base/log.h"
#include "tables/random_draws.h"
#include "tables/table_store.h"

namespace fc {
namespace {

using Row = MaterialConfig;

auto& materials = TableStore::ConfigMaterialMgr;

std::vector<pnMaterialEffect> RollEffects(const std::vector<EffectTar>& targets, const std::vector<FloatPair>& ranges) {
    // An empty list of ranges is accepted without a log line, and all its effects get 0. Only a
    // list that is begun but too short is reported.
    if (!ranges.empty() && ranges.size() < targets.size()) LogError("A material has more effects than ranges.");
    std::vector<pnMaterialEffect> effects;
    for (size_t index = 0; index < targets.size(); ++index) {
        // The draw is cut to a whole number, so the upper end is raised by 1 to stay within reach:
        // a range from 2 to 5 is drawn from 2 to 6 and gives 2, 3, 4 or 5.
        const int value = index < ranges.size() ? DrawTruncated({ranges[index].x, ranges[index].y + 1}) : 0;
        effects.push_back({targets[index], value});
    }
    return effects;
}

}  // namespace

int MaterialTable::GetMatrialDataCount() { return materials.Count(); }

std::optional<MaterialInfo> MaterialTable::GetMaterialInfoByIdx(int idx) {
    const auto row = materials.Guarded(idx, {"GetMaterialInfoByIdx idx不能小于1！", "GetMaterialInfoByIdx idx溢出！"});
    if (!row) return std::nullopt;
    // A bag is told here by a RandomBag among its positive effects, and not by its price as in
    // GetMaterialBagIdxList. The effects are rolled now, so a caller must keep this result to show
    // and apply the same values.
    return MaterialInfo{.materialName = row->materialName,
                        .price = row->price,
                        .isBag = std::ranges::count(row->pMaterialEffectList, EffectTar::RandomBag) > 0,
                        .pEffects = RollEffects(row->pMaterialEffectList, row->pEffectZone),
                        .nEffects = RollEffects(row->nMaterialEffectList, row->nEffectZone)};
}

int MaterialTable::GetMaterialPriceByIdx(int idx) {
    const auto row =
        materials.Guarded(idx, {"GetMaterialPriceByIdx idx不能小于1！", "GetMaterialPriceByIdx idx溢出！"});
    // A missing row gives kNoRow and not 0, because 0 is a price that rows can have.
    return row ? row->price : kNoRow;
}

std::string MaterialTable::GetMaterialTypeByIdx(int idx) { return materials.ById(idx).Get(&Row::materialName); }

const std::vector<EffectTar>& MaterialTable::GetMpEffectListByIdx(int idx) {
    return materials.ById(idx).Get(&Row::pMaterialEffectList);
}

const std::vector<EffectTar>& MaterialTable::GetMnEffectListByIdx(int idx) {
    return materials.ById(idx).Get(&Row::nMaterialEffectList);
}

const std::vector<FloatPair>& MaterialTable::GetMpEffectZoneByIdx(int idx) {
    return materials.ById(idx).Get(&Row::pEffectZone);
}

const std::vector<FloatPair>& MaterialTable::GetMnEffectZoneByIdx(int idx) {
    return materials.ById(idx).Get(&Row::nEffectZone);
}

// Compares with the first positive effect only, and a row fits only if that is its whole list. For
// a material with Mould and Training it finds the rows that have Mould alone, so the material
// itself is not among them.
std::vector<int> MaterialTable::GetMaterialNotBagIdxListSameEffect(const MaterialInfo& materialInfo) {
    if (materialInfo.pEffects.empty()) {
        LogError("The material \"{}\" has no positive effect.", materialInfo.materialName);
        return {};
    }
    const std::vector<EffectTar> onlyEffect{materialInfo.pEffects.front().materialEffect};
    return materials.PositionsWhere([&](const Row& row) { return row.pMaterialEffectList == onlyEffect; });
}

// Goes by the diamond price alone, and GetMaterialBagIdxList by the ordinary price alone. A row
// with both at 0 would be in both lists.
std::vector<int> MaterialTable::GetMaterialNotBagIdxList() {
    return materials.PositionsWhere([](const Row& row) { return row.priceDiamond == 0; });
}

std::vector<int> MaterialTable::GetMaterialBagIdxList() {
    return materials.PositionsWhere([](const Row& row) { return row.price == 0; });
}

int MaterialTable::GetMaterialRemainingLimtByIdx(int idx) { return materials.ById(idx).Get(&Row::remainingLimt); }

int MaterialTable::GetMaterialRemainingLimtByName(std::string_view materialName) {
    return materials.ByKey(materialName).Get(&Row::remainingLimt);
}

int MaterialTable::GetMaterialRemainingNumByIdx(int idx) { return materials.ById(idx).Get(&Row::remainingNum); }

int MaterialTable::GetMaterialRemainingNumByName(std::string_view materialName) {
    return materials.ByKey(materialName).Get(&Row::remainingNum);
}

void MaterialTable::ReduceSetMaterialRemainingNumByIdx(int idx, int num) {
    materials.ById(idx).Update([&](Row& row) {
        // Stock of 0 or less stays as it is. The amount is not capped, so the caller must not take
        // more than is left: 5 out of 2 would leave -3.
        if (row.remainingNum > 0) row.remainingNum -= num;
    });
}

// Fills the stock up to the row's own limit, whatever was left before.
void MaterialTable::SetMaterialRemainingNumByName(std::string_view materialName) {
    materials.ByKey(materialName).Update([](Row& row) { row.remainingNum = row.remainingLimt; });
}

// Takes the number as given and does not compare it with the limit.
void MaterialTable::SetMaterialRemainingNumByName(std::string_view materialName, int num) {
    materials.ByKey(materialName).Set(&Row::remainingNum, num);
}

void MaterialTable::SetMaterialRemainingNumByIdx(int idx, int num) { materials.ById(idx).Set(&Row::remainingNum, num); }

void MaterialTable::MaterialInsertNewData(const MaterialInfo& /*materialInfo*/) { materials.AppendToShippedFile(); }

}  // namespace fc
