/// What the rules ask of the screens' components outside the windows. Each is looked for on the object that the
/// field in its comment refers to, or on a copy of that template; while the field is unset the part is skipped.
#pragma once

#include "game/rules/attributes.h"

namespace fc {

class Object;

/// Implemented by `DamagePlane`, on `Monstereak::objD`.
class DamageCard {
public:
    virtual ~DamageCard() = default;

    /// Shows the monster's race, size, personality, target and attributes afresh.
    virtual void UpdateMonsterText() = 0;
    /// Animates the bar from `curV` to `endV`, which the caller has already made the monster's `fhp`; at the end it
    /// clears the monster's `isReborning` and shows its hit points as they are then.
    virtual void HpChangeTween(float curV, float endV, bool isReborn) = 0;
    virtual void ShowImgDead() = 0;
};

/// Implemented by `HistogramRect`, on the template `MonstereakController::histogram`.
class WeeklyBar {
public:
    virtual ~WeeklyBar() = default;

    virtual void Init(int killNum, int weekAlive, int firstWeekBlood, Object& card) = 0;
};

/// Implemented by `HatchAnim`, on `GameController::HatchAnim`.
class Cauldron {
public:
    virtual ~Cauldron() = default;

    virtual void FirstAnimPlay() = 0;
    virtual void SetTimeCountSate(bool isShown) = 0;
    /// A negative count leaves the text alone.
    virtual void SetTimeCountText(int count) = 0;
    virtual void SetTimeCountScale(bool isOut) = 0;
    /// Closes the cauldron, and calls `SorcererController::CollectionEnd` when that has played.
    virtual void SpiritCollectEnd() = 0;
};

/// Implemented by `Smoke`, on the template `SorcererController::smoke`. A copy goes under a new summoner, whose
/// `SpriteRenderer` is transparent until the smoke fades it in.
class SmokePuff {
public:
    virtual ~SmokePuff() = default;

    /// Called once the summoner is seated and shows.
    virtual void PlaySmoke() = 0;
};

/// Implemented by `Manfire`, on the template `SorcererController::manFire`. Every summoner has a hidden copy.
class SummonerFire {
public:
    virtual ~SummonerFire() = default;

    virtual void PlayFire() = 0;
    virtual void StopFire() = 0;
};

enum class BallColor { Blue, Red, Yellow };

/// Implemented by `SpBallAttri`, on the child "SpBall" of the template `SorcererController::spBall`. A copy is put
/// at its thrower's seat, under the staff pool, with the scale that the template has.
class SpiritBall {
public:
    virtual ~SpiritBall() = default;

    virtual void SetFace(BallColor color, Attribute attribute) = 0;
};

}  // namespace fc
