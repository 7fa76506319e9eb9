/// The training window: one summoner in detail, the bag's materials and skill books to use on it, and its level-up.
#pragma once

#include "game/ports/window_screens.h"
#include "screens/management/staff/summoner_view.h"

namespace fc {

class Particles;

class TrainWin : public SummonerSheet, public TrainingScreen {
public:
    static TrainWin& Window() { return *FindScreen<TrainWin>(); }

    void InitSumm(Summoner& trainee) override;
    /// Uses what is picked on the rows. The level itself rises through the level-up offer.
    void LevelUp();
    /// Marks or unmarks the ability that the material raises.
    void SetAttriTextColor(const MaterialInfo& material, bool isSet) const;

    /// The count of what the selectable rows have picked.
    void SetLevelUpNum(int count = 0);
    void AddLevelUpNum() { SetLevelUpNum(levelUpNum + 1); }
    void ReduceLevelUpNum() { SetLevelUpNum(levelUpNum - 1); }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    void InitOrUpdateInfo() const;
    void InitOrUpdateGoods() const;
    void UpdateGoodsIdx() const;
    int LevelUpPrice() const;
    void BuyLevel();
    void Cheer();

    /// The templates of a material's row and a skill book's.
    Handle<Object> summItem;
    Handle<Object> summBookItem;
    Handle<Object> GoodsContent;
    Handle<Object> emptyBagNote;
    Handle<Object> LevelUpBar;
    Handle<Text> textLevelUpNum;
    Handle<Image> figure;
    Handle<Particles> sparks;
    Tween jump;
    int levelUpNum = 0;
};

}  // namespace fc
