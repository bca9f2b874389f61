/*
 * Unpacks a ZIP archive to a folder through libzip, turning library and file errors into
 * exceptions. UnzipToDirectory opens the archive, checks where an entry would land, makes its
 * folders and hands it to ExtractToFile, which streams the bytes to disk. Handles sit in
 * unique_ptrs, so a throw at any step still closes them. The entry handle lives within
 * ExtractToFile and is therefore closed before the archive it came from.
 */
#include "client/util/ZipHelper.h"

#include <zip.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Client {
namespace fs = std::filesystem;

namespace {

// zip_discard closes the archive without writing anything back, which suits one opened for
// reading.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Whether path lies inside folder, comparing whole components of the normal forms.
bool IsInside(const fs::path& folder, const fs::path& path) {
    auto base = folder.lexically_normal();
    auto target = path.lexically_normal();
    auto b = base.begin(), t = target.begin();
    // A folder written with a trailing slash ends in an empty component, which stops the loop
    // instead of being compared. Whole components keep "/outside" from passing as part of "/out".
    for (; b != base.end() && !b->empty(); ++b, ++t) {
        if (t == target.end() || *b != *t) return false;
    }
    // Something must remain after the folder's own components, so the folder itself does not count
    // as inside.
    return t != target.end() && !t->empty();
}

}  // namespace

void ZipHelper::UnzipToDirectory(const fs::path& zipFilePath, const fs::path& extractDirPath) {
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        zip_error_t reason;
        // There is no archive object to ask after a failed open, just the code. The text belongs
        // to reason, so the message is built before zip_error_fini releases it.
        zip_error_init_with_code(&reason, error);
        std::string message = Ember::Format("Could not open archive {0}: {1}", zipFilePath.string(),
                                            zip_error_strerror(&reason));
        zip_error_fini(&reason);
        throw Ember::InvalidOperationException(message);
    }
    // Made absolute once, so the checks and the writes below share the same base.
    const fs::path root = fs::absolute(extractDirPath);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* storedName = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (storedName == nullptr) throw Ember::InvalidOperationException(zip_strerror(archive.get()));
        std::string name(storedName);
        // Tested before joining, because the path operator "/" discards its left side when the
        // right side is absolute.
        if (fs::path(name).is_absolute() || !fs::path(name).root_name().empty()) {
            throw Ember::InvalidOperationException(
                Ember::Format("Archive entry {0} would be extracted outside {1}", name, root.string()));
        }
        fs::path destination = root / fs::path(name);
        if (!IsInside(root, destination)) {
            throw Ember::InvalidOperationException(
                Ember::Format("Archive entry {0} would be extracted outside {1}", name, root.string()));
        }
        // ZIP marks a folder entry by a trailing slash; it has no bytes to write.
        if (!name.empty() && name.back() == '/') {
            fs::create_directories(destination);
            continue;
        }
        // An archive may list a file without listing its folder first, so the parent is made here.
        fs::create_directories(destination.parent_path());
        const ZipArchiveEntry entry{archive.get(), static_cast<uint64_t>(i)};
        ExtractToFile(&entry, destination, true);
    }
}

void ZipHelper::ExtractToFile(const ZipArchiveEntry* source, const fs::path& destinationFileName, bool overwrite) {
    if (source == nullptr || source->Archive == nullptr) throw Ember::ArgumentNullException("source");
    if (destinationFileName.empty()) throw Ember::ArgumentNullException("destinationFileName");
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(source->Archive, source->Index, 0));
    if (!entry) throw Ember::InvalidOperationException(zip_strerror(source->Archive));
    // "x" opens exclusively: creation fails when the file is there.
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(destinationFileName.c_str(), overwrite ? "wb" : "wbx"));
    if (!out) {
        // errno is taken at once, before another call can change it.
        const std::error_code code(errno, std::generic_category());
        throw fs::filesystem_error(code == std::errc::file_exists ? "The file already exists" : "Could not write file",
                                   destinationFileName, code);
    }
    std::vector<char> buffer(4096);
    for (;;) {
        // Returns the number of bytes read, 0 at the end of the entry and a negative value on
        // error.
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0) throw Ember::InvalidOperationException(zip_file_strerror(entry.get()));
        if (read == 0) break;
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(read), out.get()) != static_cast<size_t>(read)) {
            throw fs::filesystem_error("Could not write file", destinationFileName,
                                       std::make_error_code(std::errc::io_error));
        }
    }
    // Buffered bytes may reach the disk just now, so a full disk can first show here and the
    // result is checked. release() comes first so that the deleter does not close the file a
    // second time.
    if (std::fclose(out.release()) != 0) {
        throw fs::filesystem_error("Could not write file", destinationFileName,
                                   std::make_error_code(std::errc::io_error));
    }
}

}  // namespace Client
