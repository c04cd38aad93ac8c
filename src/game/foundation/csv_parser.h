// Comma-separated text as rows of cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::foundation {

using CsvRow = std::vector<std::string>;

struct CsvParser2 {
    // Cells are not trimmed, and an empty line is a row with no cells. In a quoted cell, a doubled quote is one quote
    // and a line break is CR LF.
    static std::vector<CsvRow> Parse(std::string_view text);
};

}  // namespace game::foundation
