#include "engine/text/typeface.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace fc {
namespace {

constexpr std::array kFontFiles = {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Bold.ttc"};
constexpr std::array kFontFolders = {"/usr/share/fonts/opentype/noto/", "/usr/share/fonts/noto-cjk/"};
/// The place of each script's face within a font collection.
constexpr std::array kFaceOfScript = {2, 3};

struct Face {
    FT_Face handle = nullptr;
    int pixelSize = 0;
    std::unordered_map<char32_t, CharacterMetrics> metrics;
};

/// FreeType reads a font through this rather than mapping the whole file: a CJK collection is some 20 MB, and the
/// glyphs that a game shows lie all over it, so a mapping would keep most of it resident for a few thousand characters.
/// What FreeType keeps of a face (its tables, the glyph in hand) is copied out; the file's pages stay in the system's
/// cache.
class FontFile {
public:
    /// False when the file cannot be opened or is no plain file; FreeType closes it from then on, with the face or
    /// when the face fails. A FIFO at the name would hold the opening until something wrote to it, so it is opened
    /// without waiting, and a device might never end, so what the open file is is asked of it before it is used.
    bool Open(const std::string& path) {
        const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (descriptor < 0) return false;
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            close(descriptor);
            return false;
        }
        stream.descriptor.value = descriptor;
        stream.size = static_cast<unsigned long>(status.st_size);
        stream.read = Read;
        stream.close = Close;
        return true;
    }

    FT_Open_Args Arguments() {
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        arguments.stream = &stream;
        return arguments;
    }

private:
    /// A count of 0 asks only whether the offset lies in the file, and answers 0 when it does.
    static unsigned long Read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0) return offset > stream->size ? 1 : 0;
        unsigned long done = 0;
        while (done < count) {
            const ssize_t got = pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                      static_cast<off_t>(offset + done));
            if (got <= 0) break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }

    static void Close(FT_Stream stream) { close(static_cast<int>(stream->descriptor.value)); }

    FT_StreamRec stream{};
};

class Library {
public:
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("Cannot start FreeType.");
    }
    ~Library() { FT_Done_FreeType(handle); }

    Face& Open(Typeface typeface, Script script) {
        Face& face = faces[static_cast<size_t>(script)][static_cast<size_t>(typeface)];
        if (!face.handle) face.handle = Load(kFontFiles[static_cast<size_t>(typeface)], script);
        return face;
    }

private:
    FT_Face Load(const char* file, Script script) {
        for (const char* folder : kFontFolders) {
            const std::string path = std::string(folder) + file;
            FontFile& opened = files.emplace_back();
            if (!opened.Open(path)) {
                files.pop_back();
                continue;
            }
            const FT_Open_Args arguments = opened.Arguments();
            FT_Face face = nullptr;
            if (FT_Open_Face(handle, &arguments, kFaceOfScript[static_cast<size_t>(script)], &face) == 0) return face;
        }
        throw std::runtime_error(std::string("The font ") + file + " is missing: install the package fonts-noto-cjk.");
    }

    FT_Library handle = nullptr;
    /// Each outlives its face, which FreeType closes with the library.
    std::deque<FontFile> files;
    std::array<std::array<Face, kFontFiles.size()>, kFaceOfScript.size()> faces;
};

Script currentScript = Script::Simplified;

Face& FaceOf(Typeface typeface) {
    static Library library;
    return library.Open(typeface, currentScript);
}

}  // namespace

Script Fonts::CurrentScript() { return currentScript; }

void Fonts::SetScript(Script script) { currentScript = script; }

CharacterMetrics Fonts::Measure(Typeface typeface, char32_t character) {
    Face& face = FaceOf(typeface);
    const auto [entry, isNew] = face.metrics.try_emplace(character);
    if (isNew) {
        const FT_UInt glyph = FT_Get_Char_Index(face.handle, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face.handle, glyph, FT_LOAD_NO_SCALE, &advance);
        entry->second = {glyph, static_cast<float>(advance) / face.handle->units_per_EM};
    }
    return entry->second;
}

Coverage Fonts::Rasterize(Typeface typeface, uint32_t glyph, int pixelSize) {
    Face& face = FaceOf(typeface);
    if (face.pixelSize != pixelSize) FT_Set_Pixel_Sizes(face.handle, 0, face.pixelSize = pixelSize);
    if (FT_Load_Glyph(face.handle, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_GlyphSlotRec& slot = *face.handle->glyph;
    Coverage shape{slot.bitmap_left, slot.bitmap_top, static_cast<int>(slot.bitmap.width),
                   static_cast<int>(slot.bitmap.rows)};
    shape.pixels.resize(shape.width * shape.height);
    for (int y = 0; y < shape.height; ++y) {
        std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, shape.width, shape.pixels.begin() + y * shape.width);
    }
    return shape;
}

}  // namespace fc
