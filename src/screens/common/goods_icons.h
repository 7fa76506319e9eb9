/// The pictures of the goods that the stores sell and the bag holds.
#pragma once

#include "engine/graphics/sprite.h"

namespace fc {

/// By the row of the material table; empty for a row that has no picture.
Sprite MaterialIcon(int row);
/// By the row of the skill-book table.
Sprite SkillBookIcon(int row);

}  // namespace fc
