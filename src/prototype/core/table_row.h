/// The lines of a table file, whose fields are joined by "|".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fc::prototype {

/// A field that is missing or is not the number that it should be.
struct BadField : std::runtime_error {
    using runtime_error::runtime_error;
};

class TableRow {
public:
    /// The lines between the header and the last line feed.
    static std::vector<TableRow> AllOf(std::string_view file);

    TableRow(int number, std::string_view line);

    /// Counted from 1.
    int Number() const { return number; }
    const std::string& Line() const { return line; }

    // These throw BadField.
    const std::string& Text(size_t column) const;
    int Int(size_t column) const;
    float Float(size_t column) const;

private:
    int number;
    std::string line;
    std::vector<std::string> fields;
};

/// Draws from a range written "min~max", up to but not including max. Throws BadField.
int RandomAttribue(std::string_view range);

}  // namespace fc::prototype
