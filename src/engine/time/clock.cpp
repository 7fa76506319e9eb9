/*
 * Adds each frame's length to a scaled and an unscaled clock, and cuts the scaled one into fixed
 * steps.
 */
#include "engine/time/clock.h"

#include "engine/base/math.h"

namespace fc {
namespace {

struct {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    double sinceFixedStep = 0;
    long frameCount = 0;
} state;

}  // namespace

float Time::Delta() { return state.delta; }

float Time::UnscaledDelta() { return state.unscaledDelta; }

double Time::Now() { return state.now; }

double Time::UnscaledNow() { return state.unscaledNow; }

long Time::FrameCount() { return state.frameCount; }

float Time::Scale() { return state.scale; }

void Time::SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

int Time::BeginFrame(float seconds) {
    ++state.frameCount;
    state.unscaledDelta = seconds;
    state.delta = seconds * state.scale;
    state.unscaledNow += state.unscaledDelta;
    state.now += state.delta;

    state.sinceFixedStep += state.delta;
    // What is left over carries to the next frame: from 0, a delta of 0.05 gives 2 steps and keeps
    // 0.01. The tolerance lets 0.01995 count as a full step, which leaves sinceFixedStep slightly
    // below 0.
    const int fixedSteps = FloorToInt((state.sinceFixedStep + kTimeTolerance) / kFixedStep);
    state.sinceFixedStep -= fixedSteps * double{kFixedStep};
    return fixedSteps;
}

void Time::Reset() { state = {}; }

}  // namespace fc
