/// The demon lord's eyelids, as the tutorial wakes him.
#pragma once

#include "engine/scene/component.h"

namespace fc {

/// An overlay whose `Animator` flutters the lids.
class Blink : public Component {
public:
    void Status(bool isShown) const { Self().SetActive(isShown); }
    /// `action` runs once, near the end of the flutter. The second plays it backwards.
    void BlinkStatus(bool isShown, Action action) { Start(isShown, 1, std::move(action)); }
    void BlinkRevStatus(bool isShown, Action action) { Start(isShown, -1, std::move(action)); }
    /// An animation's cue with nothing to do.
    void StartBlink(float) const {}

private:
    void OnFrame() override;
    void Start(bool isShown, float speed, Action action);

    Action animCallBack;
};

/// Shuts the `Eyelids` on its object, waits, and opens them again.
class BlinkEffect : public Component {
public:
    void Blink(Action onComplete, Action onShut) const;
};

}  // namespace fc
