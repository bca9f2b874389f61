#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Client {

// Folders addressed from the project root, the parent of the application's data folder.
class PathHelper {
public:
    // One plain file or folder name: not empty, not "." or "..", no separator, so nothing
    // absolute and nothing that climbs out of the folder it is joined to.
    static bool IsPlainName(std::string_view name);
    // The reference from referencePath to filePath with "/" between its steps; a reference
    // without a trailing separator stands for a file in its folder.
    static std::string GetRelativePath(const std::filesystem::path& filePath,
                                       const std::filesystem::path& referencePath);
    static std::string GetRelativeEngineAssetsPath(const std::filesystem::path& path);
    static std::filesystem::path GetAbsolutePath(const std::filesystem::path& relative);

    // Copies every file under fromAbsolute to its path with fromAbsolute replaced by
    // toAbsolute; an existing destination file fails the copy, nothing is overwritten.
    static void CopyFolderAbsolute(const std::filesystem::path& fromAbsolute,
                                   const std::filesystem::path& toAbsolute);
    static void CopyFolderRelative(const std::filesystem::path& fromRelative,
                                   const std::filesystem::path& toRelative);
    // The copy, then the source with everything in it deleted.
    static void MoveFolderAbsolute(const std::filesystem::path& fromAbsolute,
                                   const std::filesystem::path& toAbsolute);
    static void MoveFolderRelative(const std::filesystem::path& fromRelative,
                                   const std::filesystem::path& toRelative);
};

}  // namespace Client
