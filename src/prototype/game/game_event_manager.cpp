/*
 * Holds a lottery in two stages over a small table of events. Draw first tests the sum of all
 * chances to see whether anything happens, then lets GetRangeEventIndex pick a row, and discards
 * the pick if it belongs to the other phase. A pick that stands is remembered by row number in
 * curIndex, from which the GetCur methods look it up again. Draws for a making also change the
 * caller's totals, while battle draws leave them alone. The returned pointers lead into
 * gameEventMap and become invalid when CreateGameEvent runs again.
 */
#include "prototype/game/game_event_manager.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "prototype/core/camera_shock.h"
#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/ranking.h"

namespace fc::prototype {
namespace {

constexpr int kEventRows = 5;
constexpr int kCertain = 100;
constexpr int kFixedEffect = 8;
constexpr int kFixedPoints = 10;
constexpr Attribute kFixedTargets[] = {kHp, kAtk, kDef};

// The columns are read by position, so their order in the table must match the struct. Phase and
// property are cast without a range check; a phase other than 0 or 1 matches neither kind of draw.
// An unreadable cell raises BadField, which costs that one row.
GameEvent ReadEvent(const TableRow& r) {
    return {r.Int(0),  static_cast<GameEvent::Phase>(r.Int(1)),
            r.Text(2), static_cast<GameEvent::Property>(r.Int(3)),
            r.Int(4),  r.Text(5),
            r.Text(6)};
}

void Bless(AttributeValues& totals) {
    DebugHelper::Log("====EventEffect1===={}", totals[kHp]);
    for (const Attribute target : kFixedTargets) totals[target] = SaturatingAdd(totals[target], kFixedPoints);
    DebugHelper::Log("====EventEffect2===={}", totals[kHp]);
}

void Curse(AttributeValues& totals) {
    DebugHelper::Log("====EventEffect3===={}", totals[kHp]);
    // Raising to ten before subtracting ten puts the floor at 0: 25 becomes 15, while 4 becomes 0.
    for (const Attribute target : kFixedTargets) totals[target] = std::max(totals[target], kFixedPoints) - kFixedPoints;
    CameraShock::Instance().ShockEx();
    DebugHelper::Log("====EventEffect4===={}", totals[kHp]);
}

// Takes a random amount within the range from one attribute, chosen with equal chance. If the
// range cannot be read, the exception comes before the assignment and the total stays unchanged.
// Unlike Curse, this has no floor at 0.
void HitOne(std::string_view range, AttributeValues& totals) {
    int& total = totals[Random::Range(0, int{kAttributeCount})];
    try {
        total = SaturatingSubtract(total, RandomAttribue(range));
    } catch (const BadField& error) {
        LogError("The event has no effect: {}", error.what());
    }
}

}  // namespace

void GameEventManager::CreateGameEvent() {
    DebugHelper::Log("===================CreateGameEvent==================");
    gameEventMap.clear();
    for (const auto& [number, row] : DataManager::Instance().vrzEvent) {
        // Leaving the loop here relies on the rows coming in ascending order of number.
        if (number > kEventRows) break;
        try {
            gameEventMap.emplace(number, ReadEvent(row));
        } catch (const BadField& error) {
            LogError("Event {} is left out: {}", number, error.what());
        }
    }
}

const GameEvent* GameEventManager::ShowGameEvent(AttributeValues& totals) {
    const GameEvent* event = Draw(GameEvent::Phase::Making);
    if (event) EventEffect(*event, totals);
    return event;
}

const GameEvent* GameEventManager::ShowGameEvent() { return Draw(GameEvent::Phase::Battle); }

const GameEvent* GameEventManager::Draw(GameEvent::Phase phase) {
    DebugHelper::Log("===================ShowGameEvent{}==================", static_cast<int>(phase));
    int chance = 0;
    for (const auto& [number, event] : gameEventMap) chance = SaturatingAdd(chance, event.probability);
    // Chances of 20 and 30 add up to 50, so a draw of 1 to 50 goes on and 51 to 100 ends without
    // an event. A sum of 100 or more always goes on, and an empty map, with its sum of 0, never
    // does.
    if (chance < Random::Range(1, kCertain + 1)) return nullptr;

    DebugHelper::Log("===================ShowGameEvent{} willEvent==================", static_cast<int>(phase));
    const int pick = GetRangeEventIndex();
    DebugHelper::LogError("事件的索引out:{}", pick);
    // Both stages count the events of both phases, so a pick of the other phase means that nothing
    // happens this time. curIndex then still names the earlier event.
    if (pick < 1 || gameEventMap.at(pick).phase != phase) return nullptr;
    curIndex = pick;
    DebugHelper::LogError("事件的索引:{}", pick);
    return &gameEventMap.at(pick);
}

// With chances of 60, 30 and 10 the draw lies from 1 to 59. A draw of 25 is passed by 60 and 30
// but not by 10, so the event with 30 is taken; a draw of 10 or less takes the rarest.
int GameEventManager::GetRangeEventIndex() const {
    std::vector<int> numbers;
    std::vector<int> chances;
    for (const auto& [number, event] : gameEventMap) {
        numbers.push_back(number);
        chances.push_back(event.probability);
    }
    DebugHelper::Log("subprobability.Count: {}", chances.size());
    if (chances.empty()) return -1;

    const std::vector<int> order = SortIndex(chances);
    const int draw = Random::Range(1, chances[order.front()]);
    int number = -1;
    // The positions run from the largest chance to the smallest, so the last one to match
    // overwrites the others and the smallest sufficient chance wins. Another sort order would
    // change the result.
    for (const int position : order) {
        // Of events with one chance, the first stands for all.
        if (chances[position] >= draw)
            number = numbers[std::ranges::find(chances, chances[position]) - chances.begin()];
    }
    DebugHelper::Log("GetRangeEventIndex: {}", number);
    return number;
}

// The effect text selects the rule. "8" moves the three fixed attributes, up for a good event and
// down for a bad one. Text that is not a whole number is taken as a range, and works for bad
// events only. Any other number, such as "5", changes no total.
void GameEventManager::EventEffect(const GameEvent& event, AttributeValues& totals) {
    const std::optional<int> code = ParseInt(event.effect);
    if (event.property == GameEvent::Property::Good && code == kFixedEffect) Bless(totals);
    if (event.property != GameEvent::Property::Bad) return;

    EventEffect(event);
    if (code == kFixedEffect) Curse(totals);
    if (!code) HitOne(event.effect, totals);
}

void GameEventManager::EventEffect(const GameEvent& event) {
    if (event.property != GameEvent::Property::Bad) return;
    const std::optional<int> code = ParseInt(event.effect);
    DebugHelper::Log("====_GameEventMap[idx].effect===={} {}", code.value_or(-1), code ? "" : event.effect);
}

// Logs on each call, and the other GetCur methods come through here as well, so reading several
// properties writes several log lines.
int GameEventManager::GetCurIndex() const {
    if (curIndex == -1) {
        DebugHelper::LogError("当前没有事件发生");
    } else {
        DebugHelper::Log("当前事件索引：{}", curIndex);
    }
    return curIndex;
}

const GameEvent* GameEventManager::CurEvent() const {
    // Covers both the initial -1 and a remembered row that a later reload has left out.
    const auto found = gameEventMap.find(GetCurIndex());
    return found == gameEventMap.end() ? nullptr : &found->second;
}

int GameEventManager::GetCurEventPhase() const {
    const GameEvent* event = CurEvent();
    return event ? static_cast<int>(event->phase) : -1;
}

int GameEventManager::GetCurEventProperty() const {
    const GameEvent* event = CurEvent();
    return event ? static_cast<int>(event->property) : -1;
}

std::string GameEventManager::GetCurEventEffect() const {
    const GameEvent* event = CurEvent();
    return event ? event->effect : "";
}

std::string GameEventManager::GetCurEventName() const {
    const GameEvent* event = CurEvent();
    return event ? event->name : "";
}

}  // namespace fc::prototype
