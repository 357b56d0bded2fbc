/*
 * Turns the text of a results file into checked draws. ReadDrawCsv splits the text into records,
 * learns from the header where each column lies, then builds one draw from each later record that
 * is not blank; the first fault empties the result and ends the reading. The small parsers report
 * bad input as an empty string or an empty optional, and ReadDrawCsv makes that into a sentence
 * with the record's line. IsoDateOf needs no CSV and brings three ways of writing a date to one.
 * Nothing is kept between calls.
 */
#include "ledger/DrawCsv.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace poolwise {
namespace {

struct Record {
    // Not the record's index: quoted line breaks make one record span several lines, so the two
    // can drift apart.
    int line = 0;
    std::vector<std::string> fields;
};

// Splits CSV text into records. A quoted field may hold commas, doubled
// quotes and line breaks; a record ends at LF, CR LF or a lone CR outside
// quotes.
std::vector<Record> SplitRecords(std::string_view text) {
    std::vector<Record> records;
    Record record{1, {}};
    std::string field;
    bool quoted = false;
    int line = 1;
    // Closes the last field along with the record, so even an empty line gives a record of one
    // empty field. The moved-from string is cleared because its content is unspecified after the
    // move.
    auto endRecord = [&](int nextLine) {
        record.fields.push_back(std::move(field));
        field.clear();
        records.push_back(std::move(record));
        record = Record{nextLine, {}};
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote and does not close the field: "a""b" in the
                // file gives a"b.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
                continue;
            }
            // Counts CR LF once, at its LF, and a lone CR by itself, so that the line numbers of
            // later records stay right.
            if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
                ++line;
            }
            field += c;
            continue;
        }
        // A quote opens quoted text anywhere in a field, not just at its start: ab"c,d" is the
        // single field abc,d.
        if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.fields.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            ++line;
            endRecord(line);
        } else {
            field += c;
        }
    }
    // The last record may lack a line end. After a final line end there is no field and no open
    // quote, so no extra record is added; a text ending in "a," still gives two fields, the second
    // empty.
    if (!field.empty() || !record.fields.empty() || quoted) {
        endRecord(line);
    }
    return records;
}

std::string Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// True also for a row of nothing but commas, as a spreadsheet may write for an empty row.
bool IsBlank(const Record& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](const std::string& f) { return Trimmed(f).empty(); });
}

// A header cell in lower case without spaces or underscores, so that
// "Draw Date", "DrawDate" and "draw_date" are one name.
std::string HeaderKey(std::string_view cell) {
    std::string key;
    for (char c : cell) {
        if (c != ' ' && c != '_' && c != '\t') {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return key;
}

inline constexpr int DateColumn = 0;
inline constexpr int BonusColumn = 7; // 1..6 are the balls
inline constexpr int Columns = 8;

// Which of the draw's columns a header cell names, or none.
std::optional<int> ColumnOf(std::string_view cell) {
    const std::string key = HeaderKey(cell);
    if (key == "drawdate" || key == "date") {
        return DateColumn;
    }
    if (key == "bonusball" || key == "bonus") {
        return BonusColumn;
    }
    for (int ball = 1; ball <= NumbersPerLine; ++ball) {
        const std::string digit = std::to_string(ball);
        if (key == "ball" + digit || key == "n" + digit) {
            return ball;
        }
    }
    return std::nullopt;
}

// Indexed by column number, and worded to follow "The header names no column for ".
const std::array<const char*, Columns> ColumnNames = {
    "a draw date", "Ball 1", "Ball 2", "Ball 3", "Ball 4", "Ball 5", "Ball 6", "a bonus ball"};

// Accepts digits alone: a sign, a space or an empty text gives none. The limit on digits also
// keeps `value` from overflowing, as callers pass 2 or 4, so it is at most 9999. "07" gives 7.
std::optional<int> SmallNumber(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// 2024 and 2000 are leap years; 1900 is not, being divisible by 100 but not by 400.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Empty when the day does not exist. The month is checked before it indexes Days, which has twelve
// entries.
std::string IsoDate(int year, int month, int day) {
    static constexpr std::array<int, 12> Days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return {};
    }
    // February 2024 gives 28 + 1 = 29, so 29 February passes there and is refused in 2025.
    const int last =
        Days[static_cast<std::size_t>(month - 1)] + (month == 2 && IsLeap(year) ? 1 : 0);
    if (day > last) {
        return {};
    }
    std::string text = std::to_string(year);
    // Pads the year to four digits, 26 becoming 0026. The min keeps the unsigned subtraction from
    // wrapping round if the year is longer than that.
    text.insert(0, 4 - std::min<std::size_t>(4, text.size()), '0');
    text += month < 10 ? "-0" : "-";
    text += std::to_string(month);
    text += day < 10 ? "-0" : "-";
    text += std::to_string(day);
    return text;
}

std::optional<int> MonthOfName(std::string_view name) {
    static constexpr std::array<std::string_view, 12> Names = {
        "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    if (name.size() != 3) {
        return std::nullopt;
    }
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == lower) {
            return static_cast<int>(i + 1);
        }
    }
    return std::nullopt;
}

// Neighbouring separators give empty parts, and an empty text gives one empty part. The parts are
// views into `text`, which must outlive them.
std::vector<std::string_view> Parts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Runs one step past the last character so that the part after the last separator is added
    // too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

std::string IsoDateOf(std::string_view text) {
    // A first part of four characters settles the form as year first; if the rest then fails, no
    // other form is tried.
    if (const auto iso = Parts(text, '-'); iso.size() == 3 && iso[0].size() == 4) {
        const auto year = SmallNumber(iso[0], 4);
        const auto month = SmallNumber(iso[1], 2);
        const auto day = SmallNumber(iso[2], 2);
        return year && month && day ? IsoDate(*year, *month, *day) : std::string();
    }
    // Only a three-letter English month name fits here, in any case, so 16-12-2026 is refused. The
    // year needs all four digits.
    if (const auto named = Parts(text, '-'); named.size() == 3) {
        const auto day = SmallNumber(named[0], 2);
        const auto month = MonthOfName(named[1]);
        const auto year = named[2].size() == 4 ? SmallNumber(named[2], 4) : std::nullopt;
        return year && month && day ? IsoDate(*year, *month, *day) : std::string();
    }
    // The day comes first: 03/04/2026 is 3 April and gives 2026-04-03. Spaces around the date are
    // not removed here; ReadDrawCsv trims its cells first.
    if (const auto slashed = Parts(text, '/'); slashed.size() == 3) {
        const auto day = SmallNumber(slashed[0], 2);
        const auto month = SmallNumber(slashed[1], 2);
        const auto year = slashed[2].size() == 4 ? SmallNumber(slashed[2], 4) : std::nullopt;
        return year && month && day ? IsoDate(*year, *month, *day) : std::string();
    }
    return {};
}

DrawCsvResult ReadDrawCsv(std::string_view text) {
    DrawCsvResult result;
    // Drops the draws read so far, so that a refused file never gives part of its rows.
    auto refuse = [&result](int line, std::string error) {
        result.draws.clear();
        result.errorLine = line;
        result.error = std::move(error);
        return result;
    };
    // Left in place, the mark would become part of the first header cell, which would then match
    // no column name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    const std::vector<Record> records = SplitRecords(text);
    auto record = records.begin();
    while (record != records.end() && IsBlank(*record)) {
        ++record;
    }
    if (record == records.end()) {
        return refuse(1, "The file holds no header line naming the draw's columns.");
    }
    // For each of the draw's columns, its field index in the file. When two header cells name the
    // same column, the first one counts.
    std::array<std::optional<std::size_t>, Columns> where{};
    for (std::size_t i = 0; i < record->fields.size(); ++i) {
        const auto column = ColumnOf(Trimmed(record->fields[i]));
        if (column && !where[static_cast<std::size_t>(*column)]) {
            where[static_cast<std::size_t>(*column)] = i;
        }
    }
    for (std::size_t column = 0; column < Columns; ++column) {
        if (!where[column]) {
            return refuse(record->line, std::string("The header names no column for ") +
                                            ColumnNames[column] + ".");
        }
    }
    // A file with a header and no rows is accepted and gives no draws.
    for (++record; record != records.end(); ++record) {
        if (IsBlank(*record)) {
            continue;
        }
        // A row shorter than the header yields empty cells, which the date and number checks below
        // refuse.
        auto cell = [&](std::size_t column) {
            const std::size_t index = *where[column];
            return index < record->fields.size() ? Trimmed(record->fields[index]) : std::string();
        };
        CsvDraw draw;
        draw.line = record->line;
        const std::string date = cell(DateColumn);
        draw.date = IsoDateOf(date);
        if (draw.date.empty()) {
            return refuse(record->line, "The date \"" + date + "\" cannot be read.");
        }
        std::array<std::int32_t, NumbersPerLine + 1> balls{};
        for (std::size_t column = 1; column < Columns; ++column) {
            const std::string value = cell(column);
            const auto number = SmallNumber(value, 2);
            if (!number || *number < 1 || *number > 49) {
                return refuse(record->line,
                              "The number \"" + value + "\" in " +
                                  (column == BonusColumn ? "the bonus ball" : ColumnNames[column]) +
                                  " is not a number from 1 to 49.");
            }
            // Compares with the balls already read in this row: column 3 looks at balls[0] and
            // balls[1], and the bonus, column 7, at all six before it.
            for (std::size_t earlier = 0; earlier + 1 < column; ++earlier) {
                if (balls[earlier] == *number) {
                    return refuse(record->line,
                                  "The number " + value + " is there more than once.");
                }
            }
            balls[column - 1] = *number;
        }
        // `balls` holds the six main numbers in header-name order, Ball 1 first, and then the
        // bonus.
        std::copy_n(balls.begin(), NumbersPerLine, draw.numbers.begin());
        draw.bonus = balls[NumbersPerLine];
        result.draws.push_back(std::move(draw));
    }
    return result;
}

} // namespace poolwise
