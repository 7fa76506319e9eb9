/*
 * Takes a recruitment from the click on a scroll to the hiring window. Choose asks, Go starts it
 * through HireStart, a timer leads to HireSomeOne, and a second Go collects the result through
 * GoToHire. The pointer running blocks another start until then, and isDelivered tells the two
 * uses of the go button apart. A stored recruitment joins at SendRecruiter, without payment. The
 * scrolls' folding and unfolding share one tween, so each kills the other before it begins.
 */
#include "screens/management/staff/recruit_win.h"

#include <fmt/core.h>

#include "engine/graphics/canvas.h"
#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/clock/time_controller.h"
#include "game/making/making.h"
#include "game/sound/audio_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/go_to_select_bar.h"
#include "screens/management/staff/hire_win.h"

namespace fc {
namespace {

constexpr float kFoldedWidth = 131;
constexpr float kOpenWidth = 1080;
constexpr float kUnfoldSeconds = 0.5f;
constexpr float kFoldSeconds = 0.1f;
constexpr float kWritingSeconds = 0.15f;
/// How long a recruiter waits at the door when the player cannot be interrupted.
constexpr float kRetrySeconds = 5;

CanvasGroup& WritingOn(const Object& scroll) { return scroll.Find<CanvasGroup>("Text"); }

}  // namespace

void RecruitWin::DeclareFields(Fields& fields) {
    fields("GoToSelectBar", bar);
    fields("scrolls", scrolls);
}

void RecruitWin::OnCreate() {
    for (const RecruitPlace& place : places) {
        LabelScroll(place);
        // The handler keeps a reference to the place. That holds because the span covers a static
        // table, not a temporary copy.
        WhenClicked(place.button, [this, &place] { Choose(place); });
    }
    WhenClicked("btnClose", [this] { Close(); });
    WhenClicked(bar->GoButton(), [this] { Go(); });
    WhenClicked(bar->NoButton(), [this] { Decline(); });
}

void RecruitWin::OnEnable() {
    // Only the first showing goes this way: it sets up, resumes and hides, without unfolding. Init
    // must come before ResumeHire, as it may depend on no recruitment running yet.
    if (!std::exchange(inited, true)) {
        Init();
        ResumeHire();
        Self().Hide();
        return;
    }
    isClosing = false;
    for (const RecruitPlace& place : places) Find(place.button).Find("Text/Running").SetActive(running == &place);
    ScrollShow();
}

void RecruitWin::LabelScroll(const RecruitPlace& place) const {
    const Object& writing = Find(place.button).Find("Text");
    writing.Find<Text>("Cost").Set(place.cost);
    writing.Find<Text>("Weeks").Set(fmt::format("{}{}", place.weeks, Tr("周")));
}

Tween RecruitWin::Unfold(float delay) {
    folding.Kill();
    folding = Animate().Sequence().AppendInterval(delay);
    for (const Handle<Object>& scroll : scrolls) {
        scroll->sizeDelta.x = kFoldedWidth;
        WritingOn(*scroll).alpha = 0;
        folding.AppendCallback([this] {
            // The timer of the tween can outlast the showing, so a hidden window is kept silent.
            if (Self().IsShowing()) AudioController::PlayUISoundEffect(AudioSound::UIScroll);
        });
        folding.Append(Animate().Width(*scroll, kOpenWidth, kUnfoldSeconds));
        // The writing appears as the scroll finishes opening: it starts 0.35 seconds into the 0.5
        // and ends together with the width.
        folding.Join(Animate().Fade(WritingOn(*scroll), 1, kWritingSeconds).SetDelay(kUnfoldSeconds - kWritingSeconds));
    }
    return folding;
}

void RecruitWin::Close() {
    // Impatient presses must not start the folding over and over.
    if (std::exchange(isClosing, true)) return;
    folding.Kill();
    folding = Animate().Sequence();
    for (const Handle<Object>& scroll : scrolls) {
        folding.AppendCallback([scroll] { WritingOn(*scroll).alpha = 0; });
        folding.Append(Animate().Width(*scroll, kFoldedWidth, kFoldSeconds));
    }
    // The window closes only after the last scroll has folded; OnEnable then clears isClosing for
    // the next showing.
    folding.OnComplete([this] { Ui().CloseWindow(type); });
}

void RecruitWin::Choose(const RecruitPlace& place) {
    if (SorcererController::instance->IsSeatsLess()) return;
    if (running) {
        Ui().ShowTips(Tr("魔神大人！您已经派出人手进行招募了，请耐心等待！"));
        return;
    }
    // Go takes no argument, so the place is remembered here until the player confirms.
    chosen = &place;
    ShowBar(place);
    bar->InitOrUpdateText(Tr(place.confirmText), Tr("确认展开招募吗？"));
}

void RecruitWin::ShowBar(const RecruitPlace& place) const { bar->Show(Find(place.button)); }

void RecruitWin::Go() {
    bar->Self().Hide();
    isDelivered ? GoToHire() : HireStart(*chosen);
}

void RecruitWin::Decline() const {
    bar->InitOrUpdateText(Tr("魔神大人！本次招募将会持续三周！"), Tr("确认展开招募吗？"));
    bar->Self().Hide();
}

void RecruitWin::HireStart(const RecruitPlace& place) {
    // If the payment fails, nothing has been stored or sent yet, and the windows stay open.
    if (!Spend(currency, place.cost)) return;
    paid = place.cost;
    StoredRecruitments::Add(place);
    SendRecruiter(place);
    Ui().CloseAllWindow();
}

void RecruitWin::ResumeHire() {
    // paid stays 0 on this path, so a recruitment taken up from a save gives no refund later.
    if (const RecruitPlace* stored = StoredRecruitments::TakeUp(places)) SendRecruiter(*stored);
}

void RecruitWin::SendRecruiter(const RecruitPlace& place) {
    running = &place;
    // The wait is the place's full time, also for a resumed recruitment: a place of 3 weeks waits
    // 3 again after loading.
    After(static_cast<float>(place.weeks) * TimeController::weekTime, [this] { HireSomeOne(); });
}

void RecruitWin::HireSomeOne() {
    // Applicants who came now would replace those that the hiring window is showing.
    if (Making::isCollection || Ui().IsOpen(WindowType::HireWindow)) {
        // running stays set during the retries, so no second recruitment can start meanwhile.
        After(kRetrySeconds, [this] { HireSomeOne(); });
        return;
    }
    isDelivered = true;
    AudioController::PlayUISoundEffect(AudioSound::UIDingdong3);
    ShowBar(*running);
    // AnnounceApplicants may already draw the pool, as the diamond window does, so it is called
    // only once the delivery is certain.
    bar->InitOrUpdateText(Tr("本次招募活动持续了") + Tr(running->weekWord) + Tr("周"), AnnounceApplicants(*running),
                          Tr("前去选择"));
}

void RecruitWin::GoToHire() {
    // running is cleared first, which lets the next recruitment be chosen; the place itself lives
    // on in the static table.
    const RecruitPlace& place = *std::exchange(running, nullptr);
    isDelivered = false;
    GatherApplicants(place);
    StoredRecruitments::BeginChoice(place);

    // Half the price comes back if nobody is hired: 250 for a cost of 500. Resetting paid keeps
    // the sum from being used again.
    const int half = std::exchange(paid, 0) / 2;
    HireWin::Open(half > 0 ? Action([this, half] { Earn(currency, half); }) : Action());
}

}  // namespace fc
