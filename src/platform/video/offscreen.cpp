#include "platform/video/offscreen.h"

#include "platform/video/display.h"

namespace fc::platform {

struct Offscreen::Parts {
    SdlSubsystem video{SDL_INIT_VIDEO};
    std::unique_ptr<Display> display;
};

Offscreen::Offscreen(PixelSize size) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    parts = std::make_unique<Parts>();
    if (!parts->video) ThrowSdlError("Cannot draw off screen");
    parts->display = std::make_unique<Display>("", size, SDL_WINDOW_HIDDEN);
}

Offscreen::~Offscreen() = default;

void Offscreen::Render(const DrawList& frame) { parts->display->quads->Render(frame); }

Bitmap Offscreen::ReadPixels() const { return parts->display->quads->ReadPixels(); }

}  // namespace fc::platform
