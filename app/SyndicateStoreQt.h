#pragma once
// The syndicate files on the file system.

#include "syndicate/SyndicateStore.h"

#include <QString>
#include <optional>

class QByteArray;
class QFileDevice;

namespace poolwise {

class SyndicateStoreQt : public SyndicateStore {
public:
    FileBytes readFile(const std::string& path, std::size_t limit) override;
    WriteResult replaceFile(const std::string& path, const std::string& bytes) override;
};

// Writes all of `bytes` to `file` and sees them out of every buffer onto the
// file system. The reason it failed, or nothing when every byte is there.
std::optional<QString> WriteEveryByte(QFileDevice& file, const QByteArray& bytes);

} // namespace poolwise
