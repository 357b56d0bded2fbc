#include "syndicate/ResultsExport.h"

namespace poolwise {

std::string ResultsText(const std::vector<std::string>& lines, const std::string& total) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    text += total;
    text += '\n';
    return text;
}

std::string CsvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (char c : field) {
        if (c == '"') {
            quoted += '"';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string ResultsCsv(const std::vector<ResultRow>& rows) {
    std::string csv = "member,tier,prize\r\n";
    for (const ResultRow& row : rows) {
        csv += CsvField(row.member);
        csv += ',';
        csv += CsvField(ResultTierNames[row.tier]);
        csv += ',';
        csv += std::to_string(row.prize);
        csv += "\r\n";
    }
    return csv;
}

} // namespace poolwise
