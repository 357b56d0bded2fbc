#pragma once
// The toolkit's reading of a setting as a 32-bit integer: optional leading
// blanks, then either an optional sign and decimal digits within the signed
// 32-bit range, or "$", "x", "X", "0x" or "0X" and at most eight significant
// hexadecimal digits (a value with the top bit set reads as negative).
// Anything else, blanks after the number included, is refused.

#include <cstdint>
#include <optional>
#include <string_view>

namespace poolwise {

std::optional<std::int32_t> StrToInt(std::string_view text);

} // namespace poolwise
