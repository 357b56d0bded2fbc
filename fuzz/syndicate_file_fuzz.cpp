// Hostile syndicate files: the reader must stay within the file, never give
// more than 50 members or a name over 254 bytes, and whatever it accepts must
// write back to the very bytes it read and read again the same.

#include "syndicate/SyndicateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = poolwise::ReadSyndicateFile(bytes);
    if (!read) {
        return 0;
    }
    require(read->names.size() <= static_cast<std::size_t>(poolwise::MaxMembers));
    for (const std::string& name : read->names) {
        require(name.size() <= poolwise::MaxFileNameBytes);
        require(name.find(poolwise::NameEnd) == std::string::npos);
    }

    const std::string written = poolwise::WriteSyndicateFile(read->names, read->numbers);
    // The format has one spelling for each syndicate: what was accepted is
    // the start of the input, and anything after it was ignored.
    require(bytes.substr(0, written.size()) == written);
    const auto again = poolwise::ReadSyndicateFile(written);
    require(again.has_value());
    require(again->names == read->names);
    require(again->numbers == read->numbers);
    return 0;
}
