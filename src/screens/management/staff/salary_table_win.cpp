/*
 * Lists the staff with their wages and rises, and settles the pay day when the player confirms.
 * Opening the window rebuilds the rows from a template, and closing destroys them. The totals are
 * taken from SorcererController, not added up from the rows.
 */
#include "screens/management/staff/salary_table_win.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"
#include "framework/tr.h"
#include "game/game_controller.h"
#include "game/setting_keys.h"
#include "game/staff/sorcerer_controller.h"
#include "platform/storage/stored_settings.h"

namespace fc {

void SalaryBar::InitSumm(Summoner& shown) {
    // The summoner must be set first, because the text reads both the present wage and the one
    // from the last table.
    summoner = shown;
    InitOrUpdateText();
}

void SalaryBar::InitOrUpdateText() const {
    ShowSummoner();
    Find<Text>("textUprate").Set(std::to_string(PayDayWage(summoner->wage - summoner->preWageInTable)) + Tr("金"));
}

void SalaryBar::InitTotalSalaryBar() const {
    textName->Set(Tr("工资总额："));
    textWage->Set(PayDayWage(SorcererController::GetSummWageSum()));
}

void SalaryTableWin::DeclareFields(Fields& fields) {
    fields("SalaryBar", rowTemplate);
    fields("SalaryBarContent", SalaryBarContent);
    fields("textSum", textSum);
    fields("textUpRate", textUpRate);
}

void SalaryTableWin::OnCreate() {
    WhenClicked("Frame/btnConfirm", [this] {
        // Confirming is what pays; Close by itself only clears the rows and hides the window.
        GameController::ReduceSalary();
        Close();
    });
}

void SalaryTableWin::OnEnable() {
    platform::StoredSettings::SetInt(setting_keys::kSalary, 0);
    InitSalaryBar();
}

void SalaryTableWin::InitSalaryBar() const {
    // Rows are cloned anew on each opening, so any that remain would appear twice.
    SalaryBarContent->DestroyChildren();
    std::vector<Handle<Summoner>> staff = SorcererController::SortSummByWage();
    std::ranges::reverse(staff);
    for (const Handle<Summoner>& summoner : staff) {
        rowTemplate->Clone(*SalaryBarContent).Get<SalaryBar>().InitSumm(*summoner);
    }
    const int wages = SorcererController::GetSummWageSum();
    textSum->Set(PayDayWage(wages));
    // The rise is taken on the raw sums and then converted: 900 now and 700 before gives
    // PayDayWage(200).
    textUpRate->Set(PayDayWage(wages - SorcererController::GetPreWageInTable()));
}

void SalaryTableWin::Close() const {
    SalaryBarContent->DestroyChildren();
    Self().Hide();
}

}  // namespace fc
