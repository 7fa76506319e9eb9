/// What the prototype tells the player: the splash, the opening hint, the common tip and the map's tip.
#pragma once

#include "prototype/core/singleton.h"
#include "prototype/windows/window.h"

namespace fc {
class Text;
}

namespace fc::prototype {

/// Covers the boot, then fades out and closes.
class SplashWindow : public Window {
public:
    void FadeAndClose() { StartRoutine(Fade()); }

private:
    void OnFirstFrame() override { FadeAndClose(); }
    Routine Fade();
};

/// The hint that a game opens with.
class TipWindow : public Window {
    void OnCreate() override;
    void BubbleShake(Object& bubble) const;
    void BubbleScale(Object& button) const;
};

/// Which buttons the common tip has, and what confirming it does.
enum class DealType {
    /// Confirm fires the last staff member; cancel does not.
    Fire,
    /// Confirm opens the staff window.
    Hatch,
    /// Confirm only closes.
    HatchStart,
    /// No buttons; it closes by itself.
    SKill,
};

class CommTip : public Component, public SceneInstance<CommTip> {
public:
    /// Does nothing in a scene with no tip.
    static void Show(std::string text, DealType type);
    /// Tells the log and the player why something cannot be done.
    static void Refuse(std::string reason);

    /// The last answer.
    static inline bool isCommSure = false;

private:
    void OnCreate() override;

    Text& CommTipText() const;
    void ShowCommTip(DealType type);
    void IsCommAgree(bool agrees) const;
    void SomeThingTodo() const;

    DealType dealType = DealType::HatchStart;
    Vec2 btnComfPos{0};
    Timer closing;
};

class TipsCrl : public Component, public SceneInstance<TipsCrl> {
public:
    /// Says for two seconds that a zone is locked.
    void BlinkMapTip();
    /// Shows the map's legend.
    void ShowZoneInfo() const { zoneInfo->Parent()->Show(); }
    Object& GetMapTip() const { return Find("MapTip/Text"); }
    Object& GetZoneInfo() const { return *zoneInfo; }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Object> zoneInfo;
};

}  // namespace fc::prototype
