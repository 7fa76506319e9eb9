/// Bag rows on which the player picks a count directly, with an add button, a cancel button and a toggle. They report
/// to the training window's counter; nothing spends what they have picked.
#pragma once

#include "screens/management/staff/bag_row.h"

namespace fc {

class Toggle;

class SelectableItem : public BagRow {
public:
    void InitIdx(int stackId) { idx = stackId; }
    int GetUserNum() const { return userNum; }
    void OnAdd();
    void OnReduce();
    std::string EffectText() const;

    void DeclareFields(Fields& fields) override;

protected:
    using BagRow::BagRow;

private:
    virtual void OnAddButton() { OnAdd(); }

    void OnFirstFrame() override;
    void OnToggle(bool isOn);
    void InitOrUpdateInfo() const;

    Handle<Text> textEffect;
    Handle<Text> textNumber;
    Handle<Toggle> toggleSelected;
};

class MaterialItems : public SelectableItem {
public:
    MaterialItems() : SelectableItem(GoodsKind::Material) {}
};

class SkillBookItems : public SelectableItem {
public:
    SkillBookItems() : SelectableItem(GoodsKind::SkillBook) {}

private:
    void OnAddButton() override;
};

}  // namespace fc
