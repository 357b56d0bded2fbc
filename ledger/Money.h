#pragma once
// Money is whole pence in 64-bit integers, from storage to the screen; no
// floating point ever touches it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace poolwise {

using Pence = std::int64_t;

// "£1,234.56"; a negative amount "-£1,234.56". UTF-8.
std::string FormatPence(Pence pence);

// Reads an amount typed by the user: "12", "12.5", "12.50", "£1,234.56".
// Empty for anything else, for a negative amount and for more than
// MaxEnteredPence.
std::optional<Pence> ParsePence(std::string_view text);

// Far beyond any syndicate's money, and far from overflowing any sum of a
// lifetime of entries.
inline constexpr Pence MaxEnteredPence = 100'000'000'00; // £100,000,000.00

} // namespace poolwise
