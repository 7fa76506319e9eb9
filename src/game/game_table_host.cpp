#include "game/game_table_host.h"

#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/staff/sorcerer_controller.h"

namespace fc {
namespace {

class Host final : public TableHost {
    void OnTablesLoaded() override {
        TimeController::instance->Init();
        GameController::InitPlayerInfo();
    }
    void ShowTableNotice(const std::string& notice) override { GameController::UIController->ShowTips(notice); }

    float WeekTime() const override { return TimeController::weekTime; }
    const MonstereakInfo& CurrentMaking() const override { return Making::monstereakInfo; }

    void OnTotemChanged(int totemId) override { GameController::curTotemId = totemId; }
    void OnDiabloHireChanged(bool playerHasDiablo) override { SorcererController::playerHasDiablo = playerHasDiablo; }
    void UnlockSummonerPicture(int artNumber) override { Gallery::unlockSummonerPic.insert(artNumber); }
};

}  // namespace

TableHost& GameTableHost() {
    static Host host;
    return host;
}

}  // namespace fc
