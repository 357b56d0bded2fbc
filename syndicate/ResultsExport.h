#pragma once
// Results taken out of the program: the lines of a results list as plain
// text, and their members, tiers and prizes as comma-separated values.

#include <cstdint>
#include <string>
#include <vector>

namespace poolwise {

// The prize tiers as a table's column names them.
inline constexpr const char* ResultTierNames[5] = {"3 matches", "4 matches", "5 matches",
                                                   "5 matches + bonus", "6 matches"};

struct ResultRow {
    std::string member; // UTF-8
    int tier = 0;       // 0..4
    std::int64_t prize = 0;
};

// `line` with each control character (a line break, a tab...) shown as a
// space, so that it stays one line. UTF-8.
std::string OneLine(const std::string& line);

// Every line, then the total, each ended by a line feed and each one line
// whatever the names in it hold. UTF-8.
std::string ResultsText(const std::vector<std::string>& lines, const std::string& total);

// A header "member,tier,prize" and one record a row, fields quoted where
// they need it, records ended by CR LF.
std::string ResultsCsv(const std::vector<ResultRow>& rows);

// One field as comma-separated values write it. A field beginning with =,
// +, -, @, a tab or a carriage return is written after a ' so that a
// spreadsheet shows it as text, never runs it as a formula.
std::string CsvField(const std::string& field);

} // namespace poolwise
