#pragma once
// Windows-1252, the single-byte code page of member names. Every byte maps to
// one code point (the five unassigned bytes to the C1 controls of the same
// value), so bytes -> UTF-8 -> bytes never loses anything.

#include <optional>
#include <string>
#include <string_view>

namespace poolwise::cp1252 {

std::string toUtf8(std::string_view bytes);

// Empty when the text holds a character the code page cannot hold, or is not
// valid UTF-8.
std::optional<std::string> fromUtf8(std::string_view utf8);

bool canEncode(char32_t codePoint);

// The code page's own lower-casing: ASCII capitals and the accented capitals.
unsigned char toLower(unsigned char byte);

} // namespace poolwise::cp1252
