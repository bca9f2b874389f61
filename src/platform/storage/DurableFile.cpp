#include "platform/storage/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/Excerpt.h"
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

std::optional<std::string> ReadOutsideFileIfPresent(const fs::path& file, size_t maxBytes) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) return std::nullopt;
    return ReadOutsideFile(file, maxBytes);
}

std::string ReadOutsideFile(const fs::path& file, size_t maxBytes) {
    const std::string shown = Ember::Excerpt(file.string());
    // Non-blocking, so that a pipe without a writer is refused instead of waited on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw IOException(Ember::Format("Could not open {0}: {1}", shown, std::strerror(error)));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        throw IOException(Ember::Format("Could not read {0}: {1}", shown, std::strerror(error)));
    }
    if (S_ISDIR(info.st_mode)) throw IOException(Ember::Format("{0} is a folder, not a file", shown));
    if (!S_ISREG(info.st_mode)) throw IOException(Ember::Format("{0} is not a regular file", shown));
    const auto tooLarge = [&] {
        return IOException(Ember::Format("{0} is larger than {1} bytes", shown, maxBytes));
    };
    if (static_cast<uint64_t>(info.st_size) > maxBytes) throw tooLarge();
    std::string text;
    text.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    // A file that grows while it is read is read up to the bound, and one byte more tells it.
    for (;;) {
        if (done == text.size()) {
            if (text.size() > maxBytes) throw tooLarge();
            text.resize(std::min(maxBytes + 1, std::max<size_t>(text.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            throw IOException(Ember::Format("Could not read {0}: {1}", shown, std::strerror(error)));
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    if (done > maxBytes) throw tooLarge();
    text.resize(done);
    return text;
}

}  // namespace Platform::Storage
