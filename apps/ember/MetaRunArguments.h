#pragma once
// The arguments of the program's meta job: which recorded journals to replay, whether cheat
// records may pass, and whether to hold the results against the goldens or write them as the
// goldens.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "InstallFolders.h"

namespace Ember {

struct MetaRunOptions {
    std::filesystem::path DataDir = InstalledDataFolder();
    // Empty (and All false): the default journal.
    std::vector<std::string> Names;
    bool All = false;
    bool AllowCheats = false;
    bool Check = false;
    // Replay the journals and write their results into the goldens.
    bool WriteGoldens = false;
    bool Help = false;
};

struct MetaRunArguments {
    std::optional<MetaRunOptions> Options;
    // Set when the arguments cannot be used; the program exits with status 2.
    std::string Error;
};

// The arguments after "meta". A name follows the battle job's plain-name rule and selects
// DIR/meta/<name>.journal.json.
MetaRunArguments ParseMetaRunArguments(const std::vector<std::string>& args);

void PrintMetaRunUsage(std::ostream& out);

}  // namespace Ember
