/// The staff window, and its row for each member.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/game/sorcerer.h"
#include "prototype/windows/window.h"

namespace fc::prototype {

class SorcerersWindow : public Window, public SceneInstance<SorcerersWindow> {
public:
    /// Adds the member's row, and takes its record off the list of candidates.
    void HireSorcerer(Sorcerer& member) const;

private:
    void OnCreate() override;
    void OnEnable() override { ShowTotals(); }
    void OnFixedStep() override { ShowTotals(); }

    void ShowTotals() const;
};

/// Lights as many of the stars below `stars` as the level says.
void SetStars(const Object& stars, int level);

/// A row lasts as long as its member.
class SorcererItem : public Component {
public:
    void Init(Sorcerer& member);
    void FireThisOne();

    /// The large portrait and the small one.
    Sprite ImgSmart() const;
    Sprite ImgSorcerer() const;

private:
    void OnCreate() override;
    void OnFixedStep() override { ItemBindAndUpdate(); }

    void ItemBindAndUpdate();
    void PressFire();
    void PressTrain() const;
    void PressRow();

    Handle<Sorcerer> sorcerer;
};

}  // namespace fc::prototype
