#pragma once
#include <cstdint>
#include <filesystem>

// libzip's archive handle, named here only.
struct zip;

namespace Client {

// One entry of an archive that its owner keeps open.
struct ZipArchiveEntry {
    zip* Archive = nullptr;
    uint64_t Index = 0;
};

// Extraction of ZIP archives (libzip).
class ZipHelper {
public:
    // Extracts every entry, in archive order, below extractDirPath, creating folders and
    // overwriting files. An entry whose destination would not lie inside extractDirPath (a
    // ".." step, an absolute name) fails the extraction before anything of it is written;
    // entries extracted before stay.
    static void UnzipToDirectory(const std::filesystem::path& zipFilePath, const std::filesystem::path& extractDirPath);

    // Writes the entry's bytes as the file; without overwrite an existing file fails the call.
    // A missing entry or destination fails naming "source" or "destinationFileName" before
    // any file is touched. The file's times are its own, not the entry's.
    static void ExtractToFile(const ZipArchiveEntry* source, const std::filesystem::path& destinationFileName,
                              bool overwrite);
};

}  // namespace Client
