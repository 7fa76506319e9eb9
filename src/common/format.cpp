/*
 * Fills run-time formats through fmt, and turns compiler type names into dotted ones.
 */
#include "common/format.h"

#include <cxxabi.h>
#include <fmt/args.h>
#include <fmt/format.h>

#include <memory>

#include "engine/base/strings.h"

namespace fc {

std::string TextFormat::FormatList(const char* format, const std::vector<std::string>* args) {
    // A null format is left for Fill to report, so it gives the same message here as in Format,
    // even when the list is null too.
    if (format && !args) throw std::invalid_argument("Args is invalid.");
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    if (args) {
        // Stored by reference to spare a copy; the list outlives the call to Fill.
        for (const std::string& argument : *args) store.push_back(std::cref(argument));
    }
    return Fill(format, store);
}

std::string TextFormat::Fill(const char* format, fmt::format_args args) {
    if (!format) throw std::invalid_argument("Format is invalid.");
    static fmt::basic_memory_buffer<char, 1024> buffer;
    buffer.clear();
    fmt::vformat_to(fmt::appender(buffer), format, args);
    return fmt::to_string(buffer);
}

std::string FullTypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `std::free`. When demangling fails it is
    // null and the raw name is used. The type fc::Language reads as "fc.Language".
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(name ? name.get() : type.name(), "::", ".");
}

}  // namespace fc
