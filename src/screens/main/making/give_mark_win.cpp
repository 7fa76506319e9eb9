/*
 * Plays the judging as one routine that the button can cut short. GetScores must bring the marks
 * before the window opens, because OnEnable reads them and starts CountMarks. The routine and
 * OnClick share initNum: from 0 up, a click skips the counting; at -1 it closes the window.
 */
#include "screens/main/making/give_mark_win.h"

#include "engine/base/log.h"
#include "engine/widgets/text.h"
#include "game/field/monstereak_controller.h"
#include "game/sound/audio_controller.h"
#include "screens/main/making/count_up.h"
#include "screens/main/windows/ui_controller.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

/// The monster is unveiled from a longer and deeper darkness than other windows.
constexpr float kUnveilSeconds = 0.5f;
constexpr float kUnveilAlpha = 1;

}  // namespace

void GiveMarkWin::GetScores(const JudgesMarks& marks) {
    scores = marks;
    for (int score : scores) LogInfo("--- ---{}", score);
}

void GiveMarkWin::OnCreate() {
    WhenClicked("btnNext", [this] { OnClick(); });
}

void GiveMarkWin::OnEnable() {
    AudioController::PlayUISoundEffect(AudioSound::UI_GiveMark);
    MonstereakController::isMarked = true;
    ConfigController::scoreIdx.clear();
    for (size_t i = 0; i < scores.size(); ++i) {
        Judge(i).Find<Text>("WordMake/Text").Set(ConfigController::GetMarkWordByScore(scores[i]));
        Judge(i).Find("ScoreMake").Hide();
        Judge(i).Find("WordMake").Hide();
    }
    StartRoutine(CountMarks());
}

// The layout numbers the judges from 1, so index 0 is Mark1.
Object& GiveMarkWin::Judge(size_t index) const { return Find("Mark" + std::to_string(index + 1)); }

Text& GiveMarkWin::RaiseScore(size_t index) const {
    Object& score = Judge(index).Find("ScoreMake");
    score.Show();
    return score.Get<Text>();
}

// Sets the final mark whatever was shown before, so it can be repeated for a judge who has already
// finished.
void GiveMarkWin::ShowVerdict(size_t index) const {
    RaiseScore(index).Set(scores[index]);
    Judge(index).Find("WordMake").Show();
}

Routine GiveMarkWin::CountMarks() {
    for (initNum = 0; initNum < std::ssize(scores); ++initNum) {
        co_await CountUp(RaiseScore(initNum), 0, scores[initNum]);
        ShowVerdict(initNum);
    }
    initNum = -1;
}

void GiveMarkWin::OnClick() {
    AudioController::StopUISound();
    AudioController::PlayUISoundEffect(AudioSound::UI_Drum);
    if (initNum >= 0) {
        // The routine has to stop first, or the running count would write over the final marks.
        // Being stopped, it never reaches its own reset of initNum, so that is done here.
        StopAllRoutines();
        initNum = -1;
        for (size_t i = 0; i < scores.size(); ++i) ShowVerdict(i);
    } else {
        Ui().CloseWindow(WindowType::GiveMakeWindow);
        Ui().ShowScreenShadow(ShadowStep::Open, WindowType::HatchDoneWindow, kUnveilSeconds, kUnveilAlpha);
    }
}

}  // namespace fc
