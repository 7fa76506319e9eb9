/*
 * Makes readable type names for messages, and the error for a handle used while empty.
 */
#include "engine/base/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace fc {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), {}, {}, {}), std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Searching back from the first '<' ignores scopes inside template arguments:
    // "fc::Event<fc::Object>" gives "Event<fc::Object>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // The type given is a pointer, so this drops the final '*'.
    name.pop_back();
    throw std::logic_error("an empty handle to a " + name + " was used");
}

}  // namespace fc
