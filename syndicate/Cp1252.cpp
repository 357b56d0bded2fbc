/*
 * Converts member names between Windows-1252 bytes and UTF-8, and lower-cases single bytes. Both
 * directions go through a code point and share one table for 0x80 to 0x9F, so they stay each
 * other's inverse. Decoding accepts every byte, while encoding fails as a whole on the first
 * character it cannot place.
 */
#include "syndicate/Cp1252.h"

#include <array>
#include <cstdint>

namespace poolwise::cp1252 {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest equal their byte value.
constexpr std::array<char32_t, 32> HighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The table is indexed from 0x80: byte 0x99 is entry 25, code point 0x2122.
char32_t decodeByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return HighControls[static_cast<std::size_t>(byte - 0x80)];
    }
    return byte;
}

// Code points 0x80 to 0x9F are left to the table search, as only the five unassigned ones stand
// for themselves: 0x81 is found at index 1 and gives byte 0x81, while 0x80 is not found and gives
// nothing.
std::optional<unsigned char> encodeCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Three bytes are enough, since the highest code point decodeByte yields is 0x2122. For 0x20AC the
// last branch writes E2, 82, AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::string toUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        appendUtf8(out, decodeByte(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0;
        std::size_t extra = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            cp = lead & 0x1Fu;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            cp = lead & 0x0Fu;
            extra = 2;
        } else {
            // A stray continuation byte, 0x80 to 0xBF, matches no lead pattern and is refused here
            // too.
            return std::nullopt; // four-byte sequences are far outside the code page
        }
        // i + extra is the index of the sequence's last byte, so this keeps the loop below inside
        // the text.
        if (i + extra >= utf8.size()) {
            return std::nullopt; // cut short
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each continuation byte adds six bits: C3 A9 starts as 3, and (3 << 6) | 0x29 gives
            // 0xE9.
            cp = (cp << 6) | (next & 0x3Fu);
        }
        const auto byte = encodeCodePoint(cp);
        if (!byte) {
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*byte));
        i += extra + 1;
    }
    return out;
}

bool canEncode(char32_t codePoint) {
    return encodeCodePoint(codePoint).has_value();
}

unsigned char toLower(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') {
        return static_cast<unsigned char>(byte + 0x20);
    }
    // 0xD7 is the multiplication sign; adding 0x20 would turn it into the division sign, 0xF7. The
    // range ends before 0xDF, the sharp s, which is already lower case.
    if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) {
        return static_cast<unsigned char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A: // S caron
    case 0x8C: // OE
    case 0x8E: // Z caron
        return static_cast<unsigned char>(byte + 0x10);
    case 0x9F: // Y diaeresis
        // The small y diaeresis lies in the Latin-1 range, so neither offset reaches it.
        return 0xFF;
    default:
        return byte;
    }
}

} // namespace poolwise::cp1252
