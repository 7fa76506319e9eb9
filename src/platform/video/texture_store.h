/// Room for bitmaps on the graphics device. Small ones share atlas pages, so that they draw in one batch; what has not
/// been drawn for longest goes when the budget is spent. When every page shows, an atlas that holds mostly bitmaps that
/// no longer show goes, one a frame, and whatever of it still shows is added again among the rest.
#pragma once

#include <memory>
#include <vector>

#include "platform/video/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fc::platform {

class TextureStore {
public:
    struct Page;

    /// Where a bitmap lies, for as long as its page lives.
    struct Slot {
        std::weak_ptr<Page> page;
        /// The texture coordinates of the bitmap's bottom left and top right.
        Rect area;
        /// Its room on the page, the margin included.
        int pixels = 0;
        /// The frame that last drew it.
        long lastUse = -1;
    };

    explicit TextureStore(SDL_Renderer* renderer) : renderer(renderer) {}

    /// `padded` has a margin of one pixel, which the slot leaves out.
    Slot Add(const Bitmap& padded);
    /// The slot's texture, which now lasts to the end of the frame; null when it is gone.
    SDL_Texture* Use(Slot& slot);
    /// Ends a frame, and tells whether it let any page go.
    bool Trim(size_t budget);
    size_t Bytes() const;

private:
    std::shared_ptr<Page> AddPage(PixelSize size, bool isAtlas);

    SDL_Renderer* renderer;
    std::vector<std::shared_ptr<Page>> pages;
    long frame = 0;
};

}  // namespace fc::platform
