/// The wallet and the player's belongings. Nothing of it is saved.
#pragma once

#include <set>

#include "prototype/core/records.h"
#include "prototype/core/singleton.h"

namespace fc::prototype {

class PlayerItemManager : public AllScenesSingleton<PlayerItemManager> {
public:
    // A call names one currency: with any diamonds, the coin is left as it is.
    void MoneyIncrease(int coinNum, int diamondNum);
    /// False, with nothing changed, when either balance is short.
    bool MoneyReduce(int coinNum, int diamondNum);
    bool WeiWangReduce(int amount);

    int coin = 10000;
    int diamond = 100;
    /// Prestige.
    int weiWang = 600;
    /// Every material ever bought, used or not.
    std::vector<MaterialConf> materItemList;
    std::set<std::string> hasMonsterRace{"野兽种", "龙类", "海王类"};
};

}  // namespace fc::prototype
