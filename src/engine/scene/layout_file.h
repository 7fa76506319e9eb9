/// Reads a layout file and expands its styles, includes, repeats and constants into plain elements. The format is
/// described in docs/layouts.md.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fc {

struct LayoutPlace {
    std::string_view file;
    int line = 0;
};

/// Its message starts with the file and the line.
class LayoutError : public std::runtime_error {
public:
    LayoutError(LayoutPlace place, std::string_view message);
};

struct LayoutElement {
    struct Attribute {
        std::string name;
        std::string value;
        LayoutPlace place;
    };

    const Attribute* Find(std::string_view name) const;
    /// Throws when the element lacks it.
    const std::string& Require(std::string_view name) const;

    std::string tag;
    LayoutPlace place;
    std::vector<Attribute> attributes;
    std::string text;
    std::vector<LayoutElement> children;
};

/// The shipped file of a layout's name.
std::string LayoutPath(std::string_view name);
/// The top-level elements of that layout.
std::vector<LayoutElement> ReadLayout(std::string_view name);
/// Files are parsed once; this drops them, and with them the file names in every LayoutPlace.
void ForgetLayoutFiles();

}  // namespace fc
