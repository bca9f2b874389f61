#pragma once
// Batch runs over the bundled data for the regression tests: the shared prewarmed config
// manager and container, jobs that wait long enough for many battles under the sanitizers,
// a logger for many threads, and a probe system that a test composition can carry.

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "battle/content/BattleAutoTestData.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/kit/ReplayKit.h"
#include "battle/regression/BattleAutoTestsBatchRunner.h"
#include "battle/world/BattlefieldOwner.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::TestKit {

using Runner = BattleAutoTestsBatchRunner;
using TestInfo = BattleAutoTestsBatchRunner::TestInfo;

// Many battles share one logger.
class LockedLogger final : public ILogger {
public:
    void LogError(const std::string& text) override { Add(text); }
    void Log(const std::string& /*text*/) override {}
    void LogWarning(const std::string& text) override { Add(text); }

private:
    void Add(const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back(text);
    }
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Jobs on 16 workers that wait up to two minutes: dozens of battles share the pool.
inline std::shared_ptr<IParallelJob::ParallelJobFactory> PatientJobs() {
    return std::make_shared<IParallelJob::ParallelJobFactory>(
        [](std::vector<IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<ParallelJob>(std::move(steps), ParallelJob::DefaultWorkers,
                                                 std::chrono::minutes(2));
        });
}

inline std::shared_ptr<ILogger> SharedLogger() {
    static const std::shared_ptr<ILogger> logger = std::make_shared<LockedLogger>();
    return logger;
}

// The bundled documents, with some keys served as another key's document, and the threads
// that asked for each key.
class AliasingProvider final : public IBattleConfigManagerDataProvider {
public:
    explicit AliasingProvider(std::map<std::string, std::string> aliases) : aliases_(std::move(aliases)) {}

    std::string Get(const std::string& key) override { return files_.Get(key); }
    std::string Get(const std::string& group, const std::string& key) override {
        {
            std::lock_guard lock(mutex_);
            askedOn_[key].push_back(std::this_thread::get_id());
        }
        const auto alias = aliases_.find(key);
        return files_.Get(group, alias == aliases_.end() ? key : alias->second);
    }

    std::vector<std::thread::id> AskedOn(const std::string& key) {
        std::lock_guard lock(mutex_);
        return askedOn_[key];
    }

private:
    BattleConfigManagerFileDataProvider files_{EMBER_SOURCE_DIR "/data/battle/Configs"};
    std::map<std::string, std::string> aliases_;
    std::mutex mutex_;
    std::map<std::string, std::vector<std::thread::id>> askedOn_;
};

// A container of the test's own, so that scenarios it adds stay out of the shared registry.
struct OwnContainer {
    explicit OwnContainer(std::map<std::string, std::string> aliases = {})
        : Provider(std::make_shared<AliasingProvider>(std::move(aliases))), Container(Provider) {
        Container.Prewarm();
    }
    std::shared_ptr<AliasingProvider> Provider;
    BattleConfigsContainer Container;
};

// What the probe saw: the steps of every war on its composition (0 for a war left running).
struct ProbeJournal {
    std::vector<int32_t> StepsPerWar;
};

// Notes each war's steps when it ends; a leaky probe also counts wars across battles and
// from the second one on takes a little health off the first unit as the war starts, as a
// state that survives Finish and Initialize would.
class ProbeService final : public virtual IService {
public:
    ProbeService(IServiceLocator& locator, ProbeJournal& journal, bool leaky)
        : journal_(journal), leaky_(leaky), owner_(locator.GetInstance<BattlefieldOwner>()),
          systemsManager_(locator.GetInstance<SystemsManager>()), bus_(locator.GetInstance<IBattleServiceBus>()) {
        bus_->Subscribe<EventWarManagerWarStarted>(this, &ProbeService::OnWarStarted);
        bus_->Subscribe<EventWarManagerWarEnded>(this, &ProbeService::OnWarEnded);
    }
    ~ProbeService() override {
        bus_->Unsubscribe<EventWarManagerWarStarted>(this, &ProbeService::OnWarStarted);
        bus_->Unsubscribe<EventWarManagerWarEnded>(this, &ProbeService::OnWarEnded);
    }

private:
    void OnWarStarted(const EventWarManagerWarStarted& /*event*/) {
        ++wars_;
        journal_.StepsPerWar.push_back(0);
        Battlefield* battlefield = owner_->CurrentBattlefield();
        if (leaky_ && wars_ > 1 && battlefield != nullptr && !battlefield->Units.empty()) {
            battlefield->Units.front()->Health -= FixMath::F64::One / 1000;
        }
    }
    void OnWarEnded(const EventWarManagerWarEnded& /*event*/) {
        journal_.StepsPerWar.back() = systemsManager_->CurrentStep();
    }

    ProbeJournal& journal_;
    bool leaky_;
    int32_t wars_ = 0;
    std::shared_ptr<BattlefieldOwner> owner_;
    std::shared_ptr<SystemsManager> systemsManager_;
    std::shared_ptr<IBattleServiceBus> bus_;
};

// Compositions over the shared parts; with a journal, each carries a probe.
inline Runner::LocatorFactory Compositions(BattleConfigsContainer& container, ProbeJournal* journal = nullptr,
                                           bool leaky = false) {
    return [&container, journal, leaky] {
        auto locator = Runner::CreateBattleServiceLocator(ReplayShared::Instance().Configs, PatientJobs(),
                                                          SharedLogger(), container);
        if (journal != nullptr) {
            locator->Register<ProbeService>(std::make_shared<ProbeService>(*locator, *journal, leaky));
        }
        return locator;
    };
}

// The record of a registry scenario, as RunAllTests makes it.
inline TestInfo RecordOf(BattleConfigsContainer& container, const std::string& key) {
    TestInfo record;
    record.Key = key;
    record.BattleInfo = Runner::CreateBattleInfo(key, *container.AutoTestsSharedDataRegistry->Get(key),
                                                 *ReplayShared::Instance().Configs);
    return record;
}

// One unit of a hand-made scenario.
inline BattleAutoTestUnitData TestUnit(const std::string& id, const std::string& key, CharacterGroup group,
                                       FixMath::F64 z, bool oneShot = false) {
    BattleAutoTestUnitData unit;
    unit.Id = id;
    unit.UnitKey = key;
    unit.Level = 1;
    unit.Group = group;
    unit.Position = FixMath::F64Vec3(FixMath::F64::Zero, FixMath::F64::Zero, z);
    unit.DefaultAbility = BattleAutoTestUnitAbilitySettingsData{};
    unit.SpecialAbilities = AutoTestSpecialAbilities{};
    if (oneShot) {
        BattleAutoTestUnitModifiersData modifiers;
        modifiers.OneShot = true;
        unit.Modifiers.push_back(modifiers);
    }
    return unit;
}

}  // namespace Battle::TestKit

EMBER_TYPE_NAME(Battle::TestKit::ProbeService, "Battle.TestKit.ProbeService")
