/*
 * Turns a key, or a group and a key, into a path under the root and returns that file's bytes
 * unparsed. Names are checked before the path is built, so a refused name never reaches the disk.
 */
#include "battle/content/BattleConfigManagerFileDataProvider.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Battle {

namespace {

// Not empty, not absolute, no separator, no "..", no NUL: the name of one file or folder.
void CheckPlainName(const std::string& name, std::string_view what, const char* paramName) {
    // The length 3 is given because the set ends in a NUL, where a plain C string would stop
    // short. The ".." test matches anywhere, so "a..b" is refused too.
    const bool plain = !name.empty() &&
                       name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos &&
                       name.find("..") == std::string::npos && !std::filesystem::path(name).is_absolute();
    if (!plain) {
        throw Ember::ArgumentException(Ember::Format("Shared data {0} '{1}' is not a plain name", what, name),
                                       paramName);
    }
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw Ember::InvalidOperationException(
            Ember::Format("Could not open the shared data file '{0}'", path.string()));
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of the output stream only, so it comes back as an empty
    // string, not as an error.
    if (in.bad()) {
        throw Ember::InvalidOperationException(
            Ember::Format("Could not read the shared data file '{0}'", path.string()));
    }
    return std::move(text).str();
}

}  // namespace

std::string BattleConfigManagerFileDataProvider::Get(const std::string& key) {
    CheckPlainName(key, "key", "key");
    return ReadWholeFile(std::filesystem::path(pathRoot_) / (key + ".json"));
}

std::string BattleConfigManagerFileDataProvider::Get(const std::string& group, const std::string& key) {
    CheckPlainName(group, "group", "group");
    CheckPlainName(key, "key", "key");
    return ReadWholeFile(std::filesystem::path(pathRoot_) / group / (key + ".json"));
}

}  // namespace Battle
