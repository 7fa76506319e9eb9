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
    /// Objects, containers and values each count as a level. Reading is recursive, so the stack sets a limit.
    static constexpr int kDeepestNesting = 256;

    /// Keeps damaged bytes from exhausting the stack or the memory.
    struct Reader : cereal::PortableBinaryInputArchive {
        Reader(std::istream& stream, size_t size) : PortableBinaryInputArchive(stream), itemsLeft(size) {}

        /// Every item of every container takes a byte at least.
        size_t itemsLeft;
        int depth = 0;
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

// The library calls these two around each thing that it reads.

template <class T>
void prologue(PortableBinaryInputArchive& archive, const T&) {
    using fc::package::BinaryObject;
    auto* reader = dynamic_cast<BinaryObject::Reader*>(&archive);
    if (reader && ++reader->depth > BinaryObject::kDeepestNesting) throw Exception("The save is nested too deeply.");
}

template <class T>
void epilogue(PortableBinaryInputArchive& archive, const T& read) {
    auto* reader = dynamic_cast<fc::package::BinaryObject::Reader*>(&archive);
    if (!reader) return;
    --reader->depth;
    // A container's count is checked here, before room is made for it.
    if constexpr (std::same_as<T, SizeTag<size_type&>>) {
        if (read.size > reader->itemsLeft) throw Exception("The save counts more items than it holds.");
        reader->itemsLeft -= read.size;
    }
}

}  // namespace cereal
