#include "game/game_table_host.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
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
        // A new scene ends the wait; the notices that it held are still news to the player.
        if (!waitingNotices.empty()) WaitUntilInSight();
        TimeController::instance->Init();
        GameController::InitPlayerInfo();
    }
    /// The tables load under the title and the opening story, which cover every window, and a new player's guide
    /// comes in over them as the story ends: a notice waits until the workshop is in sight, and then lies on top.
    void ShowTableNotice(const std::string& notice) override {
        KeepForThisRun();
        TakeUpFailedWriteOfLastScene();
        waitingNotices.push_back(notice);
        GameController::gameStart ? ShowWaitingNotices() : WaitUntilInSight();
    }

    void WaitUntilInSight() {
        if (!waiting.IsRunning()) waiting = TimeController::instance->StartRoutine(ShowWhenInSight());
    }

    Routine ShowWhenInSight() {
        co_await WaitUntil([] { return GameController::gameStart; });
        ShowWaitingNotices();
    }

    void ShowWaitingNotices() {
        // A notice that came as the game started may have taken the others along already.
        if (waitingNotices.empty()) return;
        std::string notices;
        for (const std::string& notice : std::exchange(waitingNotices, {})) {
            notices += (notices.empty() ? "" : "\n") + notice;
        }
        isFailedWriteWaiting = false;
        GameController::UIController->ShowTips(notices);
    }

    float WeekTime() const override { return TimeController::weekTime; }
    const MonstereakInfo& CurrentMaking() const override { return Making::monstereakInfo; }

    void OnTotemChanged(int totemId) override { GameController::curTotemId = totemId; }
    void OnDiabloHireChanged(bool playerHasDiablo) override { SorcererController::playerHasDiablo = playerHasDiablo; }
    void UnlockSummonerPicture(int artNumber) override { Gallery::unlockSummonerPic.insert(artNumber); }

    /// A full disk fails every write, so the player is told only of the first since the game was loaded. A restart
    /// writes as its old scene goes and before the new one has loaded the tables: a failure then is told by the new
    /// scene, whatever the old one told, and is its one notice, as is one that the old scene had yet to show.
    void WatchForFailedWrites() {
        tablesScene = TimeController::instance->Lifetime();
        hasToldOfFailedWrite = !untoldFile.empty() || isFailedWriteWaiting;
        if (!untoldFile.empty()) TellOfFailedWrite();
        if (watch) return;
        KeepForThisRun();
        watch = std::make_unique<Tracked>();
        platform::Files::onWriteFailed.Add(*watch, [this](const platform::Path& file) {
            const bool isForNextScene = !tablesScene.IsAlive();
            const bool isTold = isForNextScene ? !untoldFile.empty() || isFailedWriteWaiting
                                               : std::exchange(hasToldOfFailedWrite, true);
            if (isTold) return;
            untoldFile = file.filename().string();
            if (!isForNextScene) TellOfFailedWrite();
        });
    }

    /// A scene whose tables do not load never watches for failed writes, but its notice tells of the one that failed
    /// as the scene before it went.
    void TakeUpFailedWriteOfLastScene() {
        if (tablesScene.IsAlive() || untoldFile.empty()) return;
        isFailedWriteWaiting = true;
        waitingNotices.push_back(FailedWriteNotice());
    }

    /// The timer waits while a window is open, so the notice never cuts into what the player is doing.
    void TellOfFailedWrite() {
        TimeController::instance->After(0, [this] {
            if (untoldFile.empty()) return;
            isFailedWriteWaiting = true;
            ShowTableNotice(FailedWriteNotice());
        });
    }

    /// Takes up the file whose write no scene has told of yet.
    std::string FailedWriteNotice() {
        return Tr("无法写入存档文件，请检查磁盘空间和权限：") + std::exchange(untoldFile, {});
    }

    /// The notices and the watch outlive a scene but not the run, as though each run were a process of its own.
    void KeepForThisRun() {
        if (std::exchange(isKeptForRun, true)) return;
        Engine::AtEnd([this] {
            isKeptForRun = false;
            watch.reset();
            waitingNotices.clear();
            untoldFile.clear();
            isFailedWriteWaiting = false;
        });
    }

    bool hasToldOfFailedWrite = false;
    /// The file of a failed write whose notice no scene has yet taken up.
    std::string untoldFile;
    /// Its notice is among those that wait.
    bool isFailedWriteWaiting = false;
    /// The scene that loaded the tables last: a write that fails once it has gone is told by the next one.
    Life tablesScene;
    /// Owns the listener.
    std::unique_ptr<Tracked> watch;
    bool isKeptForRun = false;
    std::vector<std::string> waitingNotices;
    RoutineHandle waiting;
};

}  // namespace

TableHost& GameTableHost() {
    static Host host;
    return host;
}

}  // namespace fc
