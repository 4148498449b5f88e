#pragma once

#include <filesystem>

namespace core {

/// Claims a folder for this process, creating it if need be. The lock is the kernel's and not a file, so it
/// ends with the process however that dies, and it works on a full disk or in a read-only folder.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool heldByAnother() const { return heldByAnother_; }

private:
    int descriptor_ = -1;
    bool heldByAnother_ = false;
};

} // namespace core
