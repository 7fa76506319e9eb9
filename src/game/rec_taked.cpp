/*
 * Files a text under the game date of the moment of the call, for which a `TimeController`
 * instance must exist.
 */
#include "game/rec_taked.h"

#include "game/clock/time_controller.h"
#include "tables/config_controller.h"

namespace fc {

void RecTaked::Write(const std::string& text) {
    const GameDate today = TimeController::instance->Date();
    ConfigController::RecordSaved(today.year, today.month, today.week, text);
}

}  // namespace fc
