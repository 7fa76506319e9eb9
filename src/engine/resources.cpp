/*
 * Resolves paths to pictures, clips, sounds, text and templates. The first lookup of a picture,
 * clip set or sound reads the index into maps, and later ones search those maps. Templates are
 * built on first request and kept by path, while text is read from the device's files at each
 * call. Clear drops the index and the templates, so the next request loads them anew.
 */
#include "engine/resources.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/scene/layout_builder.h"
#include "engine/scene/layout_file.h"
#include "engine/scene/scene.h"

namespace fc {
namespace {

const std::string kFolder = "res/";

template <class Value>
using ByPath = std::map<std::string, Value, std::less<>>;

template <class Value>
const Value* Lookup(const ByPath<Value>& map, std::string_view path) {
    const auto found = map.find(path);
    return found == map.end() ? nullptr : &found->second;
}

/// What the asset pipeline has made, as it lists it.
struct Index {
    ByPath<SpriteData> sprites;
    ByPath<ClipSet> clips;
    ByPath<AudioClipData> sounds;

    void Read(const nlohmann::json& json) {
        const auto pair = [](const nlohmann::json& v) { return Vec2(v.at(0).get<float>(), v.at(1).get<float>()); };
        for (const auto& [path, entry] : json.at("sprites").items()) {
            const auto& border = entry.at("border");
            sprites[path] = {path, kFolder + path + ".png", pair(entry.at("size")), pair(entry.at("pivot")),
                             Edges{border.at(0), border.at(1), border.at(2), border.at(3)}};
        }
        for (const auto& [path, set] : json.at("clips").items()) {
            for (const auto& [name, entry] : set.items()) {
                SpriteClip& clip = clips[path][name] = {{}, entry.at("fps"), entry.at("loop")};
                // Sprites must be read before clips, because a frame keeps the address of its
                // sprite's entry; a std::map leaves entries in place as it grows. A frame that
                // names an unknown sprite throws and ends the reading, with the entries made so
                // far left in the index.
                for (const std::string frame : entry.at("frames")) clip.frames.emplace_back(&sprites.at(frame));
            }
        }
        for (const auto& [path, entry] : json.at("sounds").items()) {
            sounds[path] = {path, kFolder + entry.at("file").get<std::string>(), entry.at("seconds")};
        }
    }
};

std::optional<Index> loadedIndex;
ByPath<Handle<Object>> templates;

const Index& TheIndex() {
    if (!loadedIndex) {
        // The index exists before it is filled, so a missing or malformed file is not tried again
        // at each lookup; it stays empty or partly filled until Clear.
        loadedIndex.emplace();
        if (const auto text = Resources::TryText(kFolder + "index.json")) {
            Faults::Contain([&] { loadedIndex->Read(nlohmann::json::parse(*text)); });
        }
    }
    return *loadedIndex;
}

template <class Resource>
Resource Required(Resource resource, const std::string& kind, std::string_view path) {
    if (!resource) Faults::Report("missing " + kind + " \"" + std::string(path) + "\"");
    return resource;
}

}  // namespace

Sprite Resources::GetSprite(std::string_view path) { return Required(TrySprite(path), "picture", path); }

Sprite Resources::TrySprite(std::string_view path) { return Sprite(Lookup(TheIndex().sprites, path)); }

std::vector<Sprite> Resources::AllSprites(std::string_view prefix) {
    const auto& sprites = TheIndex().sprites;
    std::vector<Sprite> found;
    // Sorted keys put all matches side by side: with "a/x", "ui/a", "ui/b" and "w", the prefix
    // "ui/" starts at "ui/a" and stops at "w". An empty prefix gives every sprite.
    for (auto at = sprites.lower_bound(prefix); at != sprites.end() && at->first.starts_with(prefix); ++at) {
        found.emplace_back(&at->second);
    }
    return found;
}

const ClipSet* Resources::GetClips(std::string_view path) { return Required(TryClips(path), "clips", path); }

const ClipSet* Resources::TryClips(std::string_view path) { return Lookup(TheIndex().clips, path); }

AudioClip Resources::GetSound(std::string_view path) { return Required(TrySound(path), "sound", path); }

AudioClip Resources::TrySound(std::string_view path) { return AudioClip(Lookup(TheIndex().sounds, path)); }

std::optional<std::string> Resources::TryText(std::string_view path) {
    const ShippedFiles* files = Engine::CurrentDevices().files;
    return files ? files->Read(path) : std::nullopt;
}

Object& Resources::GetTemplate(std::string_view path) {
    // An entry whose handle has become empty counts as unknown, and the template is built again in
    // its place.
    if (const auto* known = Lookup(templates, path); known && *known) return **known;
    Object& built = LayoutBuilder::BuildTemplate(path);
    // Stored after the build, so a layout that throws leaves no entry behind.
    templates[std::string(path)] = built;
    return built;
}

// Tells that the layout file can be read, not that it would build.
bool Resources::HasTemplate(std::string_view path) { return TryText(LayoutPath(path)).has_value(); }

void Resources::Clear() {
    // Sprites and clip sets handed out earlier point into this index and must not be used after it
    // is gone.
    loadedIndex.reset();
    templates.clear();
    ForgetLayoutFiles();
}

}  // namespace fc
