/// The training materials of the store, and their stock, which lasts until the next start. An `idx` is a row ID, and
/// lists of rows hold positions from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"

namespace fc {

class MaterialTable {
public:
    static int GetMatrialDataCount();
    /// The item, with its effects rolled anew.
    static std::optional<MaterialInfo> GetMaterialInfoByIdx(int idx);
    static int GetMaterialPriceByIdx(int idx);
    /// The material's name.
    static std::string GetMaterialTypeByIdx(int idx);
    static const std::vector<EffectTar>& GetMpEffectListByIdx(int idx);
    static const std::vector<EffectTar>& GetMnEffectListByIdx(int idx);
    static const std::vector<FloatPair>& GetMpEffectZoneByIdx(int idx);
    static const std::vector<FloatPair>& GetMnEffectZoneByIdx(int idx);

    /// What a bag can hold: the materials whose only positive effect is the bag's first.
    static std::vector<int> GetMaterialNotBagIdxListSameEffect(const MaterialInfo& materialInfo);
    /// The materials that cost no diamonds, and those that cost no coin.
    static std::vector<int> GetMaterialNotBagIdxList();
    static std::vector<int> GetMaterialBagIdxList();

    static int GetMaterialRemainingLimtByIdx(int idx);
    static int GetMaterialRemainingLimtByName(std::string_view materialName);
    static int GetMaterialRemainingNumByIdx(int idx);
    static int GetMaterialRemainingNumByName(std::string_view materialName);
    /// A sale: takes `num` off any stock above 0.
    static void ReduceSetMaterialRemainingNumByIdx(int idx, int num);
    /// A refill.
    static void SetMaterialRemainingNumByName(std::string_view materialName);
    static void SetMaterialRemainingNumByName(std::string_view materialName, int num);
    static void SetMaterialRemainingNumByIdx(int idx, int num);

    /// For authoring: adds a row of defaults and writes the table over its shipped file.
    static void MaterialInsertNewData(const MaterialInfo& materialInfo);
};

}  // namespace fc
