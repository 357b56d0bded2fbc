/*
 * Turns a typed setting into a 32-bit integer, or into no value when the text does not fit the
 * accepted forms. StrToInt strips leading spaces and looks at the prefix, then hands the rest to
 * the hexadecimal or the decimal reader. Both readers refuse the whole text at the first bad
 * character.
 */
#include "simulation/IntegerText.h"

namespace poolwise {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::int32_t> readHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        // Leading zeros are not counted, so "$000000001F" reads as 31. Eight counted digits fill
        // the 32 bits exactly, and "$FFFFFFFF" reads as -1.
        if (significant > 0 || digit != 0) {
            if (++significant > 8) {
                return std::nullopt;
            }
        }
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    // The top bit is the sign bit.
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> readDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative side reaches one further, so "-2147483648" is read and "2147483648" refused.
    // Testing after every digit also keeps the 64-bit value from overflowing on long input.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return readHex(text.substr(2));
    }
    if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X')) {
        return readHex(text.substr(1));
    }
    return readDecimal(text);
}

} // namespace poolwise
