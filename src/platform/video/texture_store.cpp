/*
 * Packs bitmaps into textures and hands out slots that refer to their page only weakly, so that
 * dropping a page is all it takes to make its slots stale. `Use` marks page and slot with the
 * current frame, and `Trim` ends the frame and picks the pages to drop by these marks. A caller
 * that gets null from `Use` has to add its bitmap again.
 */
#include "platform/video/texture_store.h"

#include <optional>
#include <utility>

#include "platform/sdl.h"

namespace fc::platform {
namespace {

constexpr PixelSize kAtlasSize{1024, 1024};
constexpr int kLargestInAtlas = 260;
constexpr int kShelfStep = 8;
/// An atlas that shows no more than this share of what it holds is worth packing afresh.
constexpr float kMostShowingToRepack = 0.5f;

}  // namespace

// Shelves are stacked from the top down and filled from left to right. Room is never given back
// singly, only with the whole page.
struct TextureStore::Page {
    /// A row of bitmaps of about one height.
    struct Shelf {
        PixelSize next;
        int height;
    };

    std::optional<PixelSize> Reserve(PixelSize room) {
        // Rounded up to a multiple of 8, so that bitmaps of nearly one height share a shelf: 17
        // becomes 24 / 8 * 8 = 24.
        const int height = (room.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        auto shelf = std::ranges::find_if(
            shelves, [&](const Shelf& other) { return other.height == height && other.next.x + room.x <= size.x; });
        if (shelf == shelves.end()) {
            const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
            if (top + height > size.y) return std::nullopt;
            shelf = shelves.insert(shelves.end(), {{0, top}, height});
        }
        shelf->next.x += room.x;
        heldPixels += room.x * room.y;
        return shelf->next - PixelSize(room.x, 0);
    }

    /// Of the bitmaps that it holds, the share that was drawn in the frame.
    float ShareShowing() const { return heldPixels > 0 ? float(showingPixels) / float(heldPixels) : 1; }

    Owned<SDL_Texture> texture;
    PixelSize size;
    bool isAtlas;
    long lastUse;
    std::vector<Shelf> shelves;
    long heldPixels = 0;
    long showingPixels = 0;
};

TextureStore::Slot TextureStore::Add(const Bitmap& padded) {
    const bool isSmall = padded.size.x <= kLargestInAtlas && padded.size.y <= kLargestInAtlas;
    std::shared_ptr<Page> page;
    std::optional<PixelSize> corner;
    for (auto candidate = pages.rbegin(); isSmall && !corner && candidate != pages.rend(); ++candidate) {
        page = *candidate;
        if (page->isAtlas) corner = page->Reserve(padded.size);
    }
    if (!corner) {
        page = AddPage(isSmall ? kAtlasSize : padded.size, isSmall);
        // A fresh atlas cannot refuse: a small bitmap is at most 260 high, which rounds to a shelf
        // of 264 out of 1024.
        corner = isSmall ? page->Reserve(padded.size) : PixelSize(0);
    }

    const SDL_Rect place{corner->x, corner->y, padded.size.x, padded.size.y};
    SDL_UpdateTexture(page->texture.get(), &place, padded.pixels.data(), padded.Pitch());
    // Rows of a texture run downwards, so the bottom has the larger y: a bitmap 10 high at the top
    // of a page spans 9 to 1. The margin left out keeps linear filtering from reading a neighbour.
    const Vec2 bottomLeft(place.x + 1, place.y + place.h - 1);
    const Vec2 topRight(place.x + place.w - 1, place.y + 1);
    return {page, {bottomLeft / Vec2(page->size), topRight / Vec2(page->size)}, place.w * place.h};
}

SDL_Texture* TextureStore::Use(Slot& slot) {
    const std::shared_ptr<Page> page = slot.page.lock();
    if (!page) return nullptr;
    page->lastUse = frame;
    // Counts the slot once a frame, however often it is drawn.
    if (std::exchange(slot.lastUse, frame) != frame) page->showingPixels += slot.pixels;
    return page->texture.get();
}

bool TextureStore::Trim(size_t budget) {
    const size_t countBefore = pages.size();
    while (Bytes() > budget) {
        // Being over a budget means that there is at least one page, so an oldest one exists.
        const auto oldest = std::ranges::min_element(pages, {}, &Page::lastUse);
        if ((*oldest)->lastUse < frame) {
            pages.erase(oldest);
            continue;
        }
        // Every page shows. Letting them all go at once would load a whole screen in one frame.
        const auto sparsest = std::ranges::min_element(
            pages, {}, [](const std::shared_ptr<Page>& page) { return page->isAtlas ? page->ShareShowing() : 1.0f; });
        // A page that is no atlas counts as showing in full and is not dropped here. The loop then
        // ends even if the budget is still exceeded.
        if ((*sparsest)->isAtlas && (*sparsest)->ShareShowing() <= kMostShowingToRepack) pages.erase(sparsest);
        break;
    }
    // Reset only now, as the shares above are reckoned from these counts.
    for (const std::shared_ptr<Page>& page : pages) page->showingPixels = 0;
    ++frame;
    return pages.size() < countBefore;
}

size_t TextureStore::Bytes() const {
    size_t bytes = 0;
    for (const auto& page : pages) bytes += sizeof(Bitmap::Pixel) * page->size.x * page->size.y;
    return bytes;
}

std::shared_ptr<TextureStore::Page> TextureStore::AddPage(PixelSize size, bool isAtlas) {
    Owned<SDL_Texture> texture(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) ThrowSdlError("Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // Marked as used in this frame, or `Trim` could take the page for an old one before it is
    // first drawn.
    return pages.emplace_back(std::make_shared<Page>(Page{std::move(texture), size, isAtlas, frame}));
}

}  // namespace fc::platform
