/*
 * Lists the staff, hiring, award and bankruptcy windows whose layouts are to be checked. Each case
 * joins a name and the window or part to look at with a function that brings a fresh game to that
 * state. The builders differ in how they get there: by taps, by opening a window directly, or by
 * planting a candidate or award result. They set extreme values so that long numbers and names
 * have to fit.
 */
#include "game/field/monstereak_controller.h"
#include "game/staff/sorcerer_controller.h"
#include "screens/main/windows/ui_controller.h"
#include "screens/management/staff/hire_win.h"
#include "screens/window_layout.h"
#include "support/staff_steps.h"

namespace fc {
namespace {

// Fills the save with six employees, a stocked bag and large numbers for the first employee. It
// starts the game itself as its last step, so a case changes the save before calling it and taps
// after it.
void StartWithVeterans(WorkshopTest& game) {
    game.save.staff = 6;
    game.save.totemId = 6;
    FirstEmployee(game).update({{"summLevel", 9}, {"expCur", 999}, {"abtMould", 9999}, {"wage", 123456}});
    // Squaring the row gives amounts of different widths, from 1 for row 1 to 289 for row 17.
    for (const int row : {1, 5, 9, 10, 13, 17}) GiveMaterial(game, row, row * row);
    for (const int row : {1, 4, 8}) GiveBook(game, row, 2);
    game.StartInWorkshop();
}

/// A case that is reached by these taps from the workshop.
WindowCase After(std::string name, std::string window, std::vector<std::string> taps) {
    // The taps are captured by copy, because the function runs long after this call has returned.
    return {std::move(name), std::move(window), [taps](WorkshopTest& game) {
                StartWithVeterans(game);
                for (const std::string& path : taps) game.TapWhenReady(path);
                // Gives the last window time to finish opening before its layout is measured.
                game.Play().Step(1.5);
            }};
}

WindowCase Opened(std::string name, WindowType type, std::vector<std::string> taps = {}, std::string part = {}) {
    // The window's own name is used unless a part is given, as for the restart and resume boxes
    // inside the bankruptcy window.
    return {std::move(name), part.empty() ? std::string(NameOf(type)) : part, [type, taps](WorkshopTest& game) {
                // A six-digit debt adds a minus sign to the width that the coin text needs.
                game.save.coin = -123456;
                game.save.diamond = 150;
                StartWithVeterans(game);
                game.Open(type);
                for (const std::string& path : taps) game.TapWhenReady(path);
            }};
}

WindowCase Hiring(std::string name, CandidateDraw draw) {
    return {std::move(name), "HireWindow", [draw](WorkshopTest& game) {
                StartWithVeterans(game);
                // The callback stands in for the random draw, so the case shows the same kind of
                // candidate on each run.
                SorcererController::instance->PreHireSummoner(3, [&] { return draw; });
                HireWin::Open([] {});
                game.Play().Step(2);
            }};
}

// Leads the award ceremony up to a chosen speech; the number of taps on the host decides which one
// is on screen.
WindowCase Ceremony(std::string name, int taps) {
    return {std::move(name), "WordsPanel", [taps](WorkshopTest& game) {
                game.StartInWorkshop();
                // The best monster is set after the workshop has started and before the ceremony
                // opens. Its long name and five-digit sum stretch the speech.
                MonstereakController::mostSumInfo = {.monsName = "七个字的大怪兽", .sumAttr = 99999};
                game.Open(WindowType::YearRewordTip);
                game.TapWhenReady("YearRewordTip/Frame/btnOk");
                ListenToHost(game, taps);
                game.Play().Step(1.5);
            }};
}

void ShowResultBar(WorkshopTest& game) {
    // The save names a recruiting place, so the result bar comes up by itself as time passes,
    // within the 70 allowed below.
    game.Rows("PlyaerInfoConfig.json").front()["curHirePlace"] = 5;
    game.StartInWorkshop();
    PlayUntil(game, "DiaGoToSelectBar/Frame/btnGo", 70);
    game.Play().Step(1);
}

void ShowAllPrizes(WorkshopTest& game) {
    game.StartInWorkshop();
    // One set of high scores is assigned to three of the award entries through the chain. The
    // entry for the fewest kills is created with its default values instead.
    MonstereakController::mostSumInfo = MonstereakController::mostChrInfo =
        MonstereakController::mostKillTopInfo = {.sumAttr = 99999, .killNum = 999999, .chr = 99999};
    MonstereakController::mostKillLowInfo.emplace();
    game.Open(WindowType::YearRewordTip);
    game.TapWhenReady("YearRewordTip/Frame/btnOk");
    ListenToHost(game, 10);
}

/// Descriptions and names are drawn at random, so this leafs through many.
void ShowManyCandidates(WorkshopTest& game) {
    game.StartInWorkshop();
    for (int round = 0; round < 60; ++round) {
        // The remainders mix the cases: vocation levels run from 1 to 4, and each tenth round
        // draws a demon king. Rounds 0, 10 and 20 give kings 1, 2 and 3, and rounds 30 to 50
        // repeat them.
        const CandidateDraw draw{3, round % 4 + 1, round % 10 == 0, round % 3 + 1};
        SorcererController::instance->PreHireSummoner(1, [&] { return draw; });
        HireWin::Open({});
        WindowOf<HireWin>(WindowType::HireWindow).InitOrUpdateAttribuesText(1);
        game.Play().Step(0.6);
        // The texts are checked inside the loop, because the next round replaces this candidate's
        // texts.
        for (const TextInfo& text : game.Play().Texts()) EXPECT_TRUE(text.fits) << text.text;
    }
}

/// One employee and an empty bag.
WindowCase AsBeginner(std::string name, std::string window, std::vector<std::string> taps) {
    // Leaves the save as the fixture provides it, in contrast to the cases that start with
    // veterans.
    return {std::move(name), std::move(window), [taps](WorkshopTest& game) {
                game.StartInWorkshop();
                for (const std::string& path : taps) game.TapWhenReady(path);
            }};
}

// A path without an index means the first employee's panel, which is the one given the large
// numbers.
const std::string kTrain = "SummInfoPanel(Clone)/btnTrain";

// The two ceremony cases share one setup and differ only in their taps: after 2 the player's win
// is shown, after 4 a rival's.
CHECK_WINDOW_LAYOUTS(Staff, After("Staff", "SummonerWindow", {"btnSumm"}),
                     AsBeginner("LoneEmployee", "SummonerWindow", {"btnSumm"}),
                     AsBeginner("EmptyBag", "TrainWindow", {"btnSumm", kTrain}),
                     After("Firing", "CommTip", {"btnSumm", "SummInfoPanel(Clone)/btnFire"}),
                     After("PrestigePlaces", "PreHireWindow", {"btnSumm", "btnRecruit1"}),
                     After("DiamondPlaces", "DiaPreHireWindow", {"btnSumm", "btnRecruit2"}),
                     After("RecruitQuestion", "GoToSelectBar", {"btnSumm", "btnRecruit1", "btnStoneCity"}),
                     WindowCase{"RecruitResult", "DiaGoToSelectBar", ShowResultBar},
                     Hiring("Candidate", {.summLevel = 3, .vocationLevel = 4}),
                     WindowCase{"ManyCandidates", "HireWindow", ShowManyCandidates},
                     Hiring("DemonKing", {.isDiablo = true, .diabloId = 1}),
                     After("Training", "TrainWindow", {"btnSumm", kTrain}),
                     After("UseBook", "UseGoodsDetailsWindow", {"btnSumm", kTrain, "summBookItem(Clone)/btnItem"}),
                     Opened("Wages", WindowType::SalaryTableWin), Opened("Invitation", WindowType::YearRewordTip),
                     Ceremony("PlayerWins", 2), Ceremony("RivalWins", 4),
                     WindowCase{"Prizes", "TipsWindow", ShowAllPrizes},
                     Opened("Bankruptcy", WindowType::BankruptWindow),
                     Opened("Restart", WindowType::BankruptWindow, {"btnRestartWin"}, "restartWin"),
                     Opened("Resume", WindowType::BankruptWindow, {"btnResumeWin", "btnResumeOk"}, "resumeWin"));

}  // namespace
}  // namespace fc
