#pragma once
#include <filesystem>

namespace Client {

// Extraction of ZIP archives (libzip).
class ZipHelper {
public:
    // Extracts every entry, in archive order, below extractDirPath, creating folders and
    // overwriting files. An entry whose destination would not lie inside extractDirPath (a
    // ".." step, an absolute name) fails the extraction before anything of it is written;
    // entries extracted before stay.
    static void UnzipToDirectory(const std::filesystem::path& zipFilePath, const std::filesystem::path& extractDirPath);
};

}  // namespace Client
