#include "platform/video/display.h"

#include <malloc.h>

namespace fc::platform {
namespace {

/// Pictures and textures are large and come and go. Given mappings of their own, they go back to the system when freed,
/// rather than leave holes in the heap that only their like would fill.
constexpr int kLeastBytesMappedApart = 1 << 20;

}  // namespace

Display::Display(const char* title, PixelSize size, Uint32 flags) {
    mallopt(M_MMAP_THRESHOLD, kLeastBytesMappedApart);
    // A player's own SDL_RENDER_DRIVER in the environment overrides these.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    for (const bool usesOpenGl : {true, false}) {
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | (usesOpenGl ? SDL_WINDOW_OPENGL : 0)));
        if (window) renderer.reset(SDL_CreateRenderer(window.get(), -1, usesOpenGl ? 0 : SDL_RENDERER_SOFTWARE));
        if (renderer) break;
    }
    if (!renderer) ThrowSdlError("Cannot open a window");
    quads = std::make_unique<QuadRenderer>(renderer.get());
    quads->viewport = Viewport::In(SizeInPixels());
}

PixelSize Display::SizeInPixels() const {
    PixelSize size{0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

}  // namespace fc::platform
