/// An SDL window with its renderer: OpenGL where there is one, else software. For the platform's own sources only.
#pragma once

#include "platform/sdl.h"
#include "platform/video/quad_renderer.h"

namespace fc::platform {

/// The SDL video driver that draws with no window on screen.
inline constexpr char kOffscreenDriver[] = "offscreen";

struct Display {
    /// The video subsystem must be running. Throws when no window can be opened.
    Display(const char* title, PixelSize size, Uint32 flags);

    /// On a HiDPI desktop this exceeds the size that the window was given.
    PixelSize SizeInPixels() const;

    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    std::unique_ptr<QuadRenderer> quads;
};

}  // namespace fc::platform
