/*
 * Plays the opening of a random bag. Enabling the window starts ShowUpAnim, whose swell ends in
 * ShowBooksAnim, and that hides the bag and sends the books out before the confirm button fades
 * in. `showing` holds whichever stage is running and `shake` the tap effect, so OnDisable can stop
 * both. InitOrUpdateInfo fills in the contents separately.
 */
#include "screens/management/stores/big_pakcage_win.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/goods.h"
#include "tables/config_controller.h"

namespace fc {
namespace {

constexpr float kBoxStartScale = 0.5f;
constexpr float kBoxEndScale = 1.5f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kShakeSeconds = 1.1f;

/// Where the books after the first fly to; that one stays in the centre.
constexpr Vec2 kBookPlaces[] = {{-300, 250}, {-300, -250}, {300, 250}, {300, -250}};
// Four flights in a row take 0.8 seconds before the confirm button begins its fade.
constexpr float kFlightSeconds = 0.2f;
constexpr float kConfirmFadeSeconds = 1;

}  // namespace

void BigPakcageWin::OnCreate() {
    WhenClicked("Bkg/btnConfirm", [] { Ui().CloseWindow(WindowType::BigPackageWindow); });
    WhenClicked("box/Image", [this] { ShakeBox(); });
}

void BigPakcageWin::OnDisable() {
    // The completion callbacks capture this window, so none should outlive its showing.
    showing.Kill();
    shake.Kill();
}

void BigPakcageWin::InitOrUpdateInfo(const std::vector<int>& idxList, Sprite bag) const {
    for (size_t i = 0; i < books.size(); ++i) {
        // `at` throws when the list is shorter than `books`; entries beyond it are ignored.
        books[i]->Find<Text>("Text").Set(ConfigController::GetMaterialTypeByIdx(idxList.at(i)));
        UpdateInfoIcons(*books[i], idxList.at(i));
    }
    if (bag) Find<Image>("box/Image").sprite = bag;
}

void BigPakcageWin::UpdateInfoIcons(Object& book, int idx) { book.Find<Image>("Image").sprite = MaterialIcon(idx); }

void BigPakcageWin::ShowUpAnim() {
    Find("Bkg").Hide();
    Object& box = Find("box");
    // A shake stopped midway may have left the box tilted.
    box.rotation = 0;
    box.scale = Vec2(kBoxStartScale);
    box.Show();
    showing = Animate().Scale(box, kBoxEndScale, kSwellSeconds).OnComplete([this] { ShowBooksAnim(); });
}

void BigPakcageWin::ShowBooksAnim() {
    AudioController::PlayUISoundEffect(AudioSound::UI_Purchase);
    Find("box").Hide();
    Find("Bkg").Show();
    for (const auto& book : books) book->SetLocalPosition(Vec2(0));
    auto& confirm = Find<CanvasGroup>("Bkg/btnConfirm");
    confirm.alpha = 0;

    showing = Animate().Sequence();
    // Book 1 takes the first place and book 4 the last, so `at` throws with fewer than five books.
    for (size_t i = 1; const Vec2 place : kBookPlaces) {
        showing.Append(Animate().LocalMove(*books.at(i++), place, kFlightSeconds));
    }
    showing.Append(Animate().Fade(confirm, 1, kConfirmFadeSeconds));
}

void BigPakcageWin::ShakeBox() {
    // A second tap restarts the shake instead of adding another.
    shake.Kill();
    shake = Animate().ShakeRotation(Find("box"), kShakeSeconds).OnComplete([this] { Find("box").Hide(); });
}

void BigPakcageWin::DeclareFields(Fields& fields) { fields("books", books); }

}  // namespace fc
