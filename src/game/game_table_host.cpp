#include "game/game_table_host.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/game_controller.h"
#include "game/making/making.h"
#include "game/ports/screen_state.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/files.h"

namespace fc {
namespace {

class Host final : public TableHost {
    void OnTablesLoaded() override {
        WatchForFailedWrites();
        TimeController::instance->Init();
        GameController::InitPlayerInfo();
    }
    /// The tables load under the title and the opening story, which cover every window, and a new player's guide
    /// comes in over them as the story ends: a notice waits until the workshop is in sight, and then lies on top.
    void ShowTableNotice(const std::string& notice) override {
        if (GameController::gameStart) return GameController::UIController->ShowTips(notice);
        // A new scene ends the wait; the notices that it held are still news to the player.
        waitingNotices.push_back(notice);
        if (!waiting.IsRunning()) waiting = TimeController::instance->StartRoutine(ShowWhenInSight());
    }

    Routine ShowWhenInSight() {
        co_await WaitUntil([] { return GameController::gameStart; });
        std::string notices;
        for (const std::string& notice : std::exchange(waitingNotices, {})) {
            notices += (notices.empty() ? "" : "\n") + notice;
        }
        GameController::UIController->ShowTips(notices);
    }

    float WeekTime() const override { return TimeController::weekTime; }
    const MonstereakInfo& CurrentMaking() const override { return Making::monstereakInfo; }

    void OnTotemChanged(int totemId) override { GameController::curTotemId = totemId; }
    void OnDiabloHireChanged(bool playerHasDiablo) override { SorcererController::playerHasDiablo = playerHasDiablo; }
    void UnlockSummonerPicture(int artNumber) override { Gallery::unlockSummonerPic.insert(artNumber); }

    /// A full disk fails every write, so the player is told only of the first since the game was loaded.
    void WatchForFailedWrites() {
        hasToldOfFailedWrite = false;
        platform::Files::onWriteFailed.Add(*TimeController::instance, [this](const platform::Path& file) {
            if (std::exchange(hasToldOfFailedWrite, true)) return;
            // The timer waits while a window is open, so the notice never cuts into what the player is doing.
            TimeController::instance->After(0, [this, name = file.filename().string()] {
                ShowTableNotice(Tr("无法写入存档文件，请检查磁盘空间和权限：") + name);
            });
        });
    }

    bool hasToldOfFailedWrite = false;
    std::vector<std::string> waitingNotices;
    RoutineHandle waiting;
};

}  // namespace

TableHost& GameTableHost() {
    static Host host;
    return host;
}

}  // namespace fc
