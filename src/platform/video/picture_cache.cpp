/*
 * Finds a texture for the quads of a frame, reading sprites from PNG files and drawing glyphs from
 * their coverage. Resolve looks up every fill, loads the missing sprite pictures together and
 * looks those up again; LoadAhead relies on what Resolve noted in the same frame, and EndFrame
 * drops old pixels and trims the store. Files are read and reduced on several threads, but map
 * entries and textures are added on the calling thread alone. Sprites are known by address, so
 * each must stay in place and unchanged while the cache lives.
 */
#include "platform/video/picture_cache.h"

#include <malloc.h>

#include <atomic>
#include <future>
#include <new>
#include <thread>

#include "engine/engine.h"
#include "engine/text/glyph.h"
#include "platform/storage/files.h"

namespace fc::platform {
namespace {

constexpr int kMostHalvings = 4;
/// A small picture keeps up to twice the pixels that it shows, and so stays crisp between two pixels. A large one is
/// halved even where that enlarges it a little.
constexpr int kSmallPictureArea = 256 * 256;
constexpr float kSmallPictureBias = -0.1f;
constexpr float kLargePictureBias = 0.15f;

constexpr size_t kLeastBudget = size_t{48} << 20;
constexpr size_t kScreensInBudget = 16;
constexpr int kFramesKeptDecoded = 20;
constexpr size_t kMostLoaders = 4;
constexpr size_t kFreedBytesToHandBack = size_t{8} << 20;

// Shares the indices below `count` through one counter, with the calling thread taking turns too.
// If the system cannot tell its number of threads it gives 0, and the caller then does all the
// work alone.
void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    const size_t loaders = std::min({count, kMostLoaders, size_t{std::thread::hardware_concurrency()}});
    std::vector<std::future<void>> others;
    while (others.size() + 1 < loaders) others.push_back(std::async(std::launch::async, takeTurns));
    takeTurns();
    // Waits for the loader, and rethrows here whatever it threw.
    for (std::future<void>& other : others) other.get();
}

float ScaleOf(PixelSize screen) {
    return std::sqrt(screen.x / Screen::kReferenceSize.x * screen.y / Screen::kReferenceSize.y);
}

Path FileOf(const SpriteData& sprite) { return Files::ShippedFolder() / sprite.file; }

}  // namespace

const std::vector<PictureCache::Fill>& PictureCache::Resolve(std::span<const Quad> quads, PixelSize screen) {
    const float screenScale = ScaleOf(screen);
    std::vector<std::pair<size_t, Key>> waiting;
    std::vector<Key> missing;
    fills.assign(quads.size(), {});
    for (size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].glyph) fills[i] = FillOf(*quads[i].glyph);
        if (!quads[i].sprite) continue;
        const Key key{quads[i].sprite, HalvingsFor(quads[i], screenScale)};
        fills[i] = FillOf(key);
        // FillOf has just made the entry in `pictures` that Load counts on. An unreadable picture
        // is not tried again at this size, so its fault is not repeated every frame.
        if (fills[i].texture || pictures[key].isUnreadable) continue;
        waiting.emplace_back(i, key);
        if (std::ranges::find(missing, key) == missing.end()) missing.push_back(key);
    }
    Load(missing, screenScale);
    hasLoaded = !missing.empty();
    for (const auto& [index, key] : waiting) fills[index] = FillOf(key);
    return fills;
}

void PictureCache::LoadAhead(std::span<const Quad> quads, PixelSize screen) {
    if (hasLoaded) return;
    for (const Quad& quad : quads) {
        if (!quad.sprite) continue;
        const Key key{quad.sprite, HalvingsFor(quad, ScaleOf(screen))};
        if (!FillOf(key).texture && !pictures[key].isUnreadable) return Load({key}, ScaleOf(screen));
    }
}

void PictureCache::EndFrame(PixelSize screen) {
    const size_t bytesBefore = store.Bytes();
    for (auto& [sprite, pixels] : decoded) {
        if (--pixels.framesLeft <= 0) freedBytes += pixels.bitmap.Bytes();
    }
    std::erase_if(decoded, [](const auto& entry) { return entry.second.framesLeft <= 0; });

    const size_t screenBytes = sizeof(Bitmap::Pixel) * screen.x * screen.y;
    // A 1920 x 1080 screen takes about 8.3 MB, so sixteen make about 133 MB. The fixed least
    // budget decides only below 1024 x 768 pixels.
    if (store.Trim(std::max(kLeastBudget, kScreensInBudget * screenBytes))) {
        // Sprites keep their entries when their texture goes, and with them the mark of an
        // unreadable file.
        std::erase_if(glyphs, [](const auto& entry) { return entry.second.page.expired(); });
        freedBytes += bytesBefore - store.Bytes();
    }
    // Pictures come and go in bursts, and the allocator would keep what they leave for a burst that may never come.
    if (freedBytes >= kFreedBytesToHandBack) {
        malloc_trim(0);
        freedBytes = 0;
    }
}

const Bitmap::Header& PictureCache::HeaderOf(const SpriteData& sprite) {
    const auto [known, isNew] = headers.try_emplace(&sprite);
    // A failed read is remembered too, as a size of zero, so the file is not opened again for each
    // quad.
    if (isNew) known->second = Bitmap::HeaderOf(FileOf(sprite));
    return known->second;
}

int PictureCache::HalvingsFor(const Quad& quad, float screenScale) {
    // The slices of a frame are stretched each in its own way, but must all come from one texture to meet cleanly.
    if (quad.sprite->border != Edges()) return HalvingsAt(*quad.sprite, screenScale);
    const Vec2 shown(Length(quad.corners[1] - quad.corners[0]), Length(quad.corners[3] - quad.corners[0]));
    // A quad 100 pixels wide that shows half of a sprite 100 units wide has a scale of 2. The
    // larger axis decides, so that neither loses detail, and a mirrored `uv` only changes the
    // sign.
    const Vec2 scale = shown / (quad.uv.Size() * quad.sprite->size);
    return HalvingsAt(*quad.sprite, std::max(std::abs(scale.x), std::abs(scale.y)));
}

/// `scale` is screen pixels for one of the sprite's own units.
int PictureCache::HalvingsAt(const SpriteData& sprite, float scale) {
    const PixelSize file = HeaderOf(sprite).size;
    const float bias = file.x * file.y <= kSmallPictureArea ? kSmallPictureBias : kLargePictureBias;
    // A 1024 x 1024 file shown 256 pixels wide gives log2(4) + 0.15, so 2 halvings. A 256 x 256
    // file shown at 128 gives 1 - 0.1, so none.
    return std::clamp(FloorToInt(std::log2(file.x / (sprite.size.x * scale)) + bias), 0, kMostHalvings);
}

void PictureCache::Load(const std::vector<Key>& missing, float screenScale) {
    std::vector<std::pair<Path, Decoded*>> reads;
    for (const auto& [sprite, halvings] : missing) {
        const auto [entry, isNew] = decoded.try_emplace(sprite);
        Decoded& pixels = entry->second;
        if (isNew || halvings < pixels.halvings) {
            // When a new sprite is missing at 2 halvings and at 1, the first queues the read and
            // the second only lowers `halvings`, which the read sees through the pointer.
            if (isNew || !pixels.bitmap.IsEmpty()) reads.emplace_back(FileOf(*sprite), &pixels);
            // A picture that could not be read keeps the reason, which is told again for each size asked of it.
            pixels.bitmap = {};
            // Read at least as large as the sprite's normal scale needs, so that one growing from
            // small can reuse these pixels.
            pixels.halvings = std::min(halvings, HalvingsAt(*sprite, screenScale));
        }
        pixels.framesLeft = kFramesKeptDecoded;
    }
    InParallel(reads.size(), [&](size_t i) {
        const auto& [file, pixels] = reads[i];
        pixels->bitmap = Bitmap::Load(file, pixels->halvings, pixels->whyUnreadable);
    });

    std::vector<Bitmap> padded(missing.size());
    std::vector<std::string> whyUnreadable(missing.size());
    // The threads only look entries up in the maps, and as the keys are distinct, each writes to a
    // picture of its own.
    InParallel(missing.size(), [&](size_t i) {
        const Decoded& pixels = decoded.at(missing[i].first);
        if (pixels.bitmap.IsEmpty()) return void(whyUnreadable[i] = pixels.whyUnreadable);
        try {
            Bitmap reduced;
            const Bitmap* bitmap = &pixels.bitmap;
            for (int done = pixels.halvings; done < missing[i].second; ++done) bitmap = &(reduced = bitmap->Halved());
            // Measured before padding, whose margin would shift the fractions.
            pictures.at(missing[i]).shape = {bitmap->InkedPart(), bitmap->EvenPart(Bitmap::kOpaque),
                                             bitmap->EvenPart(Bitmap::kClear)};
            padded[i] = bitmap->Padded();
        } catch (const std::bad_alloc&) {
            whyUnreadable[i] = NoMemoryFor(pixels.bitmap.size);
        }
    });

    for (size_t i = 0; i < missing.size(); ++i) {
        Picture& picture = pictures[missing[i]];
        picture.isUnreadable = padded[i].IsEmpty();
        if (picture.isUnreadable) {
            picture.shape = {};
            Faults::Report(CannotReadPicture(missing[i].first->file, whyUnreadable[i]));
        } else {
            picture.slot = store.Add(padded[i]);
        }
    }
}

PictureCache::Fill PictureCache::FillOf(const Glyph& glyph) {
    TextureStore::Slot& slot = glyphs[glyph.key];
    if (slot.page.expired()) slot = store.Add(Bitmap::Of(glyph.shape).Padded());
    // `solid` and `hollow` stay empty, so no part of a glyph counts as opaque or clear throughout.
    return {.texture = store.Use(slot), .area = slot.area, .shape = {kWholePicture}};
}

PictureCache::Fill PictureCache::FillOf(const Key& key) {
    Picture& picture = pictures[key];
    return {store.Use(picture.slot), picture.slot.area, picture.shape};
}

}  // namespace fc::platform
