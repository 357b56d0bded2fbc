#pragma once
// Where the file commands read and write syndicate files. The program's store
// works on the file system; core tests use one held in memory.
//
// Paths and reasons are UTF-8.

#include <cstddef>
#include <string>

namespace poolwise {

enum class ReadOutcome {
    Ok,
    CannotOpen,
    NotAFile, // a folder, a pipe, a device: anything but a regular file
};

struct FileBytes {
    ReadOutcome outcome = ReadOutcome::CannotOpen;
    std::string bytes;
    std::string reason = {}; // the system's own words, when it cannot be opened
};

struct WriteResult {
    bool written = false;
    std::string reason; // the system's own words, when nothing was written
};

class SyndicateStore {
public:
    virtual ~SyndicateStore() = default;

    // At most `limit` bytes from the start of a regular file, opened for
    // reading only. Never waits on what is not a regular file: that is
    // refused as NotAFile.
    virtual FileBytes readFile(const std::string& path, std::size_t limit) = 0;

    // Writes a new file and puts it in place of the old one only once every
    // byte has reached the file system; when nothing was written, any old
    // file is as it was.
    virtual WriteResult replaceFile(const std::string& path, const std::string& bytes) = 0;
};

} // namespace poolwise
