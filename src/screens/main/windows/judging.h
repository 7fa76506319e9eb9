/// How the four judges mark a finished monster.
#pragma once

#include "screens/main/windows/window_roles.h"

namespace fc {

/// What one attribute is worth to a judge: from 1 up to 3.3 at 100, and a little more for every 15 beyond.
float JudgedWorth(int attribute);

/// Each mark is one and a half times the six attributes' worth plus a draw of up to 9, and at most 100.
JudgesMarks DrawMarks(const MonstereakInfo& monster);

/// Counts the birth of the monster's picture, raises the picture's effect level if the marks have earned it, and
/// dresses the monster.
void DressByMarks(Monstereak& monster, const JudgesMarks& marks);

}  // namespace fc
