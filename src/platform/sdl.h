/// Ownership of SDL's objects and subsystems. For the platform's own sources only.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace fc::platform {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Keeps a subsystem running while it lives; false when it would not start.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : flag(flag) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        isRunning = SDL_InitSubSystem(flag) == 0;
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (isRunning) SDL_QuitSubSystem(flag);
    }

    explicit operator bool() const { return isRunning; }

private:
    Uint32 flag;
    bool isRunning;
};

}  // namespace fc::platform
