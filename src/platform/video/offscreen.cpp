#include "platform/video/offscreen.h"

#include "platform/video/display.h"

namespace fc::platform {
namespace {

/// The graphics driver stays for the life of the process: it is slow to load, and leaks each time it is unloaded.
void StartVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot draw off screen");
    SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

Offscreen::Offscreen(PixelSize size) {
    StartVideo();
    display = std::make_unique<Display>("", size, SDL_WINDOW_HIDDEN);
}

Offscreen::~Offscreen() = default;

void Offscreen::Render(const DrawList& frame) { display->quads->Render(frame); }

Bitmap Offscreen::ReadPixels() const { return display->quads->ReadPixels(); }

int Offscreen::BatchesDrawn() const { return display->quads->BatchesDrawn(); }

}  // namespace fc::platform
