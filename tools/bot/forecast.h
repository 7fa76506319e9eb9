/// A seasoned player's rule of thumb for what a plan will cost and bring in. It only has to rank plans.
#pragma once

#include "bot/situation.h"

namespace fc::bot {

struct Plan {
    int zone = 0;
    int race = 0;
    int personality = 0;
    int method = 0;
    Coin price = 0;
    /// The coin that its kills should earn in the time of an ordinary making.
    double earnings = 0;
};

/// How much the combination multiplies the leaders' throws.
double ComboRate(const Race& race, const Subject& personality);

/// Every plan against the target zone that the known races, personalities and methods allow.
std::vector<Plan> PossiblePlans(const Situation& now);

}  // namespace fc::bot
