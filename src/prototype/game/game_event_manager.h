/// The lottery of the random event that may interrupt a making halfway.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/game/monster_attributes.h"

namespace fc::prototype {

struct GameEvent {
    enum class Phase { Making, Battle };
    enum class Property { Good, Bad };

    int id = 0;
    Phase phase = Phase::Making;
    std::string name;
    Property property = Property::Good;
    /// In percent.
    int probability = 0;
    std::string content;
    /// "8" moves hit points, attack and defence by ten; a range hits one attribute, if the event is bad.
    std::string effect;
};

class GameEventManager : public AllScenesSingleton<GameEventManager> {
public:
    void Init() override { CreateGameEvent(); }
    /// Reads the first five rows of the event table, afresh each time.
    void CreateGameEvent();

    /// Draws an event of the making and applies it to the totals. Null when none happens.
    const GameEvent* ShowGameEvent(AttributeValues& totals);
    /// Draws an event of the battle; these have no effect.
    const GameEvent* ShowGameEvent();
    static void EventEffect(const GameEvent& event, AttributeValues& totals);
    /// For an event of the battle: only logs what a bad one would do.
    static void EventEffect(const GameEvent& event);

    /// The row number of the event with the smallest chance that a draw below the largest chance does not pass, so
    /// rare events come up more often than their chances say. -1 when there is none.
    int GetRangeEventIndex() const;

    // Of the event drawn last; -1 or empty while there is none.
    int GetCurIndex() const;
    int GetCurEventPhase() const;
    int GetCurEventProperty() const;
    std::string GetCurEventEffect() const;
    std::string GetCurEventName() const;
    /// Does nothing.
    void SetCorrNum(int /*num*/) {}

    /// By row number.
    std::map<int, GameEvent> gameEventMap;

private:
    const GameEvent* Draw(GameEvent::Phase phase);
    const GameEvent* CurEvent() const;

    int curIndex = -1;
};

}  // namespace fc::prototype
