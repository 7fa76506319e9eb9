/*
 * Joins a late game's driver to the real mixer and window, and paints the current scene into one
 * kept draw list.
 */
#include "benchmark/screen_play.h"

#include "engine/graphics/display_list.h"
#include "platform/sound/mixer.h"

namespace fc::benchmark {

ScreenPlay::ScreenPlay() : driver(game.ToPlay(), platform::OpenMixer), window("Benchmark", kWindowSize) {}

void ScreenPlay::Draw() {
    window.Update();
    DisplayList(DisplayList::Purpose::Drawing).Paint(frame);
    window.Render(frame);
}

}  // namespace fc::benchmark
