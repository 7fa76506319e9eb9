/// The goods that the stores sell and the bag holds: their pictures, and what they are good for.
#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "tables/records.h"

namespace fc {

class Image;

/// By the row of the material table; empty for a row that has no picture.
Sprite MaterialIcon(int row);
/// Shows the picture of material row `row`; a row that has none leaves the one shown before.
void ShowMaterialIcon(Image& image, int row);
/// By the row of the skill-book table.
Sprite SkillBookIcon(int row);

/// What the material raises first of all, and the sentence that says so.
EffectTar MainTarget(const MaterialInfo& material);
std::string BenefitText(const MaterialInfo& material);

}  // namespace fc
