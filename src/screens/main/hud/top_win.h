/// The bar at the top of the screen: the date, the three balances and the way to the diamond packs.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/ports/window_screens.h"

namespace fc {

class Text;

class TopWin : public Component, public TopBarScreen {
public:
    void Init(GameDate date, int coin, int prestige, int diamond) override;
    void DateTextUpdate(GameDate date) override;
    void CostTextUpdate(int coin, Action action) override;
    void PrestigeTextUpdate(int prestige) override;
    void DiamondTextUpdate(int diamond) override;

    /// The tutorial's grant: the coin pulses in the spotlight, and then `coin` is paid.
    void CoinShakeAndBlinkUp(int coin);
    void EnableDiamondButton() const;

    /// Routes the diamond button, for a layout that does not bind it.
    void InitBtn() const;

    Text& TextYear() const;
    Text& TextMonth() const;
    Text& TextWeek() const;
    Text& TextMoney() const;
    Text& TextPrestige() const;
    Text& TextDiamond() const;

    void DeclareFields(Fields& fields) override;

private:
    void OnEnable() override { EnableDiamondButton(); }

    Tween CountBalance(Text& text, int from, int to, void (*write)(int, Text&)) const;
};

}  // namespace fc
