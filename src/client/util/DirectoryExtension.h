#pragma once
#include <filesystem>

namespace Client {

// Deleting and copying folder trees. Failures of the file system pass to the caller; nothing
// is retried or rolled back.
class DirectoryExtension {
public:
    // Nothing when the folder is missing; otherwise makes every file writable, deletes it,
    // then the folders depth first.
    static void DeleteFullDirectory(const std::filesystem::path& targetDirectory);

    // Copies a folder's files (and, with copySubdirectories, its subfolders). A missing source
    // fails with "Source directory does not exist or could not be found: " and its path.
    static void DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                              bool overwrite, bool copySubdirectories);

    // Copies every file under a package folder into a real folder, keeping relative paths.
    static void DirectoryCopyStreamingAssets(const std::filesystem::path& sourceDirName,
                                             const std::filesystem::path& destDirName);

    // Deletes toPath, creates it again and copies fromPath into it (overwriting, with subfolders).
    static void CleanAndCopyFullDirectory(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);

    // The same, from a package folder.
    static void CleanAndCopyFullDirectoryFromStreamingAssets(const std::filesystem::path& fromPath,
                                                             const std::filesystem::path& toPath);
};

}  // namespace Client
