/*
 * Hands the component types of the plan, making and incursion screens to the registry in one call,
 * grouped roughly by screen.
 */
#include "engine/scene/component_registry.h"
#include "screens/main/incursion/damage_plane.h"
#include "screens/main/incursion/encounter_win.h"
#include "screens/main/incursion/event_tips.h"
#include "screens/main/incursion/histogram_rect.h"
#include "screens/main/incursion/incursion_done_win.h"
#include "screens/main/making/ball_collection_end_win.h"
#include "screens/main/making/give_mark_win.h"
#include "screens/main/making/hatch_anim.h"
#include "screens/main/making/hatch_done_win.h"
#include "screens/main/making/leader_figure.h"
#include "screens/main/making/skill_time_win.h"
#include "screens/main/making/spirit_ball.h"
#include "screens/main/plan/hatch_win.h"
#include "screens/main/plan/incursion_win.h"
#include "screens/main/plan/plan_guide.h"
#include "screens/main/plan/plan_options.h"
#include "screens/main/plan/ratio_points.h"
#include "screens/main/plan/tar_info_win.h"
#include "screens/main/plan/tar_map.h"
#include "screens/screen_components.h"

namespace fc {

void RegisterMakingComponents(ComponentRegistry& registry) {
    registry.Add<IncursionWin, PlanGuide, TarMap, BtnTarAttributes, TarInfoWin>();
    // SubKindWin passes its choice to a HatchWin that it finds among its parents, so these two
    // belong together.
    registry.Add<MRace, MSp, MStrengthen, MRatio, SliderRatio, TogglePoint, HatchWin, SubKindWin>();
    // The three ball types work as a set: when touched, SpBallAttri looks up SpBall and SpBallEx
    // on its parent.
    registry.Add<HatchAnim, SpBall, SpBallEx, SpBallAttri, BallCollectionEndWin>();
    // SkillTimeWin drives a LeaderFigure through its `figure` handle.
    registry.Add<SkillTimeWin, LeaderFigure, GiveMarkWin, HatchDoneWin>();
    registry.Add<DamagePlane, HistogramRect, EncounterWin, EventTips, IncursionDoneWin>();
}

}  // namespace fc
