#pragma once
// A device folder serves one run at a time: the run holds a lock on a file in it, so that a
// second run over the same folder (from this process or another) is refused at once instead
// of moving or emptying the first one's temporary files. The hold goes with the process,
// however it ends.

#include <filesystem>
#include <stdexcept>

namespace Ember {

class DeviceFolderInUse final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeviceFolderLock {
public:
    static constexpr const char* FileName = "device.lock";

    // Makes the folder when missing. Throws DeviceFolderInUse when another run holds it, and
    // std::runtime_error when it cannot be made or held; both name the folder.
    explicit DeviceFolderLock(const std::filesystem::path& folder);
    ~DeviceFolderLock();
    DeviceFolderLock(const DeviceFolderLock&) = delete;
    DeviceFolderLock& operator=(const DeviceFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace Ember
