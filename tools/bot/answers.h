/// How the bot answers whatever is on screen: one table from the controls in reach to the thing to do.
#pragma once

#include <optional>

#include "driver/driver.h"
#include "game/ports/tutorial.h"

namespace fc::bot {

enum class Reply {
    Tap,
    GiveName,
    SpendRatioPoints,
    PickLeader,
    PickApplicant,
    PayWages,
    /// A tip with a yes and a no: the offer of a new cycle, or of credit.
    Decide,
    RestartBankrupt,
    /// Nothing is open.
    Work,
};

struct Answer {
    Reply reply;
    /// The control that called for it.
    std::string path;
};

/// Nothing while the game is busy with an animation.
std::optional<Answer> AnswerTo(const std::vector<ControlInfo>& controls, GuidState tutorial);

}  // namespace fc::bot
