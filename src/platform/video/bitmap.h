/// Pixels in memory, on their way from a file or a font to a texture.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/video/viewport.h"

namespace fc {
struct Coverage;
}

namespace fc::platform {

struct Bitmap {
    /// The order of SDL_PIXELFORMAT_BGRA32. The colour is not multiplied by the opacity.
    struct Pixel {
        uint8_t b = 0;
        uint8_t g = 0;
        uint8_t r = 0;
        uint8_t a = 0;
    };

    /// What a PNG says of itself before its pixels.
    struct Header {
        PixelSize size{0};
        bool hasOpacity = true;
    };

    static constexpr uint8_t kClear = 0;
    static constexpr uint8_t kOpaque = 255;
    /// The largest picture that is read. A picture's pixels are allocated before a byte of them is read, and up to
    /// four pictures are read at once, so a few small files that claim the most could otherwise make the game ask for
    /// gigabytes; at this bound a picture takes 64 MB. With the margin of one pixel all round, its texture is 4096
    /// pixels a side, which graphics devices have taken for well over a decade. The largest shipped picture is 1440 x
    /// 2400, and a 4K portrait backdrop of 2160 x 3840 still fits.
    static constexpr PixelSize kLargestPicture{4096 - 2, 4096 - 2};

    Bitmap() = default;
    explicit Bitmap(PixelSize size) : size(size), pixels(size.x * size.y) {}

    /// Reads a PNG at 1 / 2^halvings of its size; empty when that fails, and then `why` says why. Only a plain file of
    /// at most `Files::kLargestAsset` bytes and `kLargestPicture` pixels is read, and one for which there is not memory
    /// enough is not read either. Safe to call from any thread.
    static Bitmap Load(const std::filesystem::path& file, int halvings, std::string& why);
    static Bitmap Load(const std::filesystem::path& file, int halvings = 0);
    /// The size is zero when that fails, for the same reasons as `Load`.
    static Header HeaderOf(const std::filesystem::path& file);
    /// White, as opaque as the shape covers.
    static Bitmap Of(const Coverage& shape);
    /// Takes the place of whatever stands at the name, a link too, and never writes through it. Throws when the file
    /// cannot be written.
    void Save(const std::filesystem::path& file) const;
    /// The bytes of a PNG file of the picture; empty when it cannot be made.
    std::string Png() const;

    Bitmap Halved() const;
    /// Ready to be sampled smoothly: the edge is repeated once all round, so that no neighbour in a texture shows, and
    /// clear pixels take the colour beside them, so that outlines get no dark fringe.
    Bitmap Padded() const;
    /// The fractions of the picture, y up, outside which all is clear.
    Rect InkedPart() const;
    /// Likewise, a large rectangle round the middle in which every sample has just that opacity. It may be empty.
    Rect EvenPart(uint8_t opacity) const;

    bool IsEmpty() const { return pixels.empty(); }
    int Pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }
    size_t Bytes() const { return pixels.size() * sizeof(Pixel); }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    PixelSize size{0};
    /// In rows from the top.
    std::vector<Pixel> pixels;
};

/// "Cannot read the picture FILE: why", with the name escaped, since it may hold any bytes.
std::string CannotReadPicture(std::string_view file, std::string_view why);
/// Why a picture of that size is not read, when memory ran out on the way. A file within the bounds can still be too
/// much for a machine that is short of memory; the game then goes on without it, as without any that cannot be read.
std::string NoMemoryFor(PixelSize size);

}  // namespace fc::platform
