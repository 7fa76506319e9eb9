/*
 * Registers the component types that scenes can create, and puts back static state that scene
 * loads leave alone, so that a later run in the same process starts like the first.
 */
#include "game/game_components.h"

#include "engine/scene/component_registry.h"
#include "game/clock/time_controller.h"
#include "game/clock/time_glass.h"
#include "game/clock/timer_test.h"
#include "game/field/monstereak_controller.h"
#include "game/field/tarkingdom.h"
#include "game/game_controller.h"
#include "game/leaderboard/server.h"
#include "game/ports/screen_state.h"
#include "game/sound/audio_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "tables/table_loader.h"

namespace fc {

void RegisterGameComponents(ComponentRegistry& registry) {
    registry.Add<GameController, TimeController, TimeGlass, TimerTest, SorcererController, Summoner,
                 MonstereakController, Tarkingdom, AudioController, Server>();
}

void BeginGameRun() {
    TableLoader::configNum = 0;
    TableLoader::doClear = false;
    TimeController::isFirstYear = MonstereakController::isFisrtCreate = true;
    // GameController::OnCreate does not reset this flag, so the memory of last week's imp spans
    // scene loads and ends only here.
    GameController::beShowed = false;
    Gallery::Reset();
}

}  // namespace fc
