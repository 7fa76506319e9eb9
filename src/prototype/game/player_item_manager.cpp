/*
 * Changes the balances with saturating arithmetic, so that they stop at the ends of int, and asks
 * the matching window, if there is one, to update its panel. Spending money goes through
 * MoneyIncrease with negated amounts.
 */
#include "prototype/game/player_item_manager.h"

#include "prototype/windows/menu/research_window.h"
#include "prototype/windows/top_window.h"

namespace fc::prototype {

void PlayerItemManager::MoneyIncrease(int coinNum, int diamondNum) {
    if (diamondNum != 0) {
        diamond = SaturatingAdd(diamond, diamondNum);
    } else {
        coin = SaturatingAdd(coin, coinNum);
    }
    if (const auto top = TopWindow::Instance()) top->PanelMoneyUpdate();
}

bool PlayerItemManager::MoneyReduce(int coinNum, int diamondNum) {
    if (coin < coinNum || diamond < diamondNum) return false;
    // A price of 50 coins becomes an increase by (-50, 0), which also refreshes the panel.
    MoneyIncrease(SaturatingSubtract(0, coinNum), SaturatingSubtract(0, diamondNum));
    return true;
}

bool PlayerItemManager::WeiWangReduce(int amount) {
    if (weiWang < amount) return false;
    weiWang = SaturatingSubtract(weiWang, amount);
    if (const auto research = ResearchWindow::Instance()) research->PanelWeiWangUpdate();
    return true;
}

}  // namespace fc::prototype
