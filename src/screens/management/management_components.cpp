/*
 * Makes the component types of the management windows known to the registry that the caller passes
 * in. Only types are handed over, as template arguments; no component is created here. The calls
 * follow the folders of the headers: staff, research, stores, records, awards and shared widgets.
 */
#include "engine/scene/component_registry.h"
#include "screens/management/award/bankrupt_win.h"
#include "screens/management/award/cup_drawer.h"
#include "screens/management/award/year_reword.h"
#include "screens/management/records/galleries.h"
#include "screens/management/records/rank_win.h"
#include "screens/management/records/rec_and_art_win.h"
#include "screens/management/research/research_goods.h"
#include "screens/management/research/research_tips.h"
#include "screens/management/research/research_win.h"
#include "screens/management/research/totem_goods.h"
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
#include "screens/management/stores/big_pakcage_win.h"
#include "screens/management/stores/exchange_tip.h"
#include "screens/management/stores/goods_details_win.h"
#include "screens/management/stores/iap_win.h"
#include "screens/management/stores/mystery_store_win.h"
#include "screens/management/stores/normal_store_win.h"
#include "screens/management/widgets/appointment_mgr.h"
#include "screens/management/widgets/long_list.h"
#include "screens/management/widgets/small_widgets.h"
#include "screens/screen_components.h"

namespace fc {

// A new component of these windows needs its header above and its name in one of the lists. Parts
// that sit on rows or inner views are listed beside the windows that use them.
void RegisterManagementComponents(ComponentRegistry& registry) {
    registry.Add<SummonerWin, SummInfoPanel, CommTips, SalaryTableWin, SalaryBar>();
    registry.Add<PreHireWin, DiaPreHireWin, GoToSelectBar, HireWin>();
    registry.Add<TrainWin, UseGoodsDetailsWin, MsummItem, SsummItem, MaterialItems, SkillBookItems>();
    registry.Add<ResearchWin, MRaceGoods, MspGoods, TotemGoods, ResearchStartTip, ResearchDoneTip>();
    registry.Add<MysteryStoreWin, SkillGoods, NormalStoreWin, MaterialGoods>();
    registry.Add<ExchangeTip, GoodsDetailsWin, BigPakcageWin, IAPWin>();
    // ArtGallery is absent because its pure virtual methods rule out an instance; its two concrete
    // galleries stand here instead. ArtImg and RankBar are components in their own right, which
    // the summoner gallery and the leaderboard fetch from a view or a row with Get.
    registry.Add<RecAndArtWin, SummArtWin, MonsArtWin, ArtImg, RankWin, RankBar>();
    registry.Add<YearReword, CupDrawer, BankruptWin>();
    // LongList serves several windows, among them the leaderboards and the records.
    registry.Add<AppointmentMgr, LongList, TextScroll, DropShadowAnim, VRZDrag, GiftBox, TabLabel>();
}

}  // namespace fc
