/// An imp that flies in at the edge of the screen for a while and offers a reward for watching an advert.
#pragma once

#include "engine/scene/component.h"

namespace fc {

/// What the imp pays in.
enum class ImpKind { Coin = 1, Diamond, Prestige };

class AdsDemon : public Component {
public:
    /// Puts it at its resting place beside the screen.
    void Init(ImpKind kind);
    void ShowDemon();
    void HideDemon();
    /// Starts the countdown of its stay afresh.
    void StartTimeCount();
    /// Plays the advert; at its end the reward is paid and the imp leaves.
    void ShowAds();

    ImpKind Kind() const { return adIdx; }
    /// Rolled anew at every tap.
    int Reward() const { return reward; }

private:
    Routine TimeCount();
    void Offer();
    void Pay() const;

    ImpKind adIdx = ImpKind::Coin;
    int reward = 0;
    RoutineHandle ttc;
    Tween flight;
    Tween demonScale;
};

}  // namespace fc
