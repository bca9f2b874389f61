#include "config/FileConfigStorage.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "base/Exceptions.h"

namespace Config {

FileConfigStorage::FileConfigStorage(std::filesystem::path root, std::shared_ptr<IConfigStoragePrewarmer> prewarmer)
    : root_(std::move(root)), prewarmer_(std::move(prewarmer)) {
    if (!prewarmer_) throw Ember::ArgumentNullException("prewarmer");
}

std::filesystem::path FileConfigStorage::GetPath(const std::string& path) const {
    if (path.empty()) throw Ember::ArgumentException("The path is empty.", "path");
    std::string relative = path;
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
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileConfigStorage::ReadTextFile(const std::string& path) {
    std::filesystem::path file = GetPath(path);

    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw std::filesystem::filesystem_error("Could not find file", file,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::filesystem::filesystem_error("Could not open file", file,
                                                std::make_error_code(std::errc::permission_denied));
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw std::filesystem::filesystem_error("Could not read file", file, std::make_error_code(std::errc::io_error));
    }
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace Config
