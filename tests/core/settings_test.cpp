// The settings file poolwise.ini: the text after its first "=" names the data
// directory, which becomes the current directory and holds the help file.

#include "app/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace poolwise {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Each test gets a fresh directory to write settings files into; the current
// directory, which reading the settings changes, is put back afterwards.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before any settings are read, as reading them may move the process elsewhere.
        startDir_ = fs::current_path();
        std::random_device seed;
        // A random name keeps test processes running side by side out of each other's files.
        dir_ = fs::temp_directory_path() / ("poolwise-settings-" + std::to_string(seed()));
        fs::create_directories(dir_ / "data");
        dataDir_ = (dir_ / "data").string();
    }

    void TearDown() override {
        // Comes before the removal, because the current directory may be inside the tree about to
        // be deleted.
        fs::current_path(startDir_);
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        fs::remove_all(dir_, ignored);
    }

    std::string write(std::string_view text) {
        const fs::path path = dir_ / "poolwise.ini";
        // Binary mode writes CR LF and NUL bytes exactly as given, and truncating replaces the
        // file of an earlier case.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // The stream closes as the function returns, so the text is on file before ReadSettings
        // opens it.
        return path.string();
    }

    MainState read(std::string_view text) {
        // A new state for each read, so nothing is left over from an earlier case.
        MainState state;
        ReadSettings(state, write(text));
        return state;
    }

    // Compares the directories themselves rather than their spelling, so a symbolic link in the
    // path does no harm.
    bool stillInStartDir() const { return fs::equivalent(fs::current_path(), startDir_); }

    fs::path startDir_;
    fs::path dir_;
    std::string dataDir_;
};

TEST_F(SettingsFile, LineEndedValueIsTheDataDirectoryAndTheCurrentDirectory) {
    const MainState state = read("Path=" + dataDir_ + "\n");
    EXPECT_EQ(state.DataDir, dataDir_);
    EXPECT_EQ(state.HelpPath, dataDir_ + "/poolwise.qch");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), dataDir_));
}

struct ValueCase {
    // Names the case in a failure message.
    const char* what;
    std::string text;  // "@" stands for the existing data directory
    std::string value; // the data directory expected, "@" as above
};

std::string fill(std::string text, const std::string& dir) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
        text.replace(at, 1, dir);
        // Moves past the text just put in, so an "@" in the directory's own name is not replaced
        // again without end.
        at += dir.size();
    }
    return text;
}

TEST_F(SettingsFile, TakesTheRestOfTheFirstLineAfterTheFirstEquals) {
    const ValueCase cases[] = {
        {"last line without a line end keeps its last character", "Path=@", "@"},
        {"CR LF line end", "Path=@\r\n", "@"},
        {"section heading first, a space after the equals", "[Poolwise]\r\nDir= @\r\n", " @"},
        {"the first of two lines with an equals", "Path=@\nPath=/elsewhere\n", "@"},
        {"spaces at the end are kept", "Path=@  \n", "@  "},
        {"a later equals is part of the value", "Path=@/a=b\n", "@/a=b"},
        {"the key is not examined", "=@\n", "@"},
        {"text before the equals spans lines", "[Poolwise]\n; the data\nDataDir=@\n", "@"},
        {"a lone CR inside the value is kept", "Path=@\rX\n", "@\rX"},
        {"a long preamble", std::string(10000, ';') + "\nPath=@\n", "@"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier case may have moved into the data directory, which would spoil the check on
        // where this one ends up.
        fs::current_path(startDir_);
        const std::string expected = fill(c.value, dataDir_);
        const MainState state = read(fill(c.text, dataDir_));
        EXPECT_EQ(state.DataDir, expected);
        EXPECT_EQ(state.HelpPath, expected + "/poolwise.qch");
        // The other values name no existing directory. The one with a leading space, for example,
        // is a relative path and not the data directory.
        if (expected == dataDir_) {
            EXPECT_TRUE(fs::equivalent(fs::current_path(), dataDir_));
        } else {
            EXPECT_TRUE(stillInStartDir()); // no such directory: the change fails silently
        }
    }
}

TEST_F(SettingsFile, WithoutAnEqualsThereIsNoDataDirectoryAndNoHelp) {
    for (const char* text : {"", "[Poolwise]\n", "[Poolwise]\nDataDir /data\n", "no line end"}) {
        SCOPED_TRACE(text);
        const MainState state = read(text);
        EXPECT_EQ(state.DataDir, "");
        // Without an equals the help path is empty too, unlike a line with an equals and no value,
        // which gives "/poolwise.qch".
        EXPECT_EQ(state.HelpPath, "");
        EXPECT_TRUE(stillInStartDir());
    }
}

TEST_F(SettingsFile, NothingAfterTheEqualsGivesAnEmptyDataDirectory) {
    // In the last text the first equals settles the matter, and the value on the second line is
    // not used instead.
    for (const char* text : {"Path=", "Path=\n", "Path=\r\n", "Path=\nDataDir=/data\n"}) {
        SCOPED_TRACE(text);
        const MainState state = read(text);
        EXPECT_EQ(state.DataDir, "");
        // The help file's name is added to whatever value was found, even an empty one.
        EXPECT_EQ(state.HelpPath, "/poolwise.qch");
        EXPECT_TRUE(stillInStartDir());
    }
}

TEST_F(SettingsFile, NoFileLeavesEverythingEmpty) {
    // An empty path, a file that does not exist and a directory in place of a file must all end
    // the same way.
    for (const std::string& path : {std::string(), (dir_ / "missing.ini").string(), dataDir_}) {
        SCOPED_TRACE(path);
        MainState state;
        ReadSettings(state, path);
        EXPECT_EQ(state.DataDir, "");
        EXPECT_EQ(state.HelpPath, "");
        EXPECT_TRUE(stillInStartDir());
    }
}

TEST_F(SettingsFile, AMissingDataDirectoryStillNamesTheHelpFile) {
    // The parent exists and the last part does not, so the change of directory fails while both
    // fields are still set.
    const std::string missing = dataDir_ + "/not-there";
    const MainState state = read("Path=" + missing + "\n");
    EXPECT_EQ(state.DataDir, missing);
    EXPECT_EQ(state.HelpPath, missing + "/poolwise.qch");
    EXPECT_TRUE(stillInStartDir());
}

TEST_F(SettingsFile, LongPathsAreTakenWhole) {
    fs::path deep = dir_ / "data";
    // Six folders of 200 letters, a to f, make 1,206 characters with their separators. Each name
    // stays below the usual limit of 255 bytes, so the long path can really be created.
    for (char letter = 'a'; letter < 'a' + 6; ++letter) {
        deep /= std::string(200, letter);
    }
    fs::create_directories(deep);
    const std::string longDir = deep.string();
    ASSERT_GT(longDir.size(), 1200u);

    const MainState state = read("DataDir=" + longDir + "\r\n");
    EXPECT_EQ(state.DataDir, longDir);
    EXPECT_EQ(state.HelpPath, longDir + "/poolwise.qch");
    EXPECT_TRUE(fs::equivalent(fs::current_path(), deep));
}

TEST_F(SettingsFile, AValueTooLongForAnyDirectoryIsKeptAndChangesNothing) {
    // The longest a path can be; its one name is far too long for a folder.
    const std::string huge = "/" + std::string(PATH_MAX - 2, 'x');
    const MainState state = read("DataDir=" + huge + "\n");
    // PATH_MAX counts the closing NUL, so a value of PATH_MAX - 1 bytes is the longest accepted.
    // It is kept although no directory of that name can be entered.
    EXPECT_EQ(state.DataDir, huge);
    EXPECT_EQ(state.HelpPath, huge + "/poolwise.qch");
    EXPECT_TRUE(stillInStartDir());
}

// What no file system could hold is no data directory at all, as when there
// is no settings file: in particular not the directory before a NUL.
TEST_F(SettingsFile, APathNoFileSystemHoldsIsRefused) {
    // The first value is one byte over the longest accepted. The 1 MB last line begins with an
    // existing directory, which must not be taken from a cut-off value. The texts holding a NUL
    // need the s suffix, as a plain literal would end at it.
    const ValueCase cases[] = {
        {"PATH_MAX bytes", "Path=/" + std::string(PATH_MAX - 1, 'x') + "\n", ""},
        {"a 1 MB line", "Path=/" + std::string(1 << 20, 'x') + "\n", ""},
        {"a 1 MB last line", "Path=@/" + std::string(1 << 20, 'x'), ""},
        {"a NUL after an existing directory", "Path=@\0/elsewhere\n"s, ""},
        {"a NUL at the end", "Path=@\0"s, ""},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::current_path(startDir_);
        const MainState state = read(fill(c.text, dataDir_));
        EXPECT_EQ(state.DataDir, "");
        // The help path is empty here, so a refused value differs from a directory that is merely
        // missing.
        EXPECT_EQ(state.HelpPath, "");
        EXPECT_TRUE(stillInStartDir());
    }
}

// However large the file, no more is read than a settings line can need: the
// "=" within MaxSettingsPreamble bytes, then a value shorter than PATH_MAX.
TEST_F(SettingsFile, TheEqualsMustComeWithinThePreambleAndTheLongestValueStillFits) {
    const std::string longest = "/" + std::string(PATH_MAX - 2, 'x'); // refused by no rule
    // One byte short of the limit, so an equals straight after it is the last byte of the
    // preamble. One more semicolon puts the equals out of reach.
    const std::string before(MaxSettingsPreamble - 1, ';');
    const ValueCase cases[] = {
        {"the last place for the equals", before + "=@\n", "@"},
        {"one byte further", before + ";=@\n", ""},
        {"the longest value and CR LF at the last place", before + "=" + longest + "\r\n", longest},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.what);
        fs::current_path(startDir_);
        const MainState state = read(fill(c.text, dataDir_));
        // The third case shows that the limit on reading has room for a full preamble, the longest
        // value and both bytes of the line end together.
        EXPECT_EQ(state.DataDir, fill(c.value, dataDir_));
    }
}

TEST_F(SettingsFile, A1GiBSparseFileIsReadInAMoment) {
    struct Case {
        const char* what;
        std::string start; // then a hole to 1 GiB, then `end`
        std::string end;
        bool named; // the data directory is found
    };
    // The hole reads as zero bytes. In the second case the equals lies far beyond the preamble. In
    // the third it is found, but the value runs on into the hole without a line end and is
    // refused.
    const Case cases[] = {
        {"the line first", "Path=" + dataDir_ + "\n", "", true},
        {"the line after the hole", "[Poolwise]\n", "\nPath=" + dataDir_ + "\n", false},
        {"no line end before the hole", "Path=" + dataDir_, "\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::current_path(startDir_);
        const std::string path = write(c.start);
        // Lengthens the file without writing the zeros, so on a file system with sparse files it
        // takes up little space.
        fs::resize_file(path, std::uintmax_t{1} << 30);
        {
            // Opening for input as well keeps the existing contents, which output alone would cut
            // to nothing. The position starts at the end, past the hole, and the inner block
            // closes the file before it is read.
            std::ofstream file(path, std::ios::binary | std::ios::in | std::ios::ate);
            file.write(c.end.data(), static_cast<std::streamsize>(c.end.size()));
        }
        MainState state;
        const auto start = std::chrono::steady_clock::now();
        ReadSettings(state, path);
        const auto took = std::chrono::steady_clock::now() - start;
        // The clock covers ReadSettings alone and not the making of the file. The limit is there
        // to catch a reader that goes through the whole gigabyte.
        EXPECT_LT(took, std::chrono::milliseconds(200));
        EXPECT_EQ(state.DataDir, c.named ? dataDir_ : "");
        fs::remove(path);
    }
}

} // namespace
} // namespace poolwise
