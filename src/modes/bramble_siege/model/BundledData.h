#pragma once
// Where the mode's documents named by plain names live under the bundled data folder:
// bramble_siege/levels/<name>.json and bramble_siege/bots/<name>.json.

#include <filesystem>
#include <string_view>

namespace BrambleSiege::Gameplay::Data {

class BundledData {
public:
    // "data" unless a program or test points it elsewhere.
    static const std::filesystem::path& Folder();
    static void SetFolder(std::filesystem::path folder);

    // No separators, no "." or "..", not empty, nothing absolute.
    static bool IsPlainName(std::string_view name);
    // ArgumentException for a name that is not plain; whether the file exists is the reader's.
    static std::filesystem::path LevelPath(std::string_view name);
    static std::filesystem::path BotPath(std::string_view name);
};

}  // namespace BrambleSiege::Gameplay::Data
