#include "bot/answers.h"

namespace fc::bot {
namespace {

using enum GuidState;
using enum Reply;

struct Rule {
    /// The ending of the path of a control in reach.
    std::string_view control;
    Reply reply = Tap;
    /// The stretch of the tutorial in which the rule holds; always, by default.
    GuidState from = Accomplished;
    GuidState to = NewGamePlus;
};

/// The first rule that fits wins. Windows cover one another, so the order matters only among those in reach together.
constexpr Rule kRules[] = {
    // The opening
    {"LogoWindow/btnStart"},
    {"ConnectWindow/btnDialog"},
    {"nameField/btnName", GiveName},
    {"GuidWindow/btnDialog"},

    // The tutorial's lessons, where a spotlight leaves only the next control in reach
    {"btnNextStep", Tap, BeforeNamed, AfterNamed},
    {"zone1", Tap, BeforeNamed, AfterNamed},
    {"btnRace1", Tap, BeforeNamed, AfterNamed},
    {"btnSp1", Tap, BeforeNamed, AfterNamed},
    {"btnStrengthen1", Tap, BeforeNamed, AfterNamed},
    {"Ratio/bar1", SpendRatioPoints, BeforeNamed, AfterNamed},
    {"Anufacture", Tap, BeforeNamed, AfterNamed},
    {"btnRecruit1", Tap, AfterIncursion, Hire},
    {"btnWildLand", Tap, AfterIncursion, Hire},
    {"btnGo", Tap, AfterIncursion, Hire},
    {"MenuWindow/btnResearch", Tap, AfterHire, Research},
    {"Bkg", Tap, AfterHire, Research},
    {"ResearchStartTip/Frame/btnOk", Tap, AfterHire, Research},

    // The making and the incursion
    {"summPanel/btnRight", PickLeader},
    {"SkillTimeWindow/btnConfirm"},
    {"BallCollectionEndWin/btnConfirm"},
    {"GiveMakeWindow/btnNext"},
    {"HatchDoneWindow/btnConfirm"},
    {"Choices/btnSt"},
    {"resTipPanel/btnConfirm"},
    {"Tip/Image/btnConfirm"},
    {"IncursionDoneWindow/btnConfirm"},

    // What the calendar brings
    {"SalaryTableWin/Frame/btnConfirm", PayWages},
    {"YearRewordTip/Frame/btnOk"},
    {"WordsPanel"},
    {"HireWindow/btnRight", PickApplicant},
    {"btnRestartOk", RestartBankrupt},
    {"btnRestartWin"},
    {"btnResumeNo"},

    // Tips
    {"Buttons/btnClose", Decide},
    {"Buttons/btnConfirm"},
    {"SmallTip/Button"},
    {"BigPackageWindow/Bkg/btnConfirm"},
    {"DialogButton(Clone)"},

    // Anything else is declined or closed, adverts too. A window with only a yes gets that.
    {"btnNo"},
    {"btnCancel"},
    {"btnClose"},
    {"MenuWindow/Blocker"},
    {"btnGo"},
    {"btnOk"},
    {"View/btnConfirm"},

    // The workshop
    {"btnCreate", Tap, BeforeNamed, AfterNamed},
    {"btnSumm", Tap, AfterIncursion, Hire},
    {"btnMenu", Tap, AfterHire, Research},
    {"btnTum", Work},
};

bool Fits(const ControlInfo& control, std::string_view ending) {
    const std::string_view path = control.path;
    return path.ends_with(ending) && path.substr(0, path.size() - ending.size()).ends_with('/');
}

}  // namespace

std::optional<Answer> AnswerTo(const std::vector<ControlInfo>& controls, GuidState tutorial) {
    for (const Rule& rule : kRules) {
        if (tutorial < rule.from || tutorial > rule.to) continue;
        const auto control = std::ranges::find_if(controls, [&](const auto& one) { return Fits(one, rule.control); });
        if (control != controls.end()) return Answer{rule.reply, control->path};
    }
    return std::nullopt;
}

}  // namespace fc::bot
