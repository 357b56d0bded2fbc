#pragma once
// The lines of the results list. Within one run a member's line for a tier is
// always the same text, so each distinct text is built once and the list is
// kept as indexes into those texts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace poolwise {

struct ResultLines {
    static constexpr int TiersPerMember = 5;
    std::vector<std::string> texts;   // UTF-8, index member * 5 + tier
    std::vector<std::uint16_t> order; // one entry per list line, an index into texts

    std::size_t size() const { return order.size(); }
    std::string_view line(std::size_t i) const { return texts[order[i]]; }
    // The member (0-based) and the prize tier of line i.
    int member(std::size_t i) const { return order[i] / TiersPerMember; }
    int tier(std::size_t i) const { return order[i] % TiersPerMember; }
    void clear() {
        texts.clear();
        order.clear();
    }
};

} // namespace poolwise
