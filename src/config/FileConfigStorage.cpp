/*
 * Maps storage paths to files below a root folder and loads them whole into memory. GetPath does
 * the mapping for both reading and listing, so the paths GetFiles returns can be handed back to
 * ReadTextFile. ReadWhole has a POSIX form and a C stdio form, which share the two throwing
 * helpers for their failures.
 */
#include "config/FileConfigStorage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "base/Exceptions.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Config {

FileConfigStorage::FileConfigStorage(std::filesystem::path root, std::shared_ptr<IConfigStoragePrewarmer> prewarmer)
    : root_(std::move(root)), prewarmer_(std::move(prewarmer)) {
    // Tests the member, since the parameter has been moved from; IsPrewarmed and Prewarm
    // dereference it without a check.
    if (!prewarmer_) throw Ember::ArgumentNullException("prewarmer");
}

std::filesystem::path FileConfigStorage::GetPath(const std::string& path) const {
    if (path.empty()) throw Ember::ArgumentException("The path is empty.", "path");
    std::string relative = path;
    // Appending an absolute path would replace root_ instead of extending it. With root "data",
    // "/common/a.json" becomes "data/common/a.json".
    if (relative.front() == '/' || relative.front() == '\\') relative.erase(0, 1);
    return root_ / relative;
}

std::vector<std::string> FileConfigStorage::GetFiles(const std::string& path) const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(GetPath(path))) {
        if (!entry.is_regular_file()) continue;
        auto relative = entry.path().lexically_relative(root_).generic_string();
        files.push_back("/" + relative);
    }
    // Directory iteration has no specified order.
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload keeps this check from throwing an error of its own; a directory
    // counts as not found.
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw std::filesystem::filesystem_error("Could not find file", file,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    throw std::filesystem::filesystem_error("Could not open file", file,
                                            std::make_error_code(std::errc::permission_denied));
}

[[noreturn]] void ThrowReadFault(const std::filesystem::path& file) {
    throw std::filesystem::filesystem_error("Could not read file", file, std::make_error_code(std::errc::io_error));
}

#if defined(__unix__) || defined(__APPLE__)

// Open, size, one read, close: a cold load reads hundreds of small tables, and their system
// calls are most of its time.
std::string ReadWhole(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowUnreadable(file);
    // Closes the descriptor on every way out, including the throws below and a failed allocation.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) ThrowUnreadable(file);
    // Opening a directory read-only can succeed, so the type is checked here.
    if (!S_ISREG(status.st_mode)) {
        throw std::filesystem::filesystem_error("Could not find file", file,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::string text;
    // One byte past the size, so a file that grew since is still read to its end; a short
    // read of a regular file is its end.
    text.resize(static_cast<size_t>(status.st_size) + 1);
    size_t used = 0;
    // A file of 100 bytes gets a 101-byte buffer: one read returns 100, the buffer isn't full, and
    // the loop ends. Had it grown to 150, the first read fills all 101, the buffer doubles to 202
    // and the next read brings the last 49.
    for (;;) {
        const ssize_t got = ::read(fd, text.data() + used, text.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowReadFault(file);
        }
        used += static_cast<size_t>(got);
        if (got == 0 || used < text.size()) break;
        text.resize(text.size() * 2);
    }
    text.resize(used);
    return text;
}

#else

std::string ReadWhole(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) ThrowUnreadable(file);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.string().c_str(), "rb"), &std::fclose);
    if (!in) ThrowUnreadable(file);
    // Must precede any other operation on the stream; the reads already go in large blocks, so
    // stdio's buffer would add nothing.
    std::setvbuf(in.get(), nullptr, _IONBF, 0);
    std::string text(4096, '\0');
    size_t used = 0;
    for (;;) {
        used += std::fread(text.data() + used, 1, text.size() - used, in.get());
        if (used < text.size()) break;
        text.resize(text.size() * 2);
    }
    // A short fread means either end of file or an error, and only ferror tells them apart.
    if (std::ferror(in.get())) ThrowReadFault(file);
    text.resize(used);
    return text;
}

#endif

}  // namespace

std::string FileConfigStorage::ReadTextFile(const std::string& path) {
    std::string text = ReadWhole(GetPath(path));
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace Config
