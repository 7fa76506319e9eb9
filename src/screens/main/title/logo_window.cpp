/*
 * Runs the title screen and its farewell as a chain of animations, each step started when the one
 * before completes. GameStart dissolves the title, FadePicture clears the background and logo and
 * sets up the tables, and FadeMonsters hides the window and starts the story. The chain takes 2.2
 * + 1.2 + 1 = 4.4 seconds.
 */
#include "screens/main/title/logo_window.h"

#include "engine/base/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/button.h"
#include "game/game_controller.h"
#include "game/sound/audio_controller.h"
#include "screens/main/title/connect_win.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr float kShineDelay = 2;
constexpr float kShineSeconds = 2.1f;

constexpr float kDimmedMusic = 0.1f;
constexpr float kButtonFadeSeconds = 1.2f;
constexpr float kDissolveSeconds = 2.2f;
constexpr float kBackgroundFadeSeconds = 0.8f;
constexpr float kLogoFadeSeconds = 1.2f;
constexpr float kMonsterFadeSeconds = 1;

}  // namespace

void LogoWindow::DeclareFields(Fields& fields) {
    fields("bkg", bkg);
    fields("title", title);
    fields("logo", logo);
    fields("btnStart", btnStart);
    fields.Operation("ShowTitleFire", [this] { ShowTitleFire(); });
}

void LogoWindow::OnEnable() {
    // Undoes what the farewell changed: faded groups, the disabled button, the hidden title and
    // its dissolve. Without this the window would come back blank.
    for (const auto& group : Self().AllInChildren<CanvasGroup>(true)) group->alpha = 1;
    btnStart->interactable = true;
    title->Self().Parent()->Show();
    title->Get<Dissolve>().factor = 0;
}

void LogoWindow::OnFirstFrame() {
    WhenClicked(*btnStart, [this] { GameStart(); });
    ShineLogo();
}

void LogoWindow::ShineLogo() {
    auto& shine = logo->Get<Shine>();
    // Back to 1 before each round; the factor then rests there for the 2 second delay and runs to
    // 0 in 2.1 seconds.
    shine.factor = 1;
    Animate()
        .Member(shine, shine.factor, 0, kShineSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(kShineDelay)
        .OnComplete([this] { ShineLogo(); });
}

void LogoWindow::ShowTitleFire() const {
    for (const Handle<Object>& fire : title->Find("Fires").Children()) fire->Show();
}

void LogoWindow::GameStart() {
    LogInfo("开始");
    AudioController::PlayUISoundEffect(AudioSound::UI_BtnStart);
    // The music is dimmed only if bgmFade is not set yet, and FadePicture raises it again only if
    // the flag is set by then.
    if (!AudioController::bgmFade) AudioController::BgmVolumeFade(kDimmedMusic, false);
    GameController::btnStartClicked = true;
    // A second press would start a second chain of fades.
    btnStart->interactable = false;
    Animate().Fade(btnStart->Get<CanvasGroup>(), 0, kButtonFadeSeconds);
    Animate().Fade(title->Find<CanvasGroup>("Fires"), 0, kButtonFadeSeconds);

    auto& burn = title->Get<Dissolve>();
    Animate().Member(burn, burn.factor, 1, kDissolveSeconds).SetEase(Ease::Linear).OnComplete([this] {
        FadePicture();
    });
}

void LogoWindow::FadePicture() {
    title->Self().Parent()->Hide();
    Animate().Fade(bkg->Get<CanvasGroup>(), 0, kBackgroundFadeSeconds);
    // The next step hangs on the logo's fade, because at 1.2 seconds it outlasts the background's
    // 0.8.
    Animate().Fade(logo->Get<CanvasGroup>(), 0, kLogoFadeSeconds).OnComplete([this] {
        FadeMonsters();
        if (AudioController::bgmFade) AudioController::BgmVolumeFade(1, true);
        ConfigController::ConfigInit();
    });
}

void LogoWindow::FadeMonsters() {
    Animate().Fade(Find<CanvasGroup>("Monster"), 0, kMonsterFadeSeconds).OnComplete([this] {
        // The window is hidden before the story begins, since the story keeps it as the topmost
        // sibling.
        Self().Hide();
        ConnectWin::StartConnection();
    });
}

}  // namespace fc
