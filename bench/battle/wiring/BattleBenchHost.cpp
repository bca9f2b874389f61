/*
 * Sets up battles for benchmarks in two layers. A host loads the configs and registries once; each
 * battle then fills its own service locator from that host and the given job factory, and its
 * runner has started the war by the time the constructor returns. Destroying the battle finishes
 * the runner and tears the locator down.
 */
#include "BattleBenchHost.h"

#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/wiring/Dependencies.h"
#include "config/ConfigManager.h"
#include "config/ConfigPrewarmer.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"

namespace Bench {

SilentLogger::~SilentLogger() = default;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, the
// same as an empty file.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> JobsOn(int workers) {
    // The worker count is captured by value, so the factory stays valid after this call returns.
    return std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [workers](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), workers);
        });
}

BattleHost::BattleHost()
    : Logger(std::make_shared<SilentLogger>()),
      Configs(std::make_shared<Config::ConfigManager>(
          std::make_shared<Config::FileConfigStorage>(EMBER_SOURCE_DIR "/data/configs",
                                                      std::make_shared<Config::CompletedPrewarmer>()),
          nullptr)),
      Registries(std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")) {
    // Every row walked before the first battle, so no battle step loads a table.
    Model::Configs::ConfigPrewarmer().Prewarm(*Configs);
    Registries.Prewarm();
}

BattleHost::~BattleHost() = default;

BenchBattle::BenchBattle(BattleHost& host, const std::shared_ptr<Battle::IParallelJob::ParallelJobFactory>& jobs,
                         const std::string& record, const std::string& commands)
    : locator_(std::make_unique<Meta::Core::ServiceLocation::ServiceLocatorCore>()),
      runner_(std::make_unique<Battle::BattleRunner>()) {
    Battle::ServerDependencies::CreateBattle(*locator_, host.Logger, host.Configs, host.Registries, jobs);
    runner_->Initialize(*locator_, record, commands);
    runner_->StartWar();
}

BenchBattle::~BenchBattle() {
    runner_->Finish();
    // The runner was initialized with this locator, so it is destroyed here, before TearDown; left
    // to member destruction, it would outlive the services.
    runner_.reset();
    locator_->TearDown();
}

}  // namespace Bench
