/*
 * Plays the opening story and then starts the game. StartConnection runs Open, which waits, fades
 * the dialog in and tells the lines in turn; a click stops that routine and goes on from the next
 * line, or straight to End if the tutorial is done. The current line is kept in wIdx so that the
 * click knows where to resume.
 */
#include "screens/main/title/connect_win.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/ports/screen_state.h"
#include "screens/main/motion/typewriter_effect.h"
#include "screens/main/tutorial/guid_win.h"
#include "screens/main/windows/ui_controller.h"

namespace fc {
namespace {

constexpr float kOpeningDelay = 2;
constexpr float kDialogFadeSeconds = 0.5f;
constexpr float kSecondsPerCharacter = 0.3f;
constexpr float kSecondsPerLine = 1;
constexpr float kBackgroundFadeSeconds = 2;
constexpr float kRingFadeSeconds = 3;

}  // namespace

void ConnectWin::StartConnection() {
    if (!instance) return;
    instance->btnDialog->Self().Show();
    // OnClick stops this routine along with any other on the component, so two tellings never run
    // side by side.
    instance->StartRoutine(instance->Open());
}

void ConnectWin::DeclareFields(Fields& fields) {
    fields("words", words);
    fields("btnDialog", btnDialog);
    fields("connectText", connectText);
}

void ConnectWin::OnCreate() {
    instance = this;
    WhenClicked(*btnDialog, [this] { OnClick(); });
}

void ConnectWin::OnEnable() { ScreenState::isStoryShowing = true; }
void ConnectWin::OnDisable() { ScreenState::isStoryShowing = false; }

// The restore opens windows meanwhile, which must stay out of sight until the story is over.
void ConnectWin::OnFixedStep() {
    // The order counts: the story goes last, the guide just below it, and then the logo window
    // above both.
    Self().SetAsLastSibling();
    GuidWin::SetGuidSiblingIndex(Self().SiblingIndex() - 1);
    Ui().GetWindow(WindowType::LogoWindow)->SetAsLastSibling();
}

Routine ConnectWin::Open() {
    co_await WaitSeconds(kOpeningDelay);
    Animate().Fade(Find<CanvasGroup>("Dialog"), 1, kDialogFadeSeconds);
    co_await WaitSeconds(kDialogFadeSeconds);
    co_await TellFrom(0);
}

Routine ConnectWin::TellFrom(int line) {
    // A click during the opening delay skips the fade in Open, so the dialog is made visible here
    // too.
    Find<CanvasGroup>("Dialog").alpha = 1;
    for (wIdx = line; wIdx < static_cast<int>(words.size()); ++wIdx) {
        const std::string text = Tr(words[wIdx]);
        connectText->Init(text);
        // The wait grows with the text: 10 UTF-16 units give 10 * 0.3 + 1 = 4 seconds.
        co_await WaitSeconds(static_cast<float>(Utf16Length(text)) * kSecondsPerCharacter + kSecondsPerLine);
    }
    End();
}

void ConnectWin::OnClick() {
    StopAllRoutines();
    if (Tutorial::IsAccomplished()) return End();
    StartRoutine(TellFrom(wIdx + 1));
}

void ConnectWin::End() {
    // With the button hidden, no more clicks can reach End while the fades run.
    btnDialog->Self().Hide();
    Find("Dialog").Hide();
    Animate().Fade(Find<CanvasGroup>("bkg"), 0, kBackgroundFadeSeconds).OnComplete([] {
        LogInfo("-- GetInScence --");
    });
    Animate().Fade(Find<CanvasGroup>("imgRound"), 0, kRingFadeSeconds).OnComplete([this] {
        Self().Hide();
        // The ring takes 3 seconds against the background's 2, so this runs after both fades.
        GameController::gameStart = true;
    });
}

}  // namespace fc
