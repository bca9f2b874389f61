#include "config/FileConfigStorage.h"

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

std::string FileConfigStorage::ReadTextFile(const std::string& path) {
    std::string relative = path;
    if (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) relative.erase(0, 1);
    std::filesystem::path file = root_ / relative;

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
