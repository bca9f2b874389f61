#include "client/util/DirectoryExtension.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "base/Exceptions.h"

namespace Client {
namespace fs = std::filesystem;

void DirectoryExtension::DeleteFullDirectory(const fs::path& targetDirectory) {
    if (!fs::is_directory(targetDirectory)) return;
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(targetDirectory)) {
        (entry.is_directory() && !entry.is_symlink() ? folders : files).push_back(entry.path());
    }
    for (const auto& file : files) {
        std::error_code ignored;
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
        fs::remove(file);
    }
    for (const auto& folder : folders) DeleteFullDirectory(folder);
    fs::remove(targetDirectory);
}

void DirectoryExtension::DirectoryCopy(const fs::path& sourceDirName, const fs::path& destDirName, bool overwrite,
                                       bool copySubdirectories) {
    if (!fs::is_directory(sourceDirName)) {
        throw fs::filesystem_error("Source directory does not exist or could not be found: " + sourceDirName.string(),
                                   sourceDirName, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // Listed before the destination exists, so a destination inside the source is not copied into itself.
    std::vector<fs::path> files, folders;
    for (const auto& entry : fs::directory_iterator(sourceDirName)) {
        (entry.is_directory() ? folders : files).push_back(entry.path());
    }
    fs::create_directories(destDirName);
    for (const auto& file : files) {
        fs::copy_file(file, destDirName / file.filename(),
                      overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
    }
    if (!copySubdirectories) return;
    for (const auto& folder : folders) DirectoryCopy(folder, destDirName / folder.filename(), overwrite, true);
}

void DirectoryExtension::DirectoryCopyStreamingAssets(const fs::path& sourceDirName, const fs::path& destDirName) {
    if (!fs::is_directory(sourceDirName)) {
        throw fs::filesystem_error("Could not find a part of the path", sourceDirName,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    for (const auto& entry : fs::recursive_directory_iterator(sourceDirName)) {
        if (!entry.is_regular_file()) continue;
        fs::path destination = destDirName / entry.path().lexically_relative(sourceDirName);
        fs::create_directories(destination.parent_path());
        fs::copy_file(entry.path(), destination, fs::copy_options::overwrite_existing);
    }
}

void DirectoryExtension::CleanAndCopyFullDirectory(const fs::path& fromPath, const fs::path& toPath) {
    DeleteFullDirectory(toPath);
    fs::create_directories(toPath);
    DirectoryCopy(fromPath, toPath, true, true);
}

void DirectoryExtension::CleanAndCopyFullDirectoryFromStreamingAssets(const fs::path& fromPath, const fs::path& toPath) {
    DeleteFullDirectory(toPath);
    fs::create_directories(toPath);
    DirectoryCopyStreamingAssets(fromPath, toPath);
}

void DirectoryExtension::CopyAllFilesToNewFolder(const fs::path& fromPath, const fs::path& toPath) {
    for (const auto& entry : fs::directory_iterator(fromPath)) {
        if (!entry.is_regular_file()) continue;
        fs::copy_file(entry.path(), fs::path(toPath.native() + entry.path().filename().native()),
                      fs::copy_options::overwrite_existing);
    }
}

void DirectoryExtension::CopyFilesFromStreamingAssetFolder(const fs::path& fromPath, const fs::path& toPath) {
    if (!fs::is_directory(fromPath)) {
        throw fs::filesystem_error("Could not find a part of the path", fromPath,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    if (!fs::is_directory(toPath)) {
        throw fs::filesystem_error("Could not find a part of the path", toPath,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // Listed in path order, so which of two same-named files wins does not depend on the disk.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fromPath)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        fs::copy_file(file, toPath / file.filename(), fs::copy_options::overwrite_existing);
    }
}

void DirectoryExtension::RewriteFile(const fs::path& path, std::string_view data) {
    fs::remove(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
        throw fs::filesystem_error("Could not write file", path, std::make_error_code(std::errc::io_error));
    }
}

void DirectoryExtension::CreateDirectoryForFileRecursively(const fs::path& path) {
    if (fs::is_directory(path)) return;
    if (path.native().size() == path.stem().native().size()) {
        throw fs::filesystem_error(path.string() + " is directory already!", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // A file name alone goes in the current folder, which exists.
    if (!path.parent_path().empty()) fs::create_directories(path.parent_path());
}

void DirectoryExtension::EnsureDirExists(const fs::path& path) {
    if (!fs::is_directory(path)) fs::create_directories(path);
}

}  // namespace Client
