#pragma once
// Syndicate files held in memory, with paths that cannot be read or written
// and paths that name something other than a file.

#include "syndicate/SyndicateStore.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace poolwise::testing {

class FakeSyndicateStore : public SyndicateStore {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
    std::set<std::string> unwritable;
    std::set<std::string> notFiles; // pipes, devices, folders
    std::string failure = "No space left on device";
    std::vector<std::size_t> limits; // asked of each read

    FileBytes readFile(const std::string& path, std::size_t limit) override {
        limits.push_back(limit);
        if (notFiles.count(path) != 0) {
            return {ReadOutcome::NotAFile, {}};
        }
        const auto found = files.find(path);
        if (found == files.end() || unreadable.count(path) != 0) {
            return {ReadOutcome::CannotOpen, {}, "Permission denied"};
        }
        return {ReadOutcome::Ok, found->second.substr(0, limit)};
    }

    WriteResult replaceFile(const std::string& path, const std::string& bytes) override {
        if (unwritable.count(path) != 0) {
            return {false, failure};
        }
        files[path] = bytes;
        return {true, {}};
    }
};

} // namespace poolwise::testing
