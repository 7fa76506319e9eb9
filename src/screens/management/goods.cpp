/*
 * Turns table rows, counted from 1, into pictures and puts a material's main effect into words.
 * Both icon lookups go through one helper that gives an empty sprite for a row outside its list,
 * and the callers differ in how they treat that emptiness.
 */
#include "screens/management/goods.h"

#include <span>

#include "engine/graphics/image.h"
#include "engine/resources.h"
#include "framework/tr.h"

namespace fc {
namespace {

constexpr const char* kMaterialIcons[] = {
    "mould_1",      "mould_2",      "mould_3",      "spiritAttach_1", "spiritAttach_2", "spiritAttach_3",
    "initiation_1", "initiation_2", "initiation_3", "training_1",     "training_2",     "training_3",
    "exp_1",        "bag_14",       "bag_15",       "bag_16",         "bag_17"};
constexpr const char* kSkillBookIcons[] = {"S11", "S12", "S21", "S22", "AA", "SS", "AA", "SS"};

// Row 1 reads entry 0. The range check comes first, so row 0 or a row past the end never indexes
// the list.
Sprite IconOfRow(std::span<const char* const> icons, int row) {
    if (row < 1 || row > std::ssize(icons)) return {};
    return Resources::GetSprite(std::string("Icons/Books/") + icons[row - 1]);
}

}  // namespace

Sprite MaterialIcon(int row) { return IconOfRow(kMaterialIcons, row); }

void ShowMaterialIcon(Image& image, int row) {
    if (const Sprite icon = MaterialIcon(row)) image.sprite = icon;
}

Sprite SkillBookIcon(int row) {
    const Sprite icon = IconOfRow(kSkillBookIcons, row);
    // Rows past the eight listed build their name from the number: row 9 asks for "S27".
    return icon ? icon : Resources::TrySprite("Icons/Books/S2" + std::to_string(row - 2));
}

// A material with no effects counts as Default, so front() is never called on an empty list.
EffectTar MainTarget(const MaterialInfo& material) {
    return material.pEffects.empty() ? EffectTar::Default : material.pEffects.front().materialEffect;
}

std::string BenefitText(const MaterialInfo& material) {
    return Tr("提升一些") + TextOf(MainTarget(material)) + Tr("值");
}

}  // namespace fc
