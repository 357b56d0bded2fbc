/*
 * Converts a syndicate between memory and its file bytes. WriteSyndicateFile appends signature,
 * count, names and table in that order, and ReadSyndicateFile takes them back in the same order
 * through a ByteReader, which drops each piece from the front of its view once read. The two must
 * change together. Bad input yields nullopt, never a partly filled Syndicate.
 */
#include "syndicate/SyndicateFile.h"

#include <cstdint>

namespace poolwise {
namespace {

// Shifting an unsigned copy gives the low byte first on any host: 258 is written as 02 01 00 00.
void appendWord(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t byte = 0; byte < WordBytes; ++byte) {
        out.push_back(static_cast<char>(static_cast<unsigned char>(bits >> (8 * byte))));
    }
}

// Walks the bytes front to back; every read fails rather than run past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::int32_t> word() {
        if (rest_.size() < WordBytes) {
            return std::nullopt;
        }
        std::uint32_t bits = 0;
        for (std::size_t byte = 0; byte < WordBytes; ++byte) {
            // Through unsigned char first, or a byte from 0x80 up could sign-extend and set all
            // the higher bits.
            bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(rest_[byte]))
                    << (8 * byte);
        }
        rest_.remove_prefix(WordBytes);
        return static_cast<std::int32_t>(bits);
    }

    // The bytes before the next 0x0D, which must come within the name limit.
    std::optional<std::string> name() {
        // The window is one byte wider than the limit, so a 254-byte name still finds its
        // terminator at index 254, while a longer name finds none.
        const std::size_t end = rest_.substr(0, MaxFileNameBytes + 1).find(NameEnd);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::string text(rest_.substr(0, end));
        // Drops the terminator too, leaving the view at the next name or the table.
        rest_.remove_prefix(end + 1);
        return text;
    }

    std::size_t left() const { return rest_.size(); }

private:
    // A view only: the bytes given to the constructor must outlive the reader.
    std::string_view rest_;
};

} // namespace

std::string WriteSyndicateFile(const std::vector<std::string>& names, const NumberTable& numbers) {
    std::string out;
    std::size_t nameBytes = 0;
    for (const std::string& name : names) {
        nameBytes += name.size() + 1;
    }
    // An exact size, so the appends below need no reallocation.
    out.reserve(FileSignature.size() * WordBytes + WordBytes + nameBytes + TableBytes);

    for (std::int32_t word : FileSignature) {
        appendWord(out, word);
    }
    appendWord(out, static_cast<std::int32_t>(names.size()));
    for (const std::string& name : names) {
        out += name;
        out.push_back(NameEnd);
    }
    for (const NumberRow& row : numbers) {
        for (std::int32_t entry : row) {
            appendWord(out, entry);
        }
    }
    return out;
}

std::optional<Syndicate> ReadSyndicateFile(std::string_view bytes) {
    ByteReader in(bytes);
    // One word at a time: the first that differs ends the test.
    for (std::int32_t expected : FileSignature) {
        const std::optional<std::int32_t> word = in.word();
        if (!word || *word != expected) {
            return std::nullopt;
        }
    }
    const std::optional<std::int32_t> count = in.word();
    // Bounding the count here also keeps a negative or huge value from reaching the cast and
    // reserve below.
    if (!count || *count < 0 || *count > MaxMembers) {
        return std::nullopt;
    }

    Syndicate syndicate;
    syndicate.names.reserve(static_cast<std::size_t>(*count));
    for (std::int32_t i = 0; i < *count; ++i) {
        std::optional<std::string> name = in.name();
        if (!name) {
            return std::nullopt;
        }
        syndicate.names.push_back(std::move(*name));
    }

    // This one check covers the whole table: 1224 bytes are 306 words, 51 rows of 6, so the
    // unchecked dereference of in.word() below always has a value.
    if (in.left() < TableBytes) {
        return std::nullopt;
    }
    for (NumberRow& row : syndicate.numbers) {
        for (std::int32_t& entry : row) {
            entry = *in.word();
        }
    }
    return syndicate;
}

} // namespace poolwise
