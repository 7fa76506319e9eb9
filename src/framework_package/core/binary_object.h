/// The payload of a binary save: the name of the object's class, then the members that its `serialize` lists. Include
/// <cereal/types/...> for the containers among them.
#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <sstream>

#include "common/format.h"

namespace fc::package {

class BinaryObject {
public:
    /// Knows how many bytes there are, and so which counts cannot be true.
    struct Reader : cereal::PortableBinaryInputArchive {
        Reader(std::istream& stream, size_t size) : PortableBinaryInputArchive(stream), size(size) {}
        size_t size;
    };

    template <class T>
    static std::string Serialize(const T& object) {
        std::ostringstream bytes;
        cereal::PortableBinaryOutputArchive{bytes}(FullTypeName(typeid(T)), object);
        return std::move(bytes).str();
    }

    /// Throws when the bytes are damaged or hold another class.
    template <class T>
    static T Deserialize(const std::string& bytes) {
        std::istringstream stream(bytes);
        Reader read(stream, bytes.size());
        std::string className;
        read(className);
        if (className != FullTypeName(typeid(T))) throw std::runtime_error("The save is no " + FullTypeName(typeid(T)));
        T object{};
        read(object);
        return object;
    }
};

}  // namespace fc::package

namespace cereal {

/// Called after a container's count has been read and before room is made for it.
template <class Count>
void epilogue(PortableBinaryInputArchive& archive, const SizeTag<Count>& count) {
    const auto* reader = dynamic_cast<const fc::package::BinaryObject::Reader*>(&archive);
    if (reader && count.size > reader->size) throw Exception("The save counts more items than it holds.");
}

}  // namespace cereal
