/*
 * Copies the format while filling each place-holder with the next argument; the type the argument
 * holds, not the letter, decides how it is written.
 */
#include "syndicate/Format.h"

namespace poolwise {

std::string FormatText(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 32);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Once the arguments run out, place-holders are copied as they stand: "%d of %d" with only
        // 3 gives "3 of %d".
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == 'd' || format[i + 1] == 's') && next < args.size()) {
            const FormatArg& arg = args[next++];
            if (const auto* number = std::get_if<std::int64_t>(&arg)) {
                out += std::to_string(*number);
            } else {
                out += std::get<std::string_view>(arg);
            }
            ++i;
        } else {
            out.push_back(format[i]);
        }
    }
    return out;
}

} // namespace poolwise
