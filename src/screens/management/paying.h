/// How the management windows take the player's money, and hand some out.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

enum class Currency { Coin, Prestige, Diamond };

/// The amount and the currency's name, as in "200威望".
std::string PriceText(Currency currency, int amount);
Sprite IconOf(Currency currency);

/// Takes the price from the wallet. When that is short it takes nothing, says so in a tip and gives false.
bool Spend(Currency currency, int price);
/// The same with a tip of the caller's own.
bool Spend(Currency currency, int price, const std::string& refusal);
void Earn(Currency currency, int amount);

/// Plays a rewarded video. If it is watched to the end, the player earns the gift and `then` runs.
void EarnByVideo(const Component& owner, Currency currency, int gift, Action then);

}  // namespace fc
