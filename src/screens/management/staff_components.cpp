/*
 * Registers the component types of the staff, hiring, training and award screens with the
 * registry, in one function that passes each group as a template pack.
 */
#include "engine/scene/component_registry.h"
#include "screens/main/motion/pop_in.h"
#include "screens/management/award/bankrupt_win.h"
#include "screens/management/award/cup_drawer.h"
#include "screens/management/award/year_reword.h"
#include "screens/management/staff/comm_tips.h"
#include "screens/management/staff/dia_pre_hire_win.h"
#include "screens/management/staff/go_to_select_bar.h"
#include "screens/management/staff/hire_win.h"
#include "screens/management/staff/pre_hire_win.h"
#include "screens/management/staff/salary_table_win.h"
#include "screens/management/staff/selectable_items.h"
#include "screens/management/staff/summ_info_panel.h"
#include "screens/management/staff/summ_items.h"
#include "screens/management/staff/summoner_win.h"
#include "screens/management/staff/train_win.h"
#include "screens/management/staff/use_goods_details_win.h"
#include "screens/screen_components.h"

namespace fc {

void RegisterStaffComponents(ComponentRegistry& registry) {
    registry.Add<SummonerWin, SummInfoPanel, CommTips, SalaryTableWin, SalaryBar>();
    registry.Add<PreHireWin, DiaPreHireWin, GoToSelectBar, HireWin>();
    // MsummItem and SsummItem are listed but not their base: SummItem has pure virtual methods and
    // can't be created, though TrainWin looks rows up by it.
    registry.Add<TrainWin, UseGoodsDetailsWin, MsummItem, SsummItem, MaterialItems, SkillBookItems>();
    // PopIn comes from the main screen's motion code but is registered here.
    registry.Add<YearReword, CupDrawer, BankruptWin, PopIn>();
}

}  // namespace fc
