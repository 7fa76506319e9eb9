/*
 * Keeps timed defence changes in one list shared by all zones, each removed by its own timer.
 * ZoneInfo works the defence out anew on each call, applying the zone's changes to a copy of its
 * table record.
 */
#include "game/field/tarkingdom_controller.h"

#include <list>

#include "game/clock/time_controller.h"
#include "game/rules/amounts.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

struct DefenceChange {
    std::string zone;
    float percent;
};

std::list<DefenceChange> runningChanges;

}  // namespace

void TarkingdomController::AddDefValue(const std::string& tarName, float dp, float dt) {
    // The timer ends with the scene, before `Reset` empties the list.
    const auto change = runningChanges.insert(runningChanges.end(), {tarName, dp});
    // List iterators survive the insertion and removal of other elements, so overlapping changes
    // can end in any order.
    TimeController::instance->After(dt, [change] { runningChanges.erase(change); });
}

void TarkingdomController::ReduceDefValue(const std::string& tarName, float dp, float dt) {
    AddDefValue(tarName, -dp, dt);
}

void TarkingdomController::TarZoneDefInfluenced(const pnEventEffect& effect, const RandomEventInfo& event) {
    AddDefValue(event.tarkingdom, effect.effectPrecValue, static_cast<float>(event.durTime) * TimeController::weekTime);
}

TarkingdomInfo TarkingdomController::ZoneInfo(const std::string& tarName) {
    TarkingdomInfo zone = ConfigController::GetTarZoneInfoByTarkingdomName(tarName);
    for (const DefenceChange& change : runningChanges) {
        // Percentages compound in the order of their start: 100 with +50 and then -20 gives 150,
        // then 120.
        if (change.zone == tarName) zone.defineValue = std::max(RaiseByPercent(zone.defineValue, change.percent), 0);
    }
    return zone;
}

// A timer still pending after this would erase through a dangling iterator.
void TarkingdomController::Reset() { runningChanges.clear(); }

}  // namespace fc
