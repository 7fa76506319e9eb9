/// The hiring window: it leafs through the candidates in the pool and hires the one that it shows.
#pragma once

#include "game/ports/window_screens.h"
#include "screens/management/staff/summoner_view.h"

namespace fc {

class HireWin : public SummonerSheet, public HiringScreen {
public:
    /// Opens the window on the pool. `moneyBack`, which may be empty, runs if it is closed with nobody hired.
    static void Open(Action moneyBack);

    /// Keys wrap around at both ends of the pool.
    void InitOrUpdateAttribuesText(int summDicKey) override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowPortrait() const;
    void ShowHiringState() const;
    void SetAttrColor() const;

    void Leaf(int way);
    void Hire();
    void OnHired() const;
    void MoneyBack();
    void Close();

    Handle<Image> imgSumm;
    /// Shown around a demon king, and around the one of the inferno.
    Handle<Object> lordAura;
    Handle<Object> effect_111;
    Handle<Object> hiredStamp;
    Handle<Text> textSummStory;
    Handle<Text> bookWage;
    Handle<Text> textManCount;
    Handle<Text> textPage;
    Handle<Object> textMoneyBackTip;

    int selectedKey = 1;
    Action moneyBack;
    Tween portraitFade;
};

}  // namespace fc
