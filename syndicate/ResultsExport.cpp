/*
 * Turns result lines into plain text and result rows into comma-separated values. Names may hold
 * any character, so the text side flattens control characters to keep one line per result, while
 * the CSV side keeps them and relies on quoting.
 */
#include "syndicate/ResultsExport.h"

#include <string_view>

namespace poolwise {

std::string OneLine(const std::string& line) {
    std::string shown;
    shown.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Unsigned, because where char is signed the bytes from 0x80 up would be negative and pass
        // for control characters.
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) {
            // Both bytes go as one space: C2 85 becomes a space, but C2 A3, the pound sign, is
            // kept.
            shown += ' ';
        } else if (byte == 0xC2 && i + 1 < line.size() &&
                   static_cast<unsigned char>(line[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(line[i + 1]) <= 0x9F) {
            shown += ' '; // U+0080..U+009F, the second set of control characters
            ++i;
        } else {
            shown += line[i];
        }
    }
    return shown;
}

std::string ResultsText(const std::vector<std::string>& lines, const std::string& total) {
    std::string text;
    for (const std::string& line : lines) {
        text += OneLine(line);
        text += '\n';
    }
    text += OneLine(total);
    text += '\n';
    return text;
}

std::string CsvField(const std::string& field) {
    // A spreadsheet takes a cell beginning so as a formula; the quote mark
    // makes it text, and the spreadsheet does not show it.
    const bool formula = !field.empty() &&
                         std::string_view("=+-@\t\r").find(field.front()) != std::string_view::npos;
    std::string cell = formula ? "'" + field : field;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    // Quote marks inside are doubled, so =a,"b" comes out as "'=a,""b""".
    std::string quoted = "\"";
    for (char c : cell) {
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
        // The tier indexes the name table unchecked, so it must be 0 to 4.
        csv += CsvField(ResultTierNames[row.tier]);
        csv += ',';
        // The prize is a plain number and skips CsvField, which would put a ' before a minus sign.
        csv += std::to_string(row.prize);
        csv += "\r\n";
    }
    return csv;
}

} // namespace poolwise
