/// The rows of the two stores: training materials and skill books.
#pragma once

#include "framework/tr.h"
#include "tables/enums.h"
#include "tables/library/config_base.h"

namespace fc {

/// A training material, keyed by its name.
struct MaterialConfig : IModel {
    int price = 888;
    int priceDiamond = 0;
    std::string materialName = Tr("材料名");
    /// The stock left, and the stock after a refill.
    int remainingNum = 1;
    int remainingLimt = 2;
    EffectType materialEffectType = EffectType::Default;
    std::vector<EffectTar> pMaterialEffectList;
    std::vector<FloatPair> pEffectZone;
    std::vector<EffectTar> nMaterialEffectList;
    std::vector<FloatPair> nEffectZone;

    FC_ROW_FIELDS(price, priceDiamond, materialName, remainingNum, remainingLimt, materialEffectType,
                  pMaterialEffectList, pEffectZone, nMaterialEffectList, nEffectZone)
};

/// A skill book.
struct SkillConfig : IModel {
    std::string bookName = Tr("技能书");
    int pricePrestige = 0;
    int priceDiamond = 0;
    /// The grades that it can teach.
    std::vector<SkillLevel> skillLevels;
    std::vector<float> rateList;
    /// Which of a summoner's two skills it teaches.
    int skillPos = 0;

    FC_ROW_FIELDS(bookName, pricePrestige, priceDiamond, skillLevels, rateList, skillPos)
};

}  // namespace fc
