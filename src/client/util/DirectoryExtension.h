#pragma once
#include <filesystem>
#include <string_view>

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

    // Copies the files directly in fromPath to toPath followed by each name, overwriting:
    // toPath is a prefix, so without its final separator the names run on from it.
    static void CopyAllFilesToNewFolder(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);

    // Writes every file under a package folder, at all depths, into the existing folder toPath
    // by its bare name: the tree is flattened and a later file of a name replaces an earlier one.
    static void CopyFilesFromStreamingAssetFolder(const std::filesystem::path& fromPath,
                                                  const std::filesystem::path& toPath);

    // Deletes the file when it exists, then writes data as the whole file.
    static void RewriteFile(const std::filesystem::path& path, std::string_view data);

    // Creates the folder a file will go in, with its missing ancestors. A bare name (no
    // folder, no extension) fails with "<path> is directory already!".
    static void CreateDirectoryForFileRecursively(const std::filesystem::path& path);

    static void EnsureDirExists(const std::filesystem::path& path);
};

}  // namespace Client
