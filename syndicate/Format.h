#pragma once
// Fills "%d" and "%s" in a message format, in order. Texts are kept whole,
// with their place-holders, so the source reads as the user sees them.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace poolwise {

using FormatArg = std::variant<std::int64_t, std::string_view>;

std::string FormatText(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args> std::string Format(std::string_view format, const Args&... args) {
    std::vector<FormatArg> list;
    list.reserve(sizeof...(Args));
    auto push = [&list](const auto& arg) {
        using T = std::decay_t<decltype(arg)>;
        if constexpr (std::is_integral_v<T>) {
            list.emplace_back(static_cast<std::int64_t>(arg));
        } else {
            list.emplace_back(std::string_view(arg));
        }
    };
    (push(args), ...);
    return FormatText(format, list);
}

} // namespace poolwise
