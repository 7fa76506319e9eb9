/// Assets by address and by label. A load ends at the start of the next frame, in the order asked.
///
/// The shipped catalogue is a JSON list of {"address", "path", "labels"}, where the path is that of a template, a
/// picture or a shipped file. An address that it does not list stands for the resource of that path.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/time/task.h"

namespace fc {

class Object;

struct TextAsset {
    /// The file's name without folder and extension.
    std::string name;
    std::string text;
};

/// Refers to one load and what it gave, or to none. Dropping it releases nothing.
class AssetLoad {
public:
    /// From the start of the load until it is released.
    bool IsValid() const { return result && !result->isReleased; }
    /// Destroys the instance, or calls off a load that is under way, whose task then never ends.
    void Release() const;

    /// Fails when there is no such asset.
    const Task& Done() const { return done; }

    // Each is empty until a load of its kind has succeeded.
    Handle<Object> Instance() const { return result ? result->instance : nullptr; }
    Sprite LoadedSprite() const { return result ? result->sprite : Sprite(); }
    std::vector<TextAsset> Texts() const { return result ? result->texts : std::vector<TextAsset>(); }

private:
    friend class AddressedAssets;

    struct Result {
        Handle<Object> instance;
        Sprite sprite;
        std::vector<TextAsset> texts;
        bool isReleased = false;
    };

    std::shared_ptr<Result> result;
    Task done;
};

class AddressedAssets {
public:
    static constexpr std::string_view kCatalogFile = "package/catalog.json";

    /// A copy of a template under `parent`, with its local place.
    static AssetLoad Instantiate(std::string address, Object& parent);
    static AssetLoad LoadSprite(std::string address);
    /// Every file that carries all of the labels, in the catalogue's order.
    static AssetLoad LoadTexts(std::vector<std::string> labels);

    /// For the engine.
    static void CompleteLoads();
    static void Reset();

private:
    static AssetLoad Start(std::function<void(AssetLoad::Result&)> fetch);
};

}  // namespace fc
