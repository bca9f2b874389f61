#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Resource.h"

namespace Platform {

// Resources read from the files under one folder (data/templates/README.md gives the forms):
// "<path>.json" holds a template, a scene or an asset of a registered type, "<path>.txt" a
// text asset; text folders hold text assets under a path prefix. Each path is read once and kept; a file that fails to read leaves nothing
// behind, so the next load tries again. Resources added in code win over files, also where
// a file refers to them. Main thread only.
class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // The resource at the path, or null when no file holds it. A bad file fails with a
    // FormatException naming the file and what was wrong in it.
    std::shared_ptr<const Resource> Load(std::string_view path);
    // Every resource directly inside the folder (a resource path): the folder's ".json" and
    // ".txt" files and the resources added in code under "<folder>/", each once, ordered by
    // path. Subfolders are not walked; no folder gives an empty list.
    std::vector<std::shared_ptr<const Resource>> LoadAll(std::string_view folder);
    // Holds the resource at the path from now on, in place of any file (any path is taken).
    void Add(std::string path, std::shared_ptr<const Resource> resource);
    // The resources under "<prefix>/" are text assets from the folder: "<prefix>/<rest>" is
    // "<folder>/<rest>.json" or ".txt", never parsed. The prefix is a resource path.
    void AddTextFolder(std::string prefix, std::filesystem::path folder);
    bool IsCached(std::string_view path) const { return cache_.find(path) != cache_.end(); }
    // The files read, in order (what the store was asked to do).
    const std::vector<std::filesystem::path>& FilesRead() const { return filesRead_; }
    // The paths looked for in the folder, found or not, in order.
    const std::vector<std::string>& PathsLookedUp() const { return pathsLookedUp_; }

    // A resource path is plain names joined by "/": no "..", ".", empty, absolute or
    // backslash-separated parts. Throws an ArgumentException otherwise.
    static void CheckPath(std::string_view path);

private:
    std::shared_ptr<const Resource> Read(const std::string& path);
    // The file a text folder holds for the path: nullopt when no prefix covers the path, an
    // empty path when the folder has no such file.
    std::optional<std::filesystem::path> TextFolderFile(const std::string& path) const;

    std::filesystem::path folder_;
    std::vector<std::pair<std::string, std::filesystem::path>> textFolders_;
    std::map<std::string, std::shared_ptr<const Resource>, std::less<>> cache_;
    std::vector<std::string> loading_;  // the paths being read, outermost first
    std::vector<std::filesystem::path> filesRead_;
    std::vector<std::string> pathsLookedUp_;
};

}  // namespace Platform
