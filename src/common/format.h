/// Formatting with a format that is known only at run time, such as a translated one. Placeholders are "{0}", "{1}"...
#pragma once

#include <fmt/core.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace fc {

class TextFormat {
public:
    /// Throws when the format is null or names an argument that is not there.
    template <class... Args>
    static std::string Format(const char* format, const Args&... args) {
        return Fill(format, fmt::make_format_args(args...));
    }
    /// The same with a list of arguments, which must not be null.
    static std::string FormatList(const char* format, const std::vector<std::string>* args);

private:
    static std::string Fill(const char* format, fmt::format_args args);
};

/// The name of a type with its namespaces, joined by ".".
std::string FullTypeName(const std::type_info& type);

}  // namespace fc
