/*
 * Converts between whole pence and pound text with integer arithmetic. FormatPence accepts any
 * amount, while ParsePence is stricter and returns nothing for text it cannot read or an amount
 * above the limit.
 */
#include "ledger/Money.h"

#include <cctype>

namespace poolwise {
namespace {

constexpr std::string_view Pound = "\xC2\xA3";

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string FormatPence(Pence pence) {
    // The magnitude as unsigned, so that the lowest int64 is formatted too.
    const bool negative = pence < 0;
    // Unsigned subtraction wraps, so -5 gives 5 without negating a signed value.
    const std::uint64_t magnitude =
        negative ? 0U - static_cast<std::uint64_t>(pence) : static_cast<std::uint64_t>(pence);
    const std::string pounds = std::to_string(magnitude / 100);
    std::string grouped;
    for (std::size_t i = 0; i < pounds.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234 has three
        // left after the 1, giving 1,234.
        if (i > 0 && (pounds.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += pounds[i];
    }
    const std::uint64_t rest = magnitude % 100;
    std::string text = negative ? "-" : "";
    text += Pound;
    text += grouped;
    text += '.';
    text += static_cast<char>('0' + rest / 10);
    text += static_cast<char>('0' + rest % 10);
    return text;
}

std::optional<Pence> ParsePence(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.substr(0, Pound.size()) == Pound) {
        text.remove_prefix(Pound.size());
    }
    Pence pounds = 0;
    bool anyDigit = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '.'; ++i) {
        // Commas are skipped wherever they follow a digit, so grouping is not checked: "12,34"
        // reads as 1234 pounds.
        if (text[i] == ',' && anyDigit) {
            continue;
        }
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        anyDigit = true;
        pounds = pounds * 10 + (text[i] - '0');
        // Tested after each digit, so a long row of digits stops here before it can overflow.
        if (pounds > MaxEnteredPence / 100) {
            return std::nullopt;
        }
    }
    Pence pence = 0;
    if (i < text.size()) {
        const std::string_view fraction = text.substr(i + 1);
        if (fraction.empty() || fraction.size() > 2) {
            return std::nullopt;
        }
        for (char c : fraction) {
            if (!isDigit(c)) {
                return std::nullopt;
            }
        }
        // A single digit means tens of pence: "12.5" gives 50, "12.05" gives 5.
        pence = (fraction[0] - '0') * 10 + (fraction.size() == 2 ? fraction[1] - '0' : 0);
        anyDigit = true;
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    const Pence total = pounds * 100 + pence;
    // Catches pence on top of the largest pounds: 100,000,000.01 passes the test in the loop but
    // not this one.
    if (total > MaxEnteredPence) {
        return std::nullopt;
    }
    return total;
}

} // namespace poolwise
