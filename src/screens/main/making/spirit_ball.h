/// A spirit ball: it drifts about the workshop until it is touched, and then flies to the collector.
#pragma once

#include "engine/scene/component.h"
#include "game/ports/scene_parts.h"

namespace fc {

/// The drift: moves and rests by turns, and bounces off the sides of its box.
class SpBall : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void DrawNextMove();
    void StayInBox();

    /// The way of one frame.
    Vec2 velocity{0};
    float moveTime = 0;
    float stopTime = 0;
    float elapsed = 0;
};

/// The flight, along an arc. It is disabled until the ball is caught.
class SpBallEx : public Component {
public:
    /// Removes the ball after a short wait.
    void Destroy() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// From the arc's centre to the middle of the way that is left.
    Vec2 bend{0};
    float progress = 0;
};

/// The face, on a child of the drifting object.
class SpBallAttri : public Component, public SpiritBall {
public:
    void SetFace(BallColor color, Attribute attribute) override;

private:
    void OnCreate() override;

    void Catch();

    BallColor color = BallColor::Blue;
    Attribute attribute = Attribute::Hp;
};

}  // namespace fc
