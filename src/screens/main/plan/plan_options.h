/// The option panels of the production plan: races, personalities and strengthening methods.
#pragma once

#include "engine/graphics/sprite.h"
#include "screens/main/plan/option_panel.h"

namespace fc {

class MRace : public OptionPanel {
public:
    /// For a race that research has just unlocked: the plan's race step gets its "new" badge.
    void AddRaceBtn();

private:
    int RowCount() const override;
    bool IsOffered(int row) const override;
    void Describe(int row, Object& button) const override;
    void Choose(int row) override;
};

class MSp : public OptionPanel {
public:
    /// For a personality that research has just unlocked.
    void AddMspBtn();

private:
    int RowCount() const override;
    bool IsOffered(int row) const override;
    void Describe(int row, Object& button) const override;
    void Choose(int row) override;
};

class MStrengthen : public OptionPanel {
private:
    int RowCount() const override;
    bool IsOffered(int) const override { return true; }
    void Describe(int row, Object& button) const override;
    void Choose(int row) override;
};

/// Empty for a method that has no emblem.
Sprite MethodIcon(int strengthenId);

}  // namespace fc
