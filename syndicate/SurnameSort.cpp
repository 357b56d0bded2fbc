/*
 * Turns each member's name into a surname key and bubble-sorts names and number rows together by
 * those keys. SortBySurname builds the keys once through SurnameKey, then compares neighbours with
 * SurnameKeyAfter. Keys, names and rows stay parallel, so an exchange must move all three.
 */
#include "syndicate/SurnameSort.h"

#include "syndicate/Cp1252.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace poolwise {
namespace {

bool isBlank(char byte) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // blank, trimming accented letters.
    return static_cast<unsigned char>(byte) < 33;
}

} // namespace

std::string SurnameKey(std::string_view name) {
    std::string lowered;
    lowered.reserve(name.size());
    for (char byte : name) {
        lowered.push_back(static_cast<char>(cp1252::toLower(static_cast<unsigned char>(byte))));
    }
    const auto first = std::find_if_not(lowered.begin(), lowered.end(), isBlank);
    const auto last = std::find_if_not(lowered.rbegin(), lowered.rend(), isBlank).base();
    // For an empty or all-blank name, first is end() and last is begin(), so this also keeps
    // &*first from dereferencing end().
    if (first >= last) {
        return {};
    }
    const std::string_view trimmed(&*first, static_cast<std::size_t>(last - first));
    const std::size_t space = trimmed.rfind(' ');
    return std::string(space == std::string_view::npos ? trimmed : trimmed.substr(space + 1));
}

bool SurnameKeyAfter(std::string_view a, std::string_view b) {
    // The arguments are swapped: a comes after b exactly when b is less than a. Equal keys give
    // false, which lets the sort loop end.
    return std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool SortBySurname(std::vector<std::string>& names, std::span<NumberRow> rows) {
    // Checked before anything moves, so a throw leaves both names and rows untouched.
    if (rows.size() < names.size()) {
        throw std::length_error("more members than rows of numbers");
    }
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) {
        keys.push_back(SurnameKey(name));
    }
    bool exchangedAny = false;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
        for (std::size_t i = 0; i + 1 < names.size(); ++i) {
            if (SurnameKeyAfter(keys[i], keys[i + 1])) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(names[i], names[i + 1]);
                std::swap(rows[i], rows[i + 1]);
                exchanged = true;
                exchangedAny = true;
            }
        }
    }
    return exchangedAny;
}

} // namespace poolwise
