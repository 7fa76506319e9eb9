/// The rows with which the training window lists the bag. A tap on one opens the detail window, where it is used.
#pragma once

#include "screens/management/staff/bag_row.h"

namespace fc {

class Summoner;

class SummItem : public BagRow {
public:
    void InitIdx(int stackId);
    /// Spends `userNum` of the goods on the summoner. False when none was spent.
    virtual bool BeUsed(Summoner& summoner) = 0;
    virtual std::string EffectText() const = 0;
    /// How far the detail window's slider reaches when it opens.
    virtual int FirstSliderRange() const = 0;
    const MaterialInfo& Material() const { return materialInfo; }

protected:
    using BagRow::BagRow;

private:
    void OnCreate() override;
};

/// A training material.
class MsummItem : public SummItem {
public:
    MsummItem() : SummItem(GoodsKind::Material) {}

    bool BeUsed(Summoner& summoner) override;
    std::string EffectText() const override;
    int FirstSliderRange() const override { return ItemNum(); }
    void MaterialEffectCall(Summoner& summoner, void (*effect)(const MaterialInfo&, Summoner&)) const {
        effect(materialInfo, summoner);
    }

private:
    bool IsGotLimt(const Summoner& summoner) const;
};

/// A skill book.
class SsummItem : public SummItem {
public:
    SsummItem() : SummItem(GoodsKind::SkillBook) {}

    bool BeUsed(Summoner& summoner) override;
    std::string EffectText() const override;
    int FirstSliderRange() const override { return 1; }
};

}  // namespace fc
