/// The steps of a making and of an incursion, as a player takes them, and saves that start in the middle of either.
#pragma once

#include "support/workshop_test.h"

namespace fc {

class Monstereak;

/// What the plan of `FillPlan` costs with the standard method.
inline constexpr int kFirstPlanPrice = 1000;

// ---- Before the start. Each gives the row, for the test to adjust.

nlohmann::json& SaveMonsterInField(WorkshopTest& game, const std::string& name = "大毛");
nlohmann::json& SaveMaking(WorkshopTest& game, float progress);

// ---- Playing

/// In the open plan window, chooses the first zone, race and personality and that method, and stops at the ratio bars.
void FillPlan(WorkshopTest& game, int method = 1);
/// Goes on from the ratio bars, and waits until the stamp is down and the window has closed.
void AuthorizePlan(WorkshopTest& game);
/// Lets the game run, confirming whatever interrupts it, until `isDone`; false when the time ran out.
bool PlayUntil(WorkshopTest& game, const std::function<bool()>& isDone, double atMostSeconds = 200);
bool PlayUntilOpen(WorkshopTest& game, WindowType window);

Monstereak& NewestMonster();

}  // namespace fc
