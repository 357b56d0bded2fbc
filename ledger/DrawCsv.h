#pragma once
// Past draws read from a CSV file of results, in the form lottery operators
// publish: a header naming a date column, six ball columns and a bonus
// column, in any order and any case, other columns ignored.

#include "syndicate/SharedState.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace poolwise {

struct CsvDraw {
    int line = 0;     // where its record starts in the file, from 1
    std::string date; // YYYY-MM-DD
    NumberRow numbers{};
    std::int32_t bonus = 0;
};

struct DrawCsvResult {
    std::vector<CsvDraw> draws; // in the file's order; empty when refused
    int errorLine = 0;          // the line that refused the file; 0 if none
    std::string error;          // what is wrong there, a sentence; empty if none
    bool ok() const { return error.empty(); }
};

// Reads the whole of `text` (UTF-8, an optional byte-order mark, LF or CR LF
// line ends, fields quoted as CSV quotes them, blank lines skipped). One bad
// row refuses the whole file: a number outside 1..49, a number repeated
// (the bonus among the six included), or a date that is not a real date in
// one of the forms 2026-12-16, 16-Dec-2026 or 16/12/2026.
DrawCsvResult ReadDrawCsv(std::string_view text);

// "2026-12-16" for a date in any of the forms above; empty for anything else.
std::string IsoDateOf(std::string_view text);

} // namespace poolwise
