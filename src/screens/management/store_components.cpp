/*
 * Registers the component types of the research, store and record screens and of the small
 * widgets, the counterpart of RegisterStaffComponents, with which it shares no type.
 */
#include "engine/scene/component_registry.h"
#include "screens/management/records/galleries.h"
#include "screens/management/records/rank_win.h"
#include "screens/management/records/rec_and_art_win.h"
#include "screens/management/research/research_goods.h"
#include "screens/management/research/research_tips.h"
#include "screens/management/research/research_win.h"
#include "screens/management/research/totem_goods.h"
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

void RegisterStoreComponents(ComponentRegistry& registry) {
    // Types are passed as template arguments, so a name that no header declares fails to compile.
    registry.Add<ResearchWin, MRaceGoods, MspGoods, TotemGoods, ResearchStartTip, ResearchDoneTip>();
    // ExchangeTip::Open fetches its component from the window it opens, so that window must carry
    // the type registered here.
    registry.Add<MysteryStoreWin, SkillGoods, NormalStoreWin, MaterialGoods, ExchangeTip, GoodsDetailsWin,
                 BigPakcageWin, IAPWin>();
    registry.Add<RecAndArtWin, SummArtWin, MonsArtWin, ArtImg, RankWin, RankBar>();
    registry.Add<AppointmentMgr, LongList, TextScroll, DropShadowAnim, VRZDrag, GiftBox, TabLabel>();
}

}  // namespace fc
