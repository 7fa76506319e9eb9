#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <memory>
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
    FT_Face Load(const char* file, Script script) const {
        for (const char* folder : kFontFolders) {
            const std::string path = std::string(folder) + file;
            FT_Face face = nullptr;
            if (FT_New_Face(handle, path.c_str(), kFaceOfScript[static_cast<size_t>(script)], &face) == 0) return face;
        }
        throw std::runtime_error(std::string("The font ") + file + " is missing: install the package fonts-noto-cjk.");
    }

    FT_Library handle = nullptr;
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
