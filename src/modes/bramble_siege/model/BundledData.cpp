/*
 * Builds the paths of level and bot documents from one process-wide folder, after checking that
 * the name is plain.
 */
#include "modes/bramble_siege/model/BundledData.h"

#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"

namespace BrambleSiege::Gameplay::Data {

namespace {

std::filesystem::path& FolderState() {
    static std::filesystem::path folder = "data";
    return folder;
}

// The check precedes the join because a separator or ".." in the name could lead out of the
// folder. The name "easy" with sub "levels" gives bramble_siege/levels/easy.json under it.
std::filesystem::path Resolve(std::string_view kind, std::string_view name, const char* sub) {
    if (!BundledData::IsPlainName(name)) {
        throw Ember::ArgumentException(
            Ember::Format("The {0} name '{1}' is not a plain name under the bundled data", kind, name), "name");
    }
    return FolderState() / "bramble_siege" / sub / (std::string(name) + ".json");
}

}  // namespace

const std::filesystem::path& BundledData::Folder() {
    return FolderState();
}

void BundledData::SetFolder(std::filesystem::path folder) {
    FolderState() = std::move(folder);
}

bool BundledData::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 4 is explicit because the set contains a NUL; without it the view would end there
    // and the colon would be missed.
    return name.find_first_of(std::string_view("/\\\0:", 4)) == std::string_view::npos;
}

std::filesystem::path BundledData::LevelPath(std::string_view name) {
    return Resolve("level", name, "levels");
}

std::filesystem::path BundledData::BotPath(std::string_view name) {
    return Resolve("bot settings", name, "bots");
}

}  // namespace BrambleSiege::Gameplay::Data
