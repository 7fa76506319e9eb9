/// Pixels in memory, on their way from a file or a font to a texture.
#pragma once

#include <filesystem>
#include <string>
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
    /// The largest picture that is read. Graphics devices of the last decade take textures of 8192 pixels a side at
    /// the least, and the texture of a picture has a margin of one pixel all round. The largest shipped picture is
    /// 2400 pixels tall. A file that claims more would have its pixels allocated before a byte of them is read.
    static constexpr PixelSize kLargestPicture{8192 - 2, 8192 - 2};

    Bitmap() = default;
    explicit Bitmap(PixelSize size) : size(size), pixels(size.x * size.y) {}

    /// Reads a PNG at 1 / 2^halvings of its size; empty when that fails, and then `why` says why. Only a plain file of
    /// at most `Files::kLargestAsset` bytes and `kLargestPicture` pixels is read. Safe to call from any thread.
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

}  // namespace fc::platform
