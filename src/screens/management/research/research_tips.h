/// The two tips around a research: the question before it and the news after it. Each has a page for a race, one for a
/// personality and one for a totem.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace fc {

/// Whether the tutorial has yet to see its research through.
bool IsResearchLesson();
/// Moves the tutorial on to its closing lines.
void EndResearchLesson();

Sprite TotemIcon(int totemIdx);

class ResearchTip : public Component {
protected:
    // Each shows its page alone, with the name and the emblem filled in. `race` and `msp` are table keys.
    Object& ShowRacePage(const std::string& race) const;
    Object& ShowMspPage(const std::string& msp) const;
    Object& ShowTotemPage(int totemIdx) const;

private:
    Object& ShowPage(std::string_view name, const std::string& subject, Sprite emblem) const;
};

class ResearchStartTip : public ResearchTip {
public:
    static ResearchStartTip& Open();

    // `callback` runs if the player agrees.
    void InitOrUpdate(const std::string& race, Action callback);
    void InitOrUpdateMsp(const std::string& msp, Action callback);
    void InitOrUpdateTotem(int totemIdx, Action callback);

private:
    void OnCreate() override;
    void Ask(const Object& page, const std::string& info, int price, Action callback);
    Action Dismiss();

    Action action;
};

class ResearchDoneTip : public ResearchTip {
public:
    /// Puts a fresh copy of the tip in the queue, from which the clock shows the newest.
    static ResearchDoneTip& Queue();

    void InitOrUpdate(const std::string& race) const;
    void InitOrUpdateMsp(int idx) const;
    void InitOrUpdateTotem(int totemIdx) const;

private:
    void OnCreate() override;
    void Announce(const Object& page) const;
};

}  // namespace fc
