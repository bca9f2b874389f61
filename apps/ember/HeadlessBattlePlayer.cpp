#include "HeadlessBattlePlayer.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/wiring/BattleRunner.h"
#include "battle/wiring/Dependencies.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "records/modes/BattleInfo.h"
#include "services/ILogger.h"
#include "services/ServiceLocatorCore.h"

namespace Ember {

namespace {

class BattleLogger final : public Meta::Managers::ILogger {
public:
    explicit BattleLogger(std::ostream& out) : out_(out) {}
    void LogError(const std::string& message) override { Write("error: ", message); }
    void Log(const std::string& /*message*/) override {}
    void LogWarning(const std::string& message) override { Write("warning: ", message); }

private:
    void Write(const char* level, const std::string& message) {
        std::lock_guard lock(mutex_);
        out_ << level << message << "\n";
    }
    std::ostream& out_;
    std::mutex mutex_;
};

std::shared_ptr<Battle::IParallelJob::ParallelJobFactory> JobsOn(int32_t workers) {
    return std::make_shared<Battle::IParallelJob::ParallelJobFactory>(
        [workers](std::vector<Battle::IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<Battle::IParallelJob> {
            return std::make_unique<Battle::ParallelJob>(std::move(steps), workers);
        });
}

}  // namespace

HeadlessBattlePlayer::HeadlessBattlePlayer(std::filesystem::path dataDir, std::ostream& log)
    : dataDir_(std::move(dataDir)), log_(log) {}

HeadlessBattlePlayer::~HeadlessBattlePlayer() = default;

void HeadlessBattlePlayer::EnsureLoaded() {
    if (container_) {
        return;
    }
    logger_ = std::make_shared<BattleLogger>(log_);
    auto storage = std::make_shared<Config::FileConfigStorage>(dataDir_ / "configs",
                                                              std::make_shared<Config::CompletedPrewarmer>());
    configs_ = std::make_shared<Config::ConfigManager>(storage, nullptr, logger_);
    auto container = std::make_unique<Battle::BattleConfigsContainer>(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>((dataDir_ / "battle" / "Configs").string()));
    container->Prewarm();
    container_ = std::move(container);
}

BattleOutcome HeadlessBattlePlayer::Play(const BattleRecordText& record, int32_t workers, int32_t maxSteps) {
    EnsureLoaded();
    auto info = std::make_shared<const Meta::Modes::BattleInfo>(
        Battle::Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(
            record.Record));

    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    Battle::ServerDependencies::CreateBattle(locator, logger_, configs_, *container_, JobsOn(workers));
    BattleOutcome outcome;
    outcome.Mode = info->Mode;
    {
        Battle::BattleRunner runner;
        runner.Initialize(locator, info, record.Commands);
        runner.StartWar();
        // The step in which the war ends counts.
        bool running = true;
        while (running && outcome.Steps < maxSteps) {
            running = runner.Step();
            ++outcome.Steps;
        }
        outcome.Finished = runner.IsFinished();
        outcome.PlayerWin = runner.IsPlayerWin();
        outcome.Hash = runner.BattlefieldHash();
        runner.Finish();
    }
    locator.TearDown();
    return outcome;
}

}  // namespace Ember
