#include "platform/storage/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/Format.h"

namespace Platform::Storage {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view what, const fs::path& path, int error) {
    throw IOException(Ember::Format("Could not {0} {1}: {2}", what, path.string(), std::strerror(error)));
}

}  // namespace

void WriteFileDurably(const fs::path& file, std::string_view text, mode_t mode, bool forceMode) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) Fail("create", file, errno);
    int error = 0;
    if (forceMode && ::fchmod(fd, mode) != 0) error = errno;
    for (size_t done = 0; error == 0 && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
        } else {
            done += static_cast<size_t>(n);
        }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(file.c_str());
        Fail("write", file, error);
    }
}

void ReplaceFile(const fs::path& from, const fs::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const int error = errno;
        throw IOException(Ember::Format("Could not move {0} to {1}: {2}", from.string(), to.string(),
                                        std::strerror(error)));
    }
}

void SyncDirectory(const fs::path& folder) {
    const fs::path path = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("open the folder", path, errno);
    int error = 0;
    if (::fsync(fd) != 0) error = errno;
    ::close(fd);
    if (error != 0) Fail("sync the folder", path, error);
}

void ReplaceFileDurably(const fs::path& file, std::string_view text, mode_t mode, bool forceMode) {
    fs::path temporary = file;
    temporary += ".tmp";
    WriteFileDurably(temporary, text, mode, forceMode);
    try {
        ReplaceFile(temporary, file);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncDirectory(file.parent_path());
}

}  // namespace Platform::Storage
