#pragma once
// `ember visibility-check`: the formations visibility check on the bundled data, in a process
// of its own, since the check wipes the service registry at both ends.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Client {
class CampaignFormationConfig;
}
namespace DevTools {
class FormationsVisibilityChecker;
}

namespace Ember {

struct VisibilityCheckOptions {
    // A plain folder name under the persistent data folder; only that folder is cleared.
    std::string Out = "FormationsVisibilityScreens";
    std::filesystem::path PackageDir;
    std::filesystem::path PersistentDir;
    // The formations to check in place of the bundled storage's (tests).
    std::optional<std::vector<std::shared_ptr<const Client::CampaignFormationConfig>>> Formations;
    // Changes the scene's checker before the run (tests).
    std::function<void(DevTools::FormationsVisibilityChecker&)> Adjust;
    // Runs the check this many times in the one process.
    int32_t Runs = 1;
};

// Prints the check's log lines, then "visibility-check: N formations failed"; 0 when the run
// ended, 1 when it failed, 2 for a bad argument.
int RunVisibilityCheck(const VisibilityCheckOptions& options, std::ostream& out, std::ostream& err);
int RunVisibilityCheckJob(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
void PrintVisibilityCheckUsage(std::ostream& out);

}  // namespace Ember
