/*
 * Turns what the strategy has decided into chains of presses in the game's windows, all made
 * through `Hands`. A press waits for its control, and where one step leads to the next, a failed
 * press ends the errand with the windows left as they are. Panels repeated for several employees
 * are told apart by position, and entries in lists by their text. Reading applicants and hiring
 * are tied together: the reading has to end on the applicant it began with, since hiring counts
 * from the one on show.
 */
#include "bot/errands.h"

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace fc::bot {
namespace {

constexpr std::string_view kTipConfirm = "UIRoot/TipsWindow/Buttons/btnConfirm";
/// Those that feed attack, intelligence and speed come first.
constexpr std::array kRatioBars{"Ratio/bar1", "Ratio/bar4", "Ratio/bar3", "Ratio/bar2", "Ratio/bar5", "Ratio/bar6"};
// In the order of `Abilities`, since `ReadApplicants` fills that array by position.
constexpr std::array kAbilityTexts{"mould/abtMould", "spiritAttach/abtSpiritAttach", "initiation/abtInitiation",
                                   "training/abtTraining"};
constexpr int kMostEmployees = 7;
// Bounds `UseMaterials`, which would otherwise go on for as long as a first stack can be tapped.
constexpr int kMostStacks = 20;
constexpr int kMostTypedCharacters = 12;
constexpr double kStampSeconds = 3;

// The first panel carries no number and the later ones count from 2: employee 0 gives
// "SummInfoPanel(Clone)/btnTrain", employee 1 gives "SummInfoPanel(Clone)[2]/btnTrain".
std::string OnPanel(size_t employee, std::string_view button) {
    const std::string place = employee == 0 ? "" : fmt::format("[{}]", employee + 1);
    return fmt::format("SummInfoPanel(Clone){}/{}", place, button);
}

bool OpenTraining(const Hands& hands, size_t employee) {
    return hands.PressInTurn({"btnSumm", OnPanel(employee, "btnTrain")}) && hands.Await("Goods/btnConfirm");
}

/// The window remembers its last step, so each step is opened by its panel.
bool ChooseInPlan(const Hands& hands, std::string_view panel, std::string_view option, int id) {
    return hands.PressInTurn({panel, fmt::format("{}{}", option, id)});
}

}  // namespace

void StartMaking(const Hands& hands, const Plan& plan) {
    // The chain stops at the first step that fails, so a half-filled plan is never sent off. An id
    // is joined to the name of its option: zone 3 is pressed as "zone3".
    const bool isFilled = hands.Press("btnCreate") && ChooseInPlan(hands, "MapPanel", "zone", plan.zone) &&
                          ChooseInPlan(hands, "RacePanel", "btnRace", plan.race) &&
                          ChooseInPlan(hands, "TraitsPanel", "btnSp", plan.personality) &&
                          ChooseInPlan(hands, "StrengthenPanel", "btnStrengthen", plan.method) &&
                          hands.Press("RatioPanel");
    if (!isFilled) return;
    SpendRatioPoints(hands);
    if (!hands.PressInTurn({"btnNextStep", "Image/Anufacture"})) return;
    hands.driver.StepUntil([&] { return !hands.driver.IsShowing("IncursionWindow"); }, kStampSeconds);
}

void SpendRatioPoints(const Hands& hands) {
    for (const char* bar : kRatioBars) {
        // The points left are read anew for each bar, as the push before may have used them up. A
        // text that is no number counts as 0 and leaves the bar alone.
        if (hands.driver.IsShowing(bar) && hands.NumberAt("Ratio/ratioPoint") > 0) hands.PushToEnd(bar);
    }
}

void StartResearch(const Hands& hands, const Research& research) {
    constexpr std::string_view kList = "ResearchPanel/Scroll";
    // `EntryNamed` reads the texts at once without waiting, so the window has to be open before it
    // is called.
    if (!hands.PressInTurn({"btnMenu", "MenuWindow/btnResearch"}) || !hands.Await("ResearchPanel/btnClose")) return;
    // An empty name stands for the next totem, which has a fixed entry.
    const auto entry = research.name.empty() ? "Totem/Item" : hands.EntryNamed("ResearchWindow", research.name, kList);
    if (entry) hands.PressInTurn({*entry + "/btnResearch", "ResearchStartTip/Frame/btnOk"});
}

void SendRecruiter(const Hands& hands, const Recruitment& recruitment) {
    if (!hands.Press("btnSumm")) return;
    // The dismissal comes first, and if it cannot be carried through no recruiter is sent.
    if (recruitment.toFire && !hands.PressInTurn({OnPanel(*recruitment.toFire, "btnFire"), "CommTip/Frame/btnOk"}))
        return;
    if (recruitment.place.takesDiamonds) {
        hands.PressInTurn({"btnRecruit2", recruitment.place.name, "DiaGoToSelectBar/Frame/btnGo"});
    } else {
        hands.PressInTurn({"btnRecruit1", recruitment.place.name, "GoToSelectBar/Frame/btnGo"});
    }
}

std::vector<Applicant> ReadApplicants(const Hands& hands) {
    const std::string page = hands.driver.TextOf("HireWindow/Portrait/Page");
    // A page text of "1/4" gives four applicants; if the part after the slash is no number, one is
    // assumed.
    std::vector<Applicant> applicants(ParseInt(Split(page, '/').back()).value_or(1));
    for (Applicant& applicant : applicants) {
        for (size_t i = 0; const char* text : kAbilityTexts) {
            applicant.abilities[i++] = hands.NumberAt(fmt::format("HireWindow/Abilities/{}", text));
        }
        applicant.deposit = hands.NumberAt("Deposit/bookWage");
        applicant.isHired = !hands.driver.CanTap("btnHireConfirm");
        // Leafing on after the last applicant too brings the window round to the first one read,
        // where `Hire` starts to count. If a press fails the whole list is dropped, because its
        // positions would no longer match the window.
        if (!hands.Press("HireWindow/btnRight")) return {};
    }
    return applicants;
}

void Hire(const Hands& hands, size_t applicant) {
    for (; applicant > 0; --applicant) hands.Press("HireWindow/btnRight");
    // The tip is glanced at, not awaited: when none comes up, a wait would use up all of the
    // patience in `Await`.
    if (hands.Press("btnHireConfirm") && hands.driver.IsShowing(kTipConfirm)) hands.Press(kTipConfirm);
}

void BuyLevel(const Hands& hands, size_t employee) {
    if (OpenTraining(hands, employee)) hands.Press("LevelUpBar/btnOk");
}

void UseMaterials(const Hands& hands, size_t employee) {
    constexpr std::string_view kFirstStack = "summItem(Clone)/btnItem";
    if (!OpenTraining(hands, employee)) return;
    for (int stack = 0; stack < kMostStacks && hands.driver.CanTap(kFirstStack); ++stack) {
        hands.Press(kFirstStack);
        // `PushToEnd` neither waits nor reports a missing slider, so the slider is awaited here.
        if (!hands.Await("UseGoodsDetailsWindow/Frame/numSlider")) return;
        hands.PushToEnd("Frame/numSlider");
        hands.Press("UseGoodsDetailsWindow/Frame/btnConfirm");
    }
}

bool EnterStore(const Hands& hands) {
    return hands.PressInTurn({"btnMenu", "MenuWindow/btnStore"}) && hands.Await("CurrencyStore/btnClose");
}

bool BuyMaterial(const Hands& hands, const Material& material) {
    const std::optional<std::string> entry = hands.EntryNamed("NormalStoreWindow", material.name);
    if (!entry || !hands.driver.CanTap(*entry + "/btnBuy")) return false;
    if (!hands.PressInTurn({*entry + "/btnBuy", "GoodsDetailsWindow/btnConfirm"})) return false;
    // Either of two windows may ask for the last confirmation, and the result tells whether its
    // button was pressed.
    return hands.Press(hands.driver.IsShowing("BigPackageWindow") ? "BigPackageWindow/Bkg/btnConfirm" : kTipConfirm);
}

void AppointLeader(const Hands& hands, const std::string& name) {
    // The limit ends the leafing when the name never comes up.
    for (int leafed = 0; leafed < kMostEmployees && hands.driver.TextOf("summPanel/textName") != name; ++leafed) {
        if (!hands.Press("summPanel/btnRight")) return;
    }
    hands.Press("SkillTimeWindow/btnConfirm");
}

void GiveName(const Hands& hands, std::string_view name) {
    if (!hands.Press("GuidWindow/nameField")) return;
    // Backspace erases what stands before the cursor, so the cursor goes to the end first. Twelve
    // presses then empty a field of up to twelve characters.
    hands.driver.PressKey(Key::End);
    for (int erased = 0; erased < kMostTypedCharacters; ++erased) hands.driver.PressKey(Key::Backspace);
    hands.driver.Type(name);
    hands.Press("btnName");
}

}  // namespace fc::bot
