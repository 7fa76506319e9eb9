/*
 * Checks what runs over time: routines, timers, tweens, sprite clips and animator states, along
 * with repeatable random draws. The fixture gives an object with one component as owner; tests
 * start work on it, move the engine on by a number of seconds and compare the diary or the tick
 * counters that callbacks write. The order of letters in the diary is the order in which callbacks
 * ran. A failing callback is expected to leave its text among the faults, to be taken out by the
 * test that caused it.
 */
#include "engine/base/random.h"
#include "engine/engine_fixture.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite_animator.h"
#include "engine/time/clock.h"

namespace fc {
namespace {

using testing::ElementsAre;

class TimeTest : public EngineFixture {
protected:
    Routine Count() {
        for (;;) {
            co_await WaitSeconds(1);
            ++routineTicks;
        }
    }

    /// Starts one of each, ticking once a second.
    void StartAllThree() {
        // Set before the tween is made, so that the tween goes on at time scale 0.
        Tweens::SetUnscaledByDefault(true);
        owner.StartRoutine(Count());
        owner.Every(1, [this] { ++timerTicks; });
        owner.Animate().Delay(1).SetLoops(kForever).OnLoopEnd([this] { ++tweenTicks; });
    }
    std::vector<int> TicksAfter(float seconds) {
        engine.Run(seconds);
        return {std::exchange(routineTicks, 0), std::exchange(timerTicks, 0), std::exchange(tweenTicks, 0)};
    }

    Routine Note(std::string word, bool fails = false) {
        diary += word;
        co_await NextFrame();
        if (fails) throw std::runtime_error("routine failed");
    }
    Routine NoteAndStop() {
        // Note waits for a frame, by which time StartRoutine has returned and routine is set. Stop
        // takes hold at the next wait, so b is still written and the word after it is not.
        co_await Note("a");
        routine.Stop();
        diary += "b";
        co_await NextFrame();
        diary += "never";
    }
    Routine NoteAndFail() {
        co_await Note("x", true);
        diary += "never";
    }

    Object& object = Object::Create("owner");
    // Must stand below object, from which it is made.
    Component& owner = object.Add<Component>();
    RoutineHandle routine;
    std::string diary;
    int routineTicks = 0;
    int timerTicks = 0;
    int tweenTicks = 0;
};

TEST_F(TimeTest, EachClockStopsForItsOwnReasons) {
    StartAllThree();
    EXPECT_THAT(TicksAfter(2), ElementsAre(2, 2, 2));
    Time::SetScale(0);
    EXPECT_THAT(TicksAfter(2), ElementsAre(0, 2, 2));
    Time::SetScale(1);
    Timers::SetPaused(true);
    EXPECT_THAT(TicksAfter(2), ElementsAre(2, 0, 2));
    Timers::SetPaused(false);
    // Hiding ends the routine for good, so showing the object again brings no ticks back; timers
    // and tweens go on.
    object.Hide();
    EXPECT_THAT(TicksAfter(2), ElementsAre(0, 2, 2));
    object.Show();
    EXPECT_THAT(TicksAfter(2), ElementsAre(0, 2, 2));
}

TEST_F(TimeTest, NothingOutlivesItsOwnerOrTarget) {
    StartAllThree();
    // Owned by listener, which stays, but aimed at object: it would complete after a second and is
    // cut off at half of one.
    Tweener(listener).Scale(object, 2, 1).OnComplete([this] { ++tweenTicks; });
    engine.Run(0.5f);
    object.Destroy();
    EXPECT_THAT(TicksAfter(2), ElementsAre(0, 0, 0));
}

TEST_F(TimeTest, RoutineRunsAtOnceCountsFramesAtScaleZeroAndMayStopItself) {
    Time::SetScale(0);
    routine = owner.StartRoutine(NoteAndStop());
    EXPECT_EQ(diary, "a");
    engine.Run(1);
    EXPECT_EQ(diary, "ab");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TimeTest, ExceptionEndsOnlyItsCallback) {
    Event<> event;
    event.Add(listener, [] { throw std::runtime_error("listener failed"); });
    event.Add(listener, [this] { diary += "l"; });
    event();
    owner.StartRoutine(NoteAndFail());
    owner.After(0.1f, [] { throw std::runtime_error("timer failed"); });
    owner.After(0.1f, [this] { diary += "y"; });
    owner.Animate().Delay(0.1f).OnComplete([] { throw std::runtime_error("tween failed"); });
    owner.Animate().Delay(0.1f).OnComplete([this] { diary += "z"; });
    engine.Run(1);
    // The event and the routine run at once, giving l and x; the timer and the tween due at 0.1
    // seconds follow in that order. The callback after a throwing one still runs.
    EXPECT_EQ(diary, "lxyz");
    EXPECT_THAT(TakeFaults(), ElementsAre("listener failed", "routine failed", "timer failed", "tween failed"));
}

TEST_F(TimeTest, MemoryThatRanOutIsToldInTheGamesWordsAndAnyOtherFailureInItsOwn) {
    Faults::Contain([] { throw std::bad_alloc(); });
    // What a vector that cannot grow throws.
    Faults::Contain([] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); });
    Faults::Contain([] { throw std::runtime_error("Cannot read the picture a.png: Not a plain file"); });
    EXPECT_THAT(TakeFaults(),
                ElementsAre("There is not memory enough to go on.", "Cannot read the picture a.png: Not a plain file"));
}

TEST_F(TimeTest, TweenTakesItsStartAfterTheDelayAndYoyosBack) {
    const Tween tween = owner.Animate().LocalMoveX(object, 10, 1).SetRelative().SetDelay(1).SetEase(Ease::Linear);
    tween.SetLoops(2, Loop::Yoyo).OnComplete([this] { diary += "done"; });
    // Moved before the delay is over, so the tween starts from 100 and its relative 10 leads to
    // 110. Two half seconds go to the delay, then come 105, 110 and the way back.
    object.anchoredPosition.x = 100;
    for (const float expected : {100, 100, 105, 110, 105, 100}) {
        engine.Run(0.5f);
        EXPECT_NEAR(object.anchoredPosition.x, expected, 0.01f);
    }
    EXPECT_EQ(diary, "done");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TimeTest, NumbersLoopIncrementallyAndFollowTheScaleUntilUnscaledIsTheDefault) {
    float scaled = 0, unscaled = 0;
    owner.Animate()
        .Number(0, 10, 1, [&](float value) { scaled = value; })
        .SetEase(Ease::Linear)
        .SetLoops(2, Loop::Incremental);
    owner.Animate().Number(0, 10, 1, [&](float value) { unscaled = value; }).SetEase(Ease::Linear).SetUnscaled();
    Time::SetScale(0.5f);
    // At half scale one second moves the scaled number half way, to 5. The second loop starts from
    // 10, where the first ended, so it ends at 20.
    engine.Run(1);
    EXPECT_NEAR(scaled, 5, 0.01f);
    EXPECT_NEAR(unscaled, 10, 0.01f);
    Time::SetScale(1);
    engine.Run(2);
    EXPECT_NEAR(scaled, 20, 0.01f);

    Tweens::SetUnscaledByDefault(true);
    Time::SetScale(0);
    owner.Animate().Number(0, 10, 1, [&](float value) { unscaled = value; });
    engine.Run(1);
    EXPECT_NEAR(unscaled, 10, 0.01f);
}

TEST_F(TimeTest, SequenceRunsItsStepsInTurnAndLoops) {
    const Tweener animate = owner.Animate();
    // A loop takes two seconds: the scale and the shake start together, the shake ends first (j,
    // then a), and c follows the interval. So 1.5 seconds give ja and 4.5 give two full loops.
    animate.Sequence()
        .Append(animate.Scale(object, 1, 1).OnComplete([this] { diary += "a"; }))
        .Join(animate.ShakePosition(object, 0.5f).OnComplete([this] { diary += "j"; }))
        .AppendInterval(1)
        .AppendCallback([this] { diary += "c"; })
        .SetLoops(2)
        .OnComplete([this] { diary += "."; });
    engine.Run(1.5f);
    EXPECT_EQ(diary, "ja");
    engine.Run(3);
    EXPECT_EQ(diary, "jacjac.");
    EXPECT_LT(Length(object.anchoredPosition), 0.001f);
}

TEST_F(TimeTest, SequenceWithinASequenceRunsInEveryLoopUntilItsTargetsTweensAreKilled) {
    const Tweener animate = owner.Animate();
    const Tween turn = animate.Rotate(object, 90, 0.5f).OnComplete([this] { diary += "t"; });
    animate.Sequence().Append(animate.Sequence().Append(turn)).AppendInterval(0.5f).SetLoops(kForever);
    // A turn ends at 0.5, 1.5 and 2.5 seconds; those at 3.5 and 4.5 no longer come once the tweens
    // of object are killed.
    engine.Run(2.8f);
    Tweens::KillAllOf(object);
    engine.Run(2);
    EXPECT_EQ(diary, "ttt");
}

TEST_F(TimeTest, TweenMayCompleteItselfFromItsOwnUpdate) {
    const Tween tween = owner.Animate().Rotate(object, 90, 1);
    tween.OnUpdate([tween] { tween.Complete(); }).OnComplete([this] { diary += "done"; });
    Frame();
    EXPECT_EQ(object.rotation, 90);
    EXPECT_EQ(diary, "done");
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneWithoutAJump) {
    constexpr int kSteps = 1000;
    // Eases are counted through by number, so a curve listed after InOutBounce is tried only if
    // this bound moves with it.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float step = 0; step < kSteps; ++step) {
            ASSERT_NEAR(Eased(Ease(ease), step / kSteps), Eased(Ease(ease), (step + 1) / kSteps), 0.03f) << ease;
        }
    }
}

TEST_F(TimeTest, ClipsRaiseTheirEventsAndChain) {
    Load("<SpriteRenderer name='pot'><SpriteAnimator clips='set'/></SpriteRenderer>");
    auto& animator = At("pot").Get<SpriteAnimator>();
    animator.AtFrame("once", 1).Add(listener, [this] { diary += "1"; });
    animator.AtEnd("once").Add(listener, [&] { animator.Play("round"); });
    animator.AtEnd("round").Add(listener, [this] { diary += "r"; });
    animator.Play("once");
    engine.Run(0.7f);
    EXPECT_EQ(diary, "1rr");
    EXPECT_EQ(At("pot").Get<SpriteRenderer>().sprite.Path(), "a");

    animator.speed = 1e30f;
    Frame();  // it must come to an end
}

TEST_F(TimeTest, AnimatorPlaysKeysAtItsSpeedAndRaisesItsEvents) {
    Load(R"(<Animator name='a' speed='-2'><List field='states'>
              <Item name='go' seconds='2' next='rest'><List field='tracks'><Item property='y' keys='0 5, 2 25'/></List></Item>
              <Item name='rest' loop='true'/>
            </List></Animator>)");
    auto& animator = At("a").Get<Animator>();
    animator.onStateLeft.Add(listener, [this](const std::string& name) { diary += name; });
    animator.At("go", 1.5f).Add(listener, [this] { diary += "1.5 "; });
    // A negative speed starts the state at its end, at the key of 25. At -2, half a second goes
    // back one of the two seconds, and after a whole one y is 5 and rest follows.
    EXPECT_EQ(At("a").anchoredPosition.y, 25);
    engine.Run(0.5f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 0.001f);
    engine.Run(3);
    EXPECT_EQ(At("a").anchoredPosition.y, 5);
    EXPECT_EQ(diary + animator.CurrentState(), "1.5 gorest");
}

TEST(DeterminismTest, SeedRepeatsDrawsWhateverTheLooksDraw) {
    const auto draws = [](int sparks) {
        // Looks draws from a stream of its own, so using it nine times leaves the seeded numbers
        // as they were.
        Random::Seed(7);
        while (sparks-- > 0) Random::Looks().Next();
        return std::vector{Random::Range(0, 1 << 30), Random::Range(-5, -5), Random::Range(INT32_MIN, INT32_MAX)};
    };
    EXPECT_EQ(draws(0), draws(9));
    EXPECT_EQ(draws(0)[1], -5);
}

TEST(DeterminismTest, CastsSaturateAndNeverSeeNaN) {
    EXPECT_EQ(ToInt(1e30f), INT32_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    // The product, -10,000,000,000, lies below the range of 32 bits.
    EXPECT_EQ(SaturatingMultiply(-100000, 100000), INT32_MIN);
}

}  // namespace
}  // namespace fc
