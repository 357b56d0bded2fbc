#pragma once
// The syndicate files on the file system.

#include "syndicate/SyndicateStore.h"

namespace poolwise {

class SyndicateStoreQt : public SyndicateStore {
public:
    FileBytes readFile(const std::string& path, std::size_t limit) override;
    WriteResult replaceFile(const std::string& path, const std::string& bytes) override;
};

} // namespace poolwise
