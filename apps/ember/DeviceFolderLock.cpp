/*
 * Takes an exclusive flock on a lock file in the folder and keeps the descriptor open for the
 * object's life, since closing it gives the lock up.
 */
#include "DeviceFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "base/Excerpt.h"

namespace Ember {

DeviceFolderLock::DeviceFolderLock(const std::filesystem::path& folder) {
    const std::string named = Ember::Excerpt(folder.string());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw std::runtime_error("cannot make the persistent folder " + named + ": " + ec.message());
    }
    const auto file = folder / FileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        throw std::runtime_error("cannot hold the device folder " + named + ": " + std::strerror(errno));
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close can overwrite it, because it decides which exception is
        // thrown. A constructor that throws never reaches the destructor, so the descriptor has to
        // be closed here.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK) {
            throw DeviceFolderInUse("the device folder " + named + " is in use by another run");
        }
        throw std::runtime_error("cannot hold the device folder " + named + ": " + std::strerror(error));
    }
}

DeviceFolderLock::~DeviceFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace Ember
