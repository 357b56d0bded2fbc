#pragma once
// Ordering members by surname. Names are Windows-1252 bytes.

#include "syndicate/SharedState.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace poolwise {

// The key a name sorts under: the name lower-cased in the code page, with the
// bytes below 33 (space and controls) trimmed from both ends, then whatever
// follows its last space byte. Only 0x20 separates words, so "Smith, John"
// sorts under "john" and a tab inside a name is part of the word.
std::string SurnameKey(std::string_view name);

// True when key `a` comes after key `b`: byte by byte as unsigned values, a
// key that begins a longer one being the smaller. No locale collation.
bool SurnameKeyAfter(std::string_view a, std::string_view b);

// Puts `names` in surname order by bubble sort, moving row i of `rows` with
// name i. Equal keys are never exchanged, so members with the same surname
// keep their order. Returns true when any two members were exchanged.
// `rows` must hold at least one row per name.
bool SortBySurname(std::vector<std::string>& names, std::span<NumberRow> rows);

} // namespace poolwise
