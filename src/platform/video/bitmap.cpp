#include "platform/video/bitmap.h"

#include <fmt/core.h>
#include <png.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/base/strings.h"
#include "engine/text/typeface.h"
#include "platform/storage/files.h"

namespace fc::platform {
namespace {

using Pixel = Bitmap::Pixel;

/// Weighs each colour by its opacity, so that clear pixels do not darken the mean.
Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const unsigned opacity = p.a + q.a + r.a + s.a;
    if (opacity == 0) return {};
    const auto mean = [&](uint8_t Pixel::*channel) -> uint8_t {
        if (opacity == 4 * Bitmap::kOpaque) return (p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4;
        return (p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a + opacity / 2) / opacity;
    };
    return {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), static_cast<uint8_t>((opacity + 2) / 4)};
}

void BleedColors(Bitmap& bitmap) {
    const int row = bitmap.size.x;
    for (int y = 1; y + 1 < bitmap.size.y; ++y) {
        for (Pixel *pixel = &bitmap.At(1, y), *end = pixel + row - 2; pixel != end; ++pixel) {
            if (pixel->a != 0) continue;
            const Pixel *above = pixel - row, *below = pixel + row;
            Pixel nearby = Mean(pixel[-1], pixel[1], *above, *below);
            if ((pixel[-1].a | pixel[1].a | above->a | below->a) == 0) {
                nearby = Mean(above[-1], above[1], below[-1], below[1]);
            }
            *pixel = {nearby.b, nearby.g, nearby.r, 0};
        }
    }
}

/// Begins to read a PNG from its bytes, which must last until the image is finished or freed. False, and `why` says
/// why, when it is no PNG or larger than `kLargestPicture`; nothing has been allocated for its pixels then.
bool BeginRead(png_image& image, const std::string& bytes, std::string& why) {
    image = {.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        why = fmt::format("it is no PNG that can be read ({})", image.message);
        return false;
    }
    const PixelSize largest = Bitmap::kLargestPicture;
    if (std::cmp_less_equal(image.width, largest.x) && std::cmp_less_equal(image.height, largest.y)) return true;
    png_image_free(&image);
    why = fmt::format("it is {} x {} pixels, larger than the {} x {} that a picture may be", image.width, image.height,
                      largest.x, largest.y);
    return false;
}

/// The file's bytes, when it is a plain file of a size that a picture may have.
std::optional<std::string> ReadBytes(const std::filesystem::path& file, std::string& why) {
    std::error_code error;
    try {
        std::optional<std::string> bytes = Files::ReadOf(file, error, Files::FileKind::Plain, Files::kLargestAsset);
        if (!bytes) why = error.message();
        return bytes;
    } catch (const std::bad_alloc&) {
        why = "there is not memory enough for its bytes";
        return std::nullopt;
    }
}

Bitmap ReadPng(const std::filesystem::path& file, std::string& why) {
    const std::optional<std::string> bytes = ReadBytes(file, why);
    png_image image;
    if (!bytes || !BeginRead(image, *bytes, why)) return {};
    image.format = PNG_FORMAT_BGRA;
    const PixelSize size(image.width, image.height);
    try {
        Bitmap bitmap(size);
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
        why = fmt::format("it is a damaged PNG ({})", image.message);
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        why = NoMemoryFor(size);
    }
    return {};
}

/// What the writer is told of a picture: its size, and its pixels in the order of `Pixel`.
png_image ToWrite(PixelSize size) {
    png_image image{.version = PNG_IMAGE_VERSION, .format = PNG_FORMAT_BGRA, .flags = PNG_IMAGE_FLAG_FAST};
    image.width = size.x;
    image.height = size.y;
    return image;
}

}  // namespace

Bitmap Bitmap::Load(const std::filesystem::path& file, int halvings, std::string& why) {
    // The build puts a half-size copy beside each picture that is slow to read.
    // Without one, the picture itself is read, and only why that fails is told.
    std::string ignored;
    Bitmap bitmap =
        halvings > 0 ? ReadPng(std::filesystem::path(file).replace_extension(".half.png"), ignored) : Bitmap();
    int done = bitmap.IsEmpty() ? 0 : 1;
    if (bitmap.IsEmpty()) bitmap = ReadPng(file, why);
    const PixelSize read = bitmap.size;
    try {
        for (; done < halvings; ++done) bitmap = bitmap.Halved();
    } catch (const std::bad_alloc&) {
        why = NoMemoryFor(read);
        return {};
    }
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file, int halvings) {
    std::string ignored;
    return Load(file, halvings, ignored);
}

/// The whole file is read for a header that lies in its first bytes, since what comes before the pixels may be of any
/// length. A sprite's header is asked for once, and the system keeps the file in its cache for the read of its pixels.
Bitmap::Header Bitmap::HeaderOf(const std::filesystem::path& file) {
    std::string ignored;
    const std::optional<std::string> bytes = ReadBytes(file, ignored);
    png_image image;
    if (!bytes || !BeginRead(image, *bytes, ignored)) return {};
    png_image_free(&image);
    return {{image.width, image.height}, (image.format & PNG_FORMAT_FLAG_ALPHA) != 0};
}

Bitmap Bitmap::Of(const Coverage& shape) {
    Bitmap bitmap({shape.width, shape.height});
    std::ranges::transform(shape.pixels, bitmap.pixels.begin(), [](uint8_t covered) {
        return Pixel{kOpaque, kOpaque, kOpaque, covered};
    });
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    const std::string png = Png();
    if (png.empty()) throw std::runtime_error("Cannot make a PNG of the picture for " + Escaped(file.native()));
    // As the game writes its own files: whatever stands at the name, a link too, is replaced and not written through.
    if (const std::error_code error = Files::WriteNow(file, png)) {
        throw std::runtime_error("Cannot write " + Escaped(file.native()) + ": " + error.message());
    }
}

std::string Bitmap::Png() const {
    png_image image = ToWrite(size);
    // The first pass only measures.
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, pixels.data(), 0, nullptr)) return {};
    std::string png(bytes, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &bytes, 0, pixels.data(), 0, nullptr)) return {};
    png.resize(bytes);
    return png;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size + 1) / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < size.y; y += 2) {
        const Pixel* upper = &At(0, y);
        const Pixel* lower = &At(0, std::min(y + 1, size.y - 1));
        for (int x = 0; x < size.x; x += 2) {
            const int right = x + 1 < size.x ? x + 1 : x;
            *out++ = Mean(upper[x], upper[right], lower[x], lower[right]);
        }
    }
    return half;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(size + 2);
    for (int y = 0; y < size.y; ++y) std::copy_n(&At(0, y), size.x, &padded.At(1, y + 1));
    BleedColors(padded);
    for (int y = 1; y <= size.y; ++y) {
        padded.At(0, y) = padded.At(1, y);
        padded.At(size.x + 1, y) = padded.At(size.x, y);
    }
    std::copy_n(&padded.At(0, 1), padded.size.x, &padded.At(0, 0));
    std::copy_n(&padded.At(0, size.y), padded.size.x, &padded.At(0, size.y + 1));
    return padded;
}

Rect Bitmap::InkedPart() const {
    PixelSize first = size;
    PixelSize last{0};
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = &At(0, y);
        int left = 0;
        int right = size.x;
        while (left < right && row[left].a == 0) ++left;
        while (left < right && row[right - 1].a == 0) --right;
        if (left == right) continue;
        first = {std::min(first.x, left), std::min(first.y, y)};
        last = {std::max(last.x, right), y + 1};
    }
    // Smooth sampling spreads the ink by up to a pixel.
    const Rect inked = Rect{Vec2(first.x, size.y - last.y), Vec2(last.x, size.y - first.y)}.Grown(Vec2(1));
    return {inked.min / Vec2(size), inked.max / Vec2(size)};
}

Rect Bitmap::EvenPart(uint8_t opacity) const {
    // Rows are taken in pairs from the middle outward, and each may narrow the rectangle.
    const int middle = size.x / 2;
    int left = 0;
    int right = size.x;
    PixelSize bestSize{0};
    Rect best;
    for (int margin = (size.y - 1) / 2; margin >= 0 && left < right; --margin) {
        for (const Pixel* row : {&At(0, margin), &At(0, size.y - 1 - margin)}) {
            int from = middle;
            int to = middle;
            while (to < right && row[to].a == opacity) ++to;
            while (from > left && row[from - 1].a == opacity) --from;
            left = from;
            right = to;
        }
        const PixelSize found(right - left, size.y - 2 * margin);
        if (found.x * found.y <= bestSize.x * bestSize.y) continue;
        bestSize = found;
        // Smooth sampling mixes in the pixel outside, unless the picture ends there.
        const float bottom = margin + (margin > 0);
        best = {{left + (left > 0), bottom}, {right - (right < size.x), size.y - bottom}};
    }
    return {best.min / Vec2(size), best.max / Vec2(size)};
}

std::string CannotReadPicture(std::string_view file, std::string_view why) {
    return fmt::format("Cannot read the picture {}: {}", Escaped(file), why);
}

std::string NoMemoryFor(PixelSize size) {
    return fmt::format("there is not memory enough for its {} x {} pixels", size.x, size.y);
}

}  // namespace fc::platform
