/// The yearly award: a stage that slides in, and a speech of seven clicks that honours two of the rival lords.
#pragma once

#include "engine/scene/component.h"

namespace fc::prototype {

enum class RewordType { GreatCharm, Cataclysm };

class YearReword : public Component {
public:
    void Begin();
    void SetWords(std::string words) const;
    void SetRewordName(std::string name) const;
    void HideOrShowYearReword(bool isShow) const { Self().SetActive(isShow); }

    /// The lord whose entry has the most charm, or did the most damage; of equals, the one listed first.
    static std::string RewordGreat(RewordType type);

private:
    void OnCreate() override;

    void Advance();
    void Announce(RewordType type) const;
    void End();
    void ShowWords() const;

    /// Off screen, where it waits between awards.
    Vec2 yearRewordOrginPos{0};
    Tween slide;
    int clickCount = 0;
};

}  // namespace fc::prototype
