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

// Every line, then the total, each ended by a line feed. UTF-8.
std::string ResultsText(const std::vector<std::string>& lines, const std::string& total);

// A header "member,tier,prize" and one record a row, fields quoted where
// they need it, records ended by CR LF.
std::string ResultsCsv(const std::vector<ResultRow>& rows);

// One field as comma-separated values write it.
std::string CsvField(const std::string& field);

} // namespace poolwise
