/*
 * Builds the services of one battle from the data folder and prints how many systems were wired,
 * with the first and last by name. CheckBattleWiring sets up config storage, a logger and the
 * battle registries, lets CreateBattle fill a new locator, then asks that locator for its
 * SystemsManager. No battle step is run. The logger writes to the same stream as the report, so
 * wiring errors appear before the summary line.
 */
#include "BattleWiringCheck.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "battle/data/BattleConfigManagerFileDataProvider.h"
#include "battle/core/Dependencies.h"
#include "battle/core/ParallelJob.h"
#include "battle/core/SystemsManager.h"
#include "battle/data/SharedDataRegistries.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "meta/core/ServiceLocatorCore.h"

namespace Ember {

namespace {

// Passes errors and warnings on and drops plain messages, which would bury the report. It holds
// only a reference, so the stream must outlive the logger and whatever shares it.
class ErrorLogger final : public Meta::Managers::ILogger {
public:
    explicit ErrorLogger(std::ostream& out) : out_(out) {}
    void LogError(const std::string& message) override { out_ << "error: " << message << "\n"; }
    void Log(const std::string& /*message*/) override {}
    void LogWarning(const std::string& message) override { out_ << "warning: " << message << "\n"; }

private:
    std::ostream& out_;
};

// Keeps what follows the last dot: "Battle.Core.MoveSystem" gives "MoveSystem", and a name without
// a dot comes back whole. The result is a view into the argument's characters and is valid only as
// long as they are.
std::string_view ShortName(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

}  // namespace

bool CheckBattleWiring(const std::filesystem::path& dataDir, std::ostream& out) {
    try {
        auto storage = std::make_shared<Config::FileConfigStorage>(dataDir / "configs",
                                                                  std::make_shared<Config::CompletedPrewarmer>());
        auto logger = std::make_shared<ErrorLogger>(out);
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        Battle::BattleConfigsContainer registries(
            std::make_shared<Battle::BattleConfigManagerFileDataProvider>((dataDir / "battle" / "Configs").string()));
        Battle::ServerDependencies::CreateBattle(locator, logger,
                                                 std::make_shared<Config::ConfigManager>(storage, nullptr, logger),
                                                 registries, Battle::ParallelJob::Factory());
        const auto& systems = locator.GetInstance<Battle::SystemsManager>()->Systems();
        // front and back below need at least one element, and wiring that yields no systems counts
        // as a failure.
        if (systems.empty()) {
            out << "battle wiring: no systems\n";
            return false;
        }
        out << "battle wiring: " << systems.size() << " systems, first "
            << ShortName(systems.front()->GetSystemTypeName()) << ", last "
            << ShortName(systems.back()->GetSystemTypeName()) << "\n";
        // systems refers to data reached through the locator, so the tear-down has to come after
        // its last use.
        locator.TearDown();
        return true;
    } catch (const std::exception& error) {
        // A standard exception from any step above becomes a printed line and false, so the caller
        // need not catch it.
        out << "battle wiring failed: " << error.what() << "\n";
        return false;
    }
}

}  // namespace Ember
