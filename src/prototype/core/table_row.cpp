/*
 * A table's text is cut into lines and each line into fields, which stay text until a caller asks
 * for a number. A missing column or a malformed number throws BadField at that moment, not while
 * the table is being split.
 */
#include "prototype/core/table_row.h"

#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "prototype/core/debug_helper.h"

namespace fc::prototype {
namespace {

template <class Number>
Number Required(std::optional<Number> number, std::string_view text) {
    if (!number) throw BadField(fmt::format("\"{}\" is not a number", text));
    return *number;
}

}  // namespace

std::vector<TableRow> TableRow::AllOf(std::string_view file) {
    const auto lines = Split(file, '\n');
    std::vector<TableRow> rows;
    // Index 0 is the header, and the piece after the last line feed is left out. So "h\na\nb"
    // gives only the row "a", with number 1: a last line needs its line feed to count.
    for (int i = 1; i + 1 < std::ssize(lines); ++i) rows.emplace_back(i, lines[i]);
    return rows;
}

// The line and its fields are copied, so a row may outlive the file's text.
TableRow::TableRow(int number, std::string_view line) : number(number), line(line) {
    for (const std::string_view field : Split(line, '|')) fields.emplace_back(field);
}

const std::string& TableRow::Text(size_t column) const {
    if (column >= fields.size()) throw BadField(fmt::format("there is no column {}", column));
    return fields[column];
}

int TableRow::Int(size_t column) const { return Required(ParseInt(Text(column)), Text(column)); }

float TableRow::Float(size_t column) const { return Required(ParseFloat(Text(column)), Text(column)); }

int RandomAttribue(std::string_view range) {
    const auto bounds = Split(range, '~');
    // Exactly one "~" is required: "5" and "1~2~3" both throw, while "3~7" draws from 3 to 6.
    if (bounds.size() != 2) throw BadField(fmt::format("\"{}\" is not a range", range));
    const int min = Required(ParseInt(bounds[0]), bounds[0]);
    const int max = Required(ParseInt(bounds[1]), bounds[1]);
    DebugHelper::Log("===RandomAttribue=== min:{} max:{}", min, max);
    return Random::Range(min, max);
}

}  // namespace fc::prototype
