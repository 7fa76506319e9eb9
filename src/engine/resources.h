/// Pictures, animation clips, sounds and templates by path, each loaded once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/sound/audio_clip.h"

namespace fc {

class Object;

/// A Get of a missing resource is listed as a fault and gives an empty one; a Try is silent.
class Resources {
public:
    static Sprite GetSprite(std::string_view path);
    static Sprite TrySprite(std::string_view path);
    /// The sprites whose path starts with `prefix`, sorted by path.
    static std::vector<Sprite> AllSprites(std::string_view prefix);

    static const ClipSet* GetClips(std::string_view path);
    static const ClipSet* TryClips(std::string_view path);

    static AudioClip GetSound(std::string_view path);
    static AudioClip TrySound(std::string_view path);

    /// A shipped file by its path in the shipped folder.
    static std::optional<std::string> TryText(std::string_view path);

    /// The object of the layout "scenes/<path>.xml", kept outside the scene to be cloned. Throws when the layout is
    /// missing or wrong.
    static Object& GetTemplate(std::string_view path);
    static bool HasTemplate(std::string_view path);

    static void Clear();
};

}  // namespace fc
