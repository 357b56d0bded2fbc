// The program's own store on real files. Whatever a file holds, reading it
// gives exactly its first bytes up to the limit and leaves no file open; what
// is not a regular file (a pipe with no writer, a folder, a device) is refused
// at once instead of waited on. Load and Save through that store show and
// write back what the file format reader makes of the bytes.

#include "FakeMainControls.h"
#include "app/SyndicateStoreQt.h"
#include "syndicate/MainLogic.h"
#include "syndicate/SyndicateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using poolwise::FileBytes;
using poolwise::MainLogic;
using poolwise::MainState;
using poolwise::ReadOutcome;
using poolwise::SyndicateStoreQt;
using poolwise::testing::FakeMainControls;

void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::string folder; // this run's own, under TMPDIR

std::string inFolder(const char* name) {
    return folder + "/" + name;
}

// The lowest descriptor free now; a file left open would take it.
int lowestFreeDescriptor() {
    const int fd = ::dup(0);
    require(fd >= 0);
    ::close(fd);
    return fd;
}

void putFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    require(fd >= 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        require(wrote > 0);
        done += static_cast<std::size_t>(wrote);
    }
    require(::close(fd) == 0);
}

std::optional<std::string> fileBytes(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        bytes.append(chunk, got);
    }
    std::fclose(file);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/poolwise-fuzz-XXXXXX";
    require(::mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
    require(::mkfifo(inFolder("pipe.pwdf").c_str(), 0600) == 0);
    require(::mkdir(inFolder("folder.pwdf").c_str(), 0700) == 0);
    require(::symlink("pipe.pwdf", inFolder("link-to-pipe.pwdf").c_str()) == 0);
    // The folder is left for the system's cleaning of TMPDIR: libFuzzer
    // ends with _exit, past any handler of ours.
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string input = inFolder("input.pwdf");
    const std::string output = inFolder("output.pwdf");
    putFile(input, bytes);
    ::unlink(output.c_str());

    SyndicateStoreQt store;
    const int freeBefore = lowestFreeDescriptor();

    // Exactly the file's first bytes, whatever the limit.
    for (const std::size_t limit : {poolwise::MaxFileBytes, size / 2, std::size_t{0}}) {
        const FileBytes read = store.readFile(input, limit);
        require(read.outcome == ReadOutcome::Ok);
        require(read.bytes == bytes.substr(0, limit));
    }
    // Refused at once, never waited on.
    for (const char* other : {"pipe.pwdf", "link-to-pipe.pwdf", "folder.pwdf"}) {
        require(store.readFile(inFolder(other), poolwise::MaxFileBytes).outcome ==
                ReadOutcome::NotAFile);
    }
    require(store.readFile("/dev/zero", poolwise::MaxFileBytes).outcome == ReadOutcome::NotAFile);
    require(store.readFile(inFolder("missing.pwdf"), poolwise::MaxFileBytes).outcome ==
            ReadOutcome::CannotOpen);

    // Load on an empty window, then Save to a new file.
    MainState state;
    FakeMainControls ui;
    MainLogic logic(state, ui, store);
    logic.LoadFile(input);
    const auto syndicate = poolwise::ReadSyndicateFile(bytes.substr(0, poolwise::MaxFileBytes));
    if (!syndicate) {
        require(ui.messages.size() == 1 && ui.messages[0].text == "This is not a Poolwise file.");
        require(ui.tabs.empty() && state.MemberCount == 0);
        require(lowestFreeDescriptor() == freeBefore);
        return 0;
    }
    require(ui.messages.empty());
    require(ui.tabs.size() <= static_cast<std::size_t>(poolwise::MaxMembers));
    require(ui.tabs == syndicate->names);
    require(state.MemberNumbers == syndicate->numbers);

    ui.savePaths.push_back(output);
    state.Dirty = 1;
    logic.Save();
    const std::optional<std::string> saved = fileBytes(output);
    if (ui.messages.empty()) {
        // Saved: the very bytes that were read, up to the table's end.
        const std::string written =
            poolwise::WriteSyndicateFile(syndicate->names, syndicate->numbers);
        require(saved && *saved == written && bytes.substr(0, written.size()) == written);
        require(state.Dirty == 0);
    } else {
        // Refused (a member's line repeats a number): nothing written.
        require(!saved && state.Dirty == 1);
    }
    require(lowestFreeDescriptor() == freeBefore);
    return 0;
}
