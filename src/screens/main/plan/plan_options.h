/// The option panels of the production plan: races, personalities and strengthening methods.
#pragma once

#include "engine/graphics/sprite.h"
#include "screens/main/plan/option_panel.h"
#include "tables/records.h"

namespace fc {

class MRace : public OptionPanel {
public:
    /// For the row of a race that research has just unlocked. The plan's race step gets its "new" badge.
    void AddRaceBtn(int idx);

    void DeclareFields(Fields& fields) override;

private:
    int RowCount() const override;
    std::vector<int> UnlockedRows() const override;
    void InitBtnText(Object& button, int row) const override;
    void OnClick(const Object& button) override;
};

class MSp : public OptionPanel {
public:
    /// For the row of a personality that research has just unlocked.
    void AddMspBtn(int idx);

    void DeclareFields(Fields& fields) override;

private:
    int RowCount() const override;
    std::vector<int> UnlockedRows() const override;
    void InitBtnText(Object& button, int row) const override;
    void OnClick(const Object& button) override;
};

/// Choosing a method applies none of its effects: the start of the making does, once.
class MStrengthen : public OptionPanel {
public:
    /// Methods count from 0 here.
    static StrengthenInfo GetBtnEffects(int idx);

    void DeclareFields(Fields& fields) override;

private:
    int RowCount() const override;
    std::vector<int> UnlockedRows() const override { return FirstRows(RowCount()); }
    void InitBtnText(Object& button, int row) const override;
    void OnClick(const Object& button) override;
};

/// Empty for a method that has no emblem.
Sprite MethodIcon(int strengthenId);
/// What the method adds to the price, in percent.
float MethodSurcharge(int strengthenId);

}  // namespace fc
