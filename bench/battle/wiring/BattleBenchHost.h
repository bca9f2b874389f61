#pragma once
// What the battle benchmarks share: one config manager whose rows are walked and one prewarmed
// shared-data container for every battle, as on the server, a logger that keeps nothing, and the job factories.

#include <memory>
#include <string>

#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/IParallelJob.h"
#include "config/IConfigManager.h"
#include "battle/wiring/BattleRunner.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace Bench {

class SilentLogger final : public Meta::Managers::ILogger {
public:
    ~SilentLogger() override;
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};

std::string ReadText(const std::string& path);

// Parallel jobs on `workers` threads of the shared pool.
std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> JobsOn(int workers);

struct BattleHost {
    BattleHost();
    ~BattleHost();

    std::shared_ptr<SilentLogger> Logger;
    std::shared_ptr<Model::Configs::IConfigManager> Configs;
    Battle::BattleConfigsContainer Registries;
};

// One battle on a fresh locator, set up and at war; it ends and tears down with the object.
class BenchBattle {
public:
    BenchBattle(BattleHost& host, const std::shared_ptr<Battle::IParallelJob::ParallelJobFactory>& jobs,
                const std::string& record, const std::string& commands);
    ~BenchBattle();
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    Battle::BattleRunner& Runner() { return *runner_; }

private:
    std::unique_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_;
    std::unique_ptr<Battle::BattleRunner> runner_;
};

}  // namespace Bench
