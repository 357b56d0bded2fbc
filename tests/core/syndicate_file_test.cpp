/*
 * Pins down the syndicate file byte by byte: four signature words, a member count, the names each
 * ended by 0x0D, and a table of 51 rows of six 32-bit little-endian numbers. Small helpers build
 * the expected bytes without the writer, so most layout checks do not depend on the code they
 * test. The reader is then given good files, files at the limits and a list of malformed ones,
 * which it must refuse by returning no value.
 */
#include "syndicate/SyndicateFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>

namespace poolwise {
namespace {

// Appends byte by byte, so zero bytes are kept, where a string built from a plain literal would
// end at the first one.
std::string hexBytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) {
        out.push_back(static_cast<char>(static_cast<unsigned char>(b)));
    }
    return out;
}

std::string word(std::int32_t value) {
    std::string out;
    // Unsigned bits make the shifts well defined for negative values. The lowest byte goes first:
    // 18 gives 12 00 00 00, and -1 gives four FF bytes.
    const auto bits = static_cast<std::uint32_t>(value);
    for (unsigned shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>(static_cast<unsigned char>(bits >> shift)));
    }
    return out;
}

std::string header(std::int32_t count) {
    return word(18) + word(12) + word(19) + word(59) + word(count);
}

std::string zeroTable() {
    return std::string(TableBytes, '\0');
}

NumberTable annTable() {
    NumberTable table{};
    table[0] = {0, 1, 2, 3, 4, 5};
    return table;
}

// The one-member example, spelt out byte by byte.
std::string annFile() {
    std::string file = hexBytes({0x12, 0x00, 0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x13, 0x00, 0x00,
                                 0x00, 0x3B, 0x00, 0x00, 0x00});
    file += hexBytes({0x01, 0x00, 0x00, 0x00});
    file += hexBytes({0x41, 0x6E, 0x6E, 0x0D});
    file += hexBytes({0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
                      0x03, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00});
    // The bytes so far fill offsets 0 to 47: signature 16, count 4, name 4 and first row 24. The
    // 1200 zeros from 48 to 1247 are the other 50 rows.
    file += std::string(1247 - 48 + 1, '\0');
    return file;
}

TEST(WriteSyndicateFile, OneMemberExampleByteForByte) {
    const std::string written = WriteSyndicateFile({"Ann"}, annTable());
    EXPECT_EQ(written.size(), 1248u);
    EXPECT_EQ(written, annFile());
}

TEST(ReadSyndicateFile, OneMemberExampleReadsBack) {
    // Reads the hand-made bytes and not the writer's output, so a mistake shared by writer and
    // reader cannot cancel out.
    const auto read = ReadSyndicateFile(annFile());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->names, std::vector<std::string>{"Ann"});
    EXPECT_EQ(read->numbers, annTable());
}

TEST(WriteSyndicateFile, EmptySyndicateIsSignatureCountAndTable) {
    const std::string written = WriteSyndicateFile({}, NumberTable{});
    EXPECT_EQ(written.size(), 1244u);
    EXPECT_EQ(written, header(0) + zeroTable());
    const auto read = ReadSyndicateFile(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->names.empty());
}

TEST(WriteSyndicateFile, EveryRowAndEntryInPlaceLittleEndian) {
    NumberTable table{};
    table[3][4] = -1;
    table[50][5] = 0x01020304;
    const std::string written = WriteSyndicateFile({}, table);
    const std::size_t tableStart = 20;
    // A row takes 24 bytes and an entry 4, so row 3, entry 4 is at 20 + 72 + 16 = 108. The next
    // check reads the last four bytes of the file, from 1240.
    EXPECT_EQ(written.substr(tableStart + 24 * 3 + 4 * 4, 4), hexBytes({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(written.substr(tableStart + 24 * 50 + 4 * 5, 4), hexBytes({0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(written.size(), tableStart + TableBytes);
}

TEST(SyndicateFile, NamesRoundTripAsBytes) {
    const std::vector<std::string> names{"",
                                         "Ren\xE9"
                                         "e",
                                         "\xA3\x80\xFF", "a b&c", "New"};
    NumberTable table{};
    for (std::size_t row = 0; row < table.size(); ++row) {
        // The row's own index comes first, so rows read back in the wrong order would show.
        table[row] = {static_cast<std::int32_t>(row), 1, 2, 3, 4, 48};
    }
    const std::string written = WriteSyndicateFile(names, table);
    // The empty name is the single end byte, right after the count.
    EXPECT_EQ(written[20], '\x0D');
    EXPECT_EQ(written.substr(21, 6), "Ren\xE9"
                                     "e\x0D");
    // Each name counts its bytes plus the end byte: 1 for the empty name, 6 for the next, then 4,
    // 6 and 4.
    EXPECT_EQ(written.size(), 20 + 1 + 6 + 4 + 6 + 4 + TableBytes);

    const auto read = ReadSyndicateFile(written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->names, names);
    EXPECT_EQ(read->numbers, table);
}

TEST(ReadSyndicateFile, TableEntriesTakenUnchanged) {
    NumberTable table{};
    table[0] = {-1, 49, 7, 7, 0, 48};
    table[1] = {INT32_MIN, INT32_MAX, 1000, -49, 0, 0};
    table[50] = {5, 6, 7, 8, 9, 10};
    // Cutting 20 bytes from an empty syndicate's file leaves only the table, which is joined to a
    // header and one name. Negative, large and repeated numbers must come through, as the reader
    // does not check their range.
    const auto read =
        ReadSyndicateFile(header(1) + "Ann\r" + WriteSyndicateFile({}, table).substr(20));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->numbers, table);
}

TEST(ReadSyndicateFile, BytesAfterTheTableIgnored) {
    const auto read = ReadSyndicateFile(annFile() + "Bob\r" + word(7) + std::string(5000, '\xAB'));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->names, std::vector<std::string>{"Ann"});
    EXPECT_EQ(read->numbers, annTable());
}

TEST(ReadSyndicateFile, LimitsAccepted) {
    // Fifty members, and a name of the full 254 bytes.
    std::vector<std::string> names(MaxMembers, "m");
    // One byte more is refused in the list of malformed files below.
    names[7] = std::string(MaxFileNameBytes, 'x');
    const auto read = ReadSyndicateFile(WriteSyndicateFile(names, NumberTable{}));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->names, names);
}

struct Refused {
    const char* what;
    std::string bytes;
};
// GoogleTest finds this by its name and argument type, and prints the label in place of the raw
// bytes.
void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.what;
}

class ReadSyndicateFileRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ReadSyndicateFileRefuses, NotASyndicateFile) {
    EXPECT_FALSE(ReadSyndicateFile(GetParam().bytes).has_value()) << GetParam().what;
}

// Overwrites one word without changing the file's length: index 0 to 3 is a signature word and 4
// the count. Only that word can then cause the refusal.
std::string annWithWord(std::size_t index, std::int32_t value) {
    std::string file = annFile();
    file.replace(4 * index, 4, word(value));
    return file;
}

// Each case aims at one fault. The count of 51 comes with 51 empty names and a full table, so only
// the count is wrong. With two names counted and one present, the search for the second end byte
// runs through a table of zeros and finds none.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ReadSyndicateFileRefuses,
    ::testing::Values(
        Refused{"empty", ""}, Refused{"15 bytes", annFile().substr(0, 15)},
        Refused{"signature only", annFile().substr(0, 16)},
        Refused{"count cut short", annFile().substr(0, 19)},
        Refused{"18 then 13", annWithWord(1, 13)},
        Refused{"18 then 13, file ends there", word(18) + word(13)},
        Refused{"first word 17", annWithWord(0, 17)}, Refused{"third word 20", annWithWord(2, 20)},
        Refused{"fourth word 58", annWithWord(3, 58)},
        Refused{"signature bytes big-endian", hexBytes({0, 0, 0, 18}) + annFile().substr(4)},
        Refused{"count -1", header(-1) + zeroTable()},
        Refused{"count 51", header(51) + std::string(51, '\r') + zeroTable()},
        Refused{"count most negative", header(INT32_MIN) + zeroTable()},
        Refused{"more names counted than present", header(2) + "Ann\r" + zeroTable()},
        Refused{"name of 255 bytes", header(1) + std::string(255, 'x') + "\r" + zeroTable()},
        Refused{"last name without its end byte", header(1) + "Ann"},
        Refused{"table one byte short", annFile().substr(0, 1247)},
        Refused{"table missing", header(1) + "Ann\r"}),
    [](const ::testing::TestParamInfo<Refused>& param) {
        std::string name;
        for (const char c : std::string(param.param.what)) {
            // Test names may hold only letters, digits and underscores, so "count -1" becomes
            // "count__1". The cast is needed because isalnum is undefined for negative char
            // values.
            name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
        }
        return name;
    });

} // namespace
} // namespace poolwise
