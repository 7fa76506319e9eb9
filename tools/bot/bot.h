/// Plays the game through the driver's operations alone. It keeps no plan between turns, so it can take over from any
/// screen and any save, and others may use the driver between its calls. It never watches an advert.
#pragma once

#include "bot/answers.h"
#include "bot/chronicle.h"
#include "bot/errands.h"

namespace fc::bot {

enum class Outcome {
    /// The goal was reached, or the time is up; the game goes on.
    Playing,
    /// The last zone fell and the bot has accepted the new cycle.
    Conquered,
    /// The bankruptcy window came up and the bot has chosen to start again.
    Bankrupt,
    /// The calendar stands still whatever the bot does.
    Stalled,
};

class Bot {
public:
    explicit Bot(Driver& driver, Style style = Style::Sensible) : driver(driver), hands(driver), style(style) {}

    /// Plays until so many weeks have passed or the game ends. A further call goes on, with the next game if need be.
    Outcome PlayWeeks(int weeks);
    /// The same, asking `isDone` before every turn.
    Outcome PlayUntil(const std::function<bool()>& isDone);
    /// Plays on, through the title, the tutorial and restarts, until two weeks pass in the free workshop.
    /// False at a dead end.
    bool GetCalendarMoving();
    /// One small step: an answer, an errand or a second of waiting. Starts the game again if it has quit.
    Outcome Turn();

    /// The game under way, or the one that has just ended.
    const Chronicle& Record() const { return chronicle; }
    /// The controls in reach, for reporting a stall.
    std::string DescribeScreen() const;

private:
    GuidState TutorialState() const;
    Strategy Think();
    /// Books the coin that `errand` takes.
    void Pay(Expense expense, const std::function<void()>& errand);

    Outcome Respond(const Answer& answer);
    Outcome Decide(const std::string& noButton);
    Outcome EndGame(Outcome outcome, const std::string& button);
    void PickLeader();
    void PickApplicant();

    void Work();
    // The chores between two makings. Each says whether it opened anything.
    bool Recruit(const Strategy& strategy);
    bool Study(const Strategy& strategy);
    bool Promote(const Strategy& strategy);
    bool Shop(const Strategy& strategy);
    bool Teach(const Strategy& strategy);
    bool Make(const Strategy& strategy);

    Driver& driver;
    Hands hands;
    Style style;
    Chronicle chronicle;
    bool hasGameEnded = false;

    std::optional<int64_t> lastWeek;
    int weeksPassed = 0;
    int turnsThisWeek = 0;
    size_t nextChore = 0;
};

}  // namespace fc::bot
