/// An object's place in the scene as a text, for labels and dictionary keys.
#pragma once

#include "engine/base/strings.h"
#include "engine/scene/object.h"

namespace fc::package::Utility {

struct Path {
    /// Every name from the top down, each after a "/"; empty for null.
    static std::string GetPath(const Object* object) {
        return object ? GetPath(object->Parent().Get()) + "/" + object->name : "";
    }

    /// Without the canvas that tools put around a template, and without a leading "/".
    static std::string GetPathWithoutCanvasEnvironment(const Object* object) {
        std::string path = ReplaceAll(GetPath(object), "/Canvas (Environment)", "");
        return path.erase(0, path.find_first_not_of('/'));
    }
};

}  // namespace fc::package::Utility
