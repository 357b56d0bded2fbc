#pragma once
// The syndicate file: four signature words, the member count, the names each
// ended by the byte 0x0D, and the whole number table of 51 rows. Every word is
// a 32-bit two's-complement value stored little-endian, whatever the host.

#include "syndicate/SharedState.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace poolwise {

inline constexpr char NameEnd = '\x0D';
inline constexpr std::size_t MaxFileNameBytes = 254; // longest name a file may carry
inline constexpr std::size_t WordBytes = 4;
inline constexpr std::size_t TableBytes = WordBytes * NumberRows * NumbersPerLine; // 1224
// The longest well-formed file: signature, count, 50 names of 254 bytes each
// with its 0x0D, and the table. Nothing after that is ever used.
inline constexpr std::size_t MaxFileBytes = FileSignature.size() * WordBytes + WordBytes +
                                            MaxMembers * (MaxFileNameBytes + 1) +
                                            TableBytes; // 13994

struct Syndicate {
    std::vector<std::string> names; // Windows-1252 bytes, in tab order
    NumberTable numbers{};          // all 51 rows, entries as filed
};

// The file's bytes for these members and this table. Names are written as
// they are; the program never holds one that contains 0x0D or is longer than
// MaxFileNameBytes, and never more than MaxMembers of them.
std::string WriteSyndicateFile(const std::vector<std::string>& names, const NumberTable& numbers);

// The syndicate a file holds, or nothing when the bytes are not a complete,
// well-formed syndicate file: a wrong signature, a count below 0 or above 50,
// a name longer than 254 bytes or without its 0x0D, or a table cut short.
// Bytes after the table are ignored; table entries are taken as they are.
std::optional<Syndicate> ReadSyndicateFile(std::string_view bytes);

} // namespace poolwise
