/*
 * Computes paths lexically around the parent of the data folder, and copies or moves whole folders
 * on disk. The relative variants resolve both paths through GetAbsolutePath and hand over to the
 * absolute ones; a move is a copy followed by a delete.
 */
#include "client/util/PathHelper.h"

#include <algorithm>
#include <vector>

#include "platform/Application.h"

namespace Client {

bool PathHelper::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the searched set.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}
namespace fs = std::filesystem;

namespace {

fs::path ProjectRoot() {
    // Normalizing "/p/data/.." gives "/p/"; its trailing separator makes GetRelativePath measure
    // from "/p" and not from "/".
    return fs::absolute(Platform::Application::DataPath() / "..").lexically_normal();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty pattern matches at every position, so the loop would never end.
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string PathHelper::GetRelativePath(const fs::path& filePath, const fs::path& referencePath) {
    const fs::path file = fs::absolute(filePath).lexically_normal();
    // "/a/d/" keeps an empty last step, which parent_path drops; "/a/d" loses its file "d".
    const fs::path folder = fs::absolute(referencePath).lexically_normal().parent_path();
    // File "/a/b/f" against reference "/a/d/x" gives "../b/f"; paths with different roots give an
    // empty string.
    std::string relative = file.lexically_relative(folder).generic_string();
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return relative;
}

std::string PathHelper::GetRelativeEngineAssetsPath(const fs::path& path) {
    return GetRelativePath(path, ProjectRoot());
}

fs::path PathHelper::GetAbsolutePath(const fs::path& relative) {
    return fs::absolute(Platform::Application::DataPath()) / ".." / relative;
}

void PathHelper::CopyFolderAbsolute(const fs::path& fromAbsolute, const fs::path& toAbsolute) {
    // Listed in full before the first copy, so files created under a destination inside the source
    // don't join the walk. Empty folders are not recreated.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fromAbsolute)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    for (const auto& file : files) {
        std::string destination = file.string();
        ReplaceAll(destination, fromAbsolute.string(), toAbsolute.string());
        const fs::path target(destination);
        if (!fs::is_directory(target.parent_path()))
            fs::create_directories(target.parent_path());
        fs::copy_file(file, target, fs::copy_options::none);
    }
}

void PathHelper::CopyFolderRelative(const fs::path& fromRelative, const fs::path& toRelative) {
    CopyFolderAbsolute(GetAbsolutePath(fromRelative), GetAbsolutePath(toRelative));
}

void PathHelper::MoveFolderAbsolute(const fs::path& fromAbsolute, const fs::path& toAbsolute) {
    CopyFolderAbsolute(fromAbsolute, toAbsolute);
    // Reached only when every copy succeeded; a throw leaves the source whole, with the files
    // copied so far at the destination.
    fs::remove_all(fromAbsolute);
}

void PathHelper::MoveFolderRelative(const fs::path& fromRelative, const fs::path& toRelative) {
    MoveFolderAbsolute(GetAbsolutePath(fromRelative), GetAbsolutePath(toRelative));
}

}  // namespace Client
