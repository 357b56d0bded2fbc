/*
 * Turns the text of a number box into an integer without ever failing, leaving the range check to
 * the caller.
 */
#include "syndicate/EntryText.h"

namespace poolwise {

std::int32_t ReadNumberBox(std::string_view text) {
    // The cut counts white space and sign too: " 12345" becomes " 123" and reads as 123.
    const std::string_view head = text.substr(0, 4);
    std::size_t i = 0;
    while (i < head.size() && (head[i] == ' ' || (head[i] >= '\t' && head[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < head.size() && (head[i] == '+' || head[i] == '-')) {
        negative = head[i] == '-';
        ++i;
    }
    std::int32_t value = 0; // four characters hold at most 9999
    while (i < head.size() && head[i] >= '0' && head[i] <= '9') {
        value = value * 10 + (head[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}

} // namespace poolwise
