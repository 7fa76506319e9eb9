/// The six attributes of a monster and the four abilities of a summoner on screen: their emblems and their texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/widgets/text.h"
#include "game/rules/attributes.h"

namespace fc {

/// The tints that single out a value; they are light enough to read on a dark well.
inline constexpr Color kMarkRed = Color::Bytes(255, 96, 96);
inline constexpr Color kMarkGreen = Color::Bytes(85, 240, 160);
inline constexpr Color kMarkBlue = Color::Bytes(110, 175, 255);

Sprite IconOf(Attribute attribute);
Sprite IconOf(Ability ability);
/// The medallion of the race with that key.
Sprite RaceIcon(std::string_view kind);

/// The text in green for a gain and in red for a loss.
std::string TintedByChange(const std::string& text, int change);

/// The texts "textHp", "textAtk", "textDef", "textIntell", "textSpd" and "textChr", anywhere below one object. The
/// style AttributeGrid has them.
class AttributeTexts {
public:
    explicit AttributeTexts(const Object& holder) : holder(holder) {}

    Text& operator[](Attribute attribute) const;

    /// Takes a monster or a monster's record.
    void Show(const auto& monster) const {
        for (Attribute attribute : kAttributes) (*this)[attribute].Set(AttributeOf(monster, attribute));
    }

private:
    const Object& holder;
};

/// The same for "abtMould", "abtSpiritAttach", "abtInitiation" and "abtTraining", as in the style AbilityGrid.
class AbilityTexts {
public:
    explicit AbilityTexts(const Object& holder) : holder(holder) {}

    Text& operator[](Ability ability) const;

    /// Takes a summoner or a summoner's record.
    void Show(const auto& summoner) const {
        for (Ability ability : kAbilities) (*this)[ability].Set(AbilityOf(summoner, ability));
    }

private:
    const Object& holder;
};

}  // namespace fc
