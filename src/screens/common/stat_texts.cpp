/*
 * Finds the icons and text widgets for attributes, abilities and races. AttributeTexts and
 * AbilityTexts turn an enum value into a widget name, and TextNamed searches for it below the
 * holder. They keep a reference to the holder and cache no widget, so the holder must outlive them
 * and each access searches again.
 */
#include "screens/common/stat_texts.h"

#include <fmt/core.h>

#include "engine/resources.h"
#include "tables/families/race_table.h"

namespace fc {
namespace {

Text& TextNamed(const Object& holder, std::string_view name) {
    Handle<Object> found;
    holder.Visit(true, [&](Object& object) {
        // With several objects of that name, the first one visited wins.
        if (!found && object.name == name) found = object;
    });
    // The lookup by path names what is missing.
    return found ? found->Get<Text>() : holder.Find<Text>(name);
}

}  // namespace

Sprite IconOf(Attribute attribute) { return Resources::GetSprite(AttributeIconPath(attribute)); }

Sprite IconOf(Ability ability) {
    // The order must follow the Ability enum, as its index picks the name; at throws for an index
    // past the end.
    constexpr std::array kNames{"mould", "spiritAttach", "initiation", "training"};
    return Resources::GetSprite(fmt::format("Icons/Ability/{}", kNames.at(IndexOf(ability))));
}

Sprite RaceIcon(std::string_view kind) {
    return Resources::GetSprite(fmt::format("Icons/MRace/{}", RaceTable::GetMonsterIdByRace(kind)));
}

std::string TintedByChange(const std::string& text, int change) {
    // A change of 3 turns "12" into "<color=#55f0a0>12</color>", while 0 returns the text without
    // a tag.
    return change == 0 ? text : fmt::format("<color={}>{}</color>", change > 0 ? "#55f0a0" : "#ff7b84", text);
}

Text& AttributeTexts::operator[](Attribute attribute) const {
    constexpr std::array kNames{"textHp", "textAtk", "textDef", "textIntell", "textSpd", "textChr"};
    return TextNamed(holder, kNames.at(IndexOf(attribute)));
}

Text& AbilityTexts::operator[](Ability ability) const {
    constexpr std::array kNames{"abtMould", "abtSpiritAttach", "abtInitiation", "abtTraining"};
    return TextNamed(holder, kNames.at(IndexOf(ability)));
}

}  // namespace fc
