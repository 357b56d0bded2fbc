#pragma once
// The reading of a number box: at most its first four characters, leading
// white space, an optional sign, then decimal digits up to the first other
// character. No digits read as 0.

#include <cstdint>
#include <string_view>

namespace poolwise {

std::int32_t ReadNumberBox(std::string_view text);

// True when the value read is a number from 1 to 49.
inline bool IsDrawableNumber(std::int32_t value) {
    return value > 0 && value < 50;
}

} // namespace poolwise
