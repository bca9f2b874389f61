#pragma once
// Fakes and a small battle locator for the battle tests.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/combat/StunService.h"
#include "battle/kernel/BaseSystem.h"
#include "battle/kernel/BattleServiceBus.h"
#include "battle/kernel/BattleTimeManager.h"
#include "battle/kernel/BattleTimerService.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/PlayerAbilitiesSystem.h"
#include "battle/wiring/AbilityWiringTables.h"
#include "battle/world/Battlefield.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/HealthService.h"
#include "math/F64.h"
#include "services/ServiceLocatorCore.h"

namespace Battle::TestKit {

struct LogLine {
    std::string level;
    std::string text;
    bool operator==(const LogLine&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const LogLine& line) {
        return out << line.level << ": " << line.text;
    }
};

class RecordingLogger final : public ILogger {
public:
    void LogError(const std::string& text) override { Lines.push_back({"Error", text}); }
    void Log(const std::string& text) override { Lines.push_back({"Info", text}); }
    void LogWarning(const std::string& text) override { Lines.push_back({"Warning", text}); }

    std::vector<LogLine> Lines;
};

// The player abilities system without abilities or a battle around it: only its auto-use
// switch is read.
class AutoUseSwitch final : public PlayerAbilitiesSystem {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
};

// What an attack state resolves when it is made: the criteria and cooldown tables of the
// battle's wiring and the player abilities' auto-use switch; each unless the test has its own.
inline void RegisterAttackStateServices(IServiceLocator& locator) {
    using Meta::Core::ServiceLocation::ServiceType;
    locator.TryRegister<AttackCriteriaFactory>();
    locator.TryRegister(ServiceType::Of<AttackCriteriaFactory::Table>(),
                        [&locator]() -> std::shared_ptr<IService> { return AbilityWiringTables::AttackCriteria(locator); });
    locator.TryRegister<AbilityCooldownProviderStorage>();
    locator.TryRegister(ServiceType::Of<AbilityCooldownProviderStorage::Table>(),
                        []() -> std::shared_ptr<IService> { return AbilityWiringTables::Cooldowns(); });
    locator.TryRegister(ServiceType::Of<PlayerAbilitiesSystem>(),
                        []() -> std::shared_ptr<IService> { return std::make_shared<AutoUseSwitch>(); });
}

// A locator holding the core services every battle service resolves: bus, logger, clock
// and timers.
struct BattleKit {
    BattleKit() {
        Locator.Register<IBattleServiceBus>(Bus);
        Locator.Register<ILogger>(Log);
        Locator.Register<BattleTimeManager>(Time);
        Locator.Register<BattleTimerService>(Timers);
        Locator.GetInstance<BattleTimerService>();
    }

    // One step of battle time, then the timer system, as the step driver does.
    void Step(FixMath::F64 dt = FixMath::F64::One / 20) {
        Time->AddTime(dt);
        Timers->UpdateSystem();
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore Locator;
    std::shared_ptr<BattleServiceBus> Bus = std::make_shared<BattleServiceBus>();
    std::shared_ptr<RecordingLogger> Log = std::make_shared<RecordingLogger>();
    std::shared_ptr<BattleTimeManager> Time = std::make_shared<BattleTimeManager>();
    std::shared_ptr<BattleTimerService> Timers = std::make_shared<BattleTimerService>();
};

// A battlefield service whose battlefield the test sets; it records the calls of the war
// manager in a journal when given one.
class FakeBattlefieldService final : public BattlefieldService {
public:
    // Stands alone: the tests wire no step around it.
    void Initialize(IServiceLocator& /*locator*/) override {}

    // A battlefield without services; the owner, when given, holds it too.
    Battlefield& CreateBattlefield(bool active) {
        current_ = std::make_shared<Battlefield>();
        current_->SetIsActive(active);
        if (Owner != nullptr) {
            Owner->SetCurrentBattlefield(current_);
        }
        return *current_;
    }

    Battlefield* CurrentBattlefield() const override { return current_.get(); }

    ArmiesCreationResult CreateArmies(const Meta::Modes::BattleInfo& battleInfo,
                                      const std::shared_ptr<IArmyFactory>& playerArmyFactory,
                                      const std::shared_ptr<IArmyFactory>& enemyArmyFactory,
                                      const std::shared_ptr<IFinishBattleCriteria>& finishCriteria,
                                      const std::shared_ptr<IStartBattleCriteria>& startCriteria,
                                      const BattlefieldAbilities& battlefieldAbilities) override {
        Record("CreateArmies");
        if (CreateArmiesFailure) {
            std::rethrow_exception(CreateArmiesFailure);
        }
        PassedInfo = &battleInfo;
        PassedFactories = {playerArmyFactory, enemyArmyFactory};
        PassedCriteria = {finishCriteria.get(), startCriteria.get()};
        PassedAbilities = battlefieldAbilities;
        Battlefield& battlefield = CreateBattlefield(false);
        battlefield.PlayerTalents = TalentsToCreate;
        return ResultToReturn;
    }

    void Activate() override {
        Record("Activate");
        if (current_) {
            current_->SetIsActive(true);
        }
    }

    void FreeResources() override {
        Record("FreeResources");
        current_.reset();
        if (Owner != nullptr) {
            Owner->SetCurrentBattlefield(nullptr);
        }
    }

    BattlefieldOwner* Owner = nullptr;
    // Raised by CreateArmies when set, as a formation that names a missing unit raises it.
    std::exception_ptr CreateArmiesFailure;

    std::vector<std::string>* Journal = nullptr;
    ArmiesCreationResult ResultToReturn;
    std::shared_ptr<TalentLevels> TalentsToCreate;
    const Meta::Modes::BattleInfo* PassedInfo = nullptr;
    std::vector<std::shared_ptr<IArmyFactory>> PassedFactories;
    std::vector<const void*> PassedCriteria;
    BattlefieldAbilities PassedAbilities;

private:
    std::shared_ptr<Battlefield> current_;

    void Record(const std::string& what) {
        if (Journal != nullptr) {
            Journal->push_back(what);
        }
    }
};

// A system that writes what it is asked to do into a shared journal.
class RecordingSystem : public BaseSystem {
public:
    RecordingSystem(std::vector<std::string>& journal, std::string name, int32_t hash = 0)
        : journal_(&journal), name_(std::move(name)), hash_(hash) {}

    int32_t GetSystemHashCode() override { return hash_; }
    void Dispose() override { Record("dispose"); }
    std::string_view GetSystemTypeName() const override { return name_; }

    // Runs inside Update, after the journal line.
    std::function<void()> OnUpdate;

protected:
    void Update() override {
        Record("update");
        if (OnUpdate) {
            OnUpdate();
        }
    }

    void Record(const std::string& what) const { journal_->push_back(what + " " + name_); }

private:
    std::vector<std::string>* journal_;
    std::string name_;
    int32_t hash_;
};

// A job system that records the job phases instead of running a job.
class RecordingJobSystem final : public RecordingSystem, public virtual IJobBaseSystem {
public:
    using RecordingSystem::RecordingSystem;

    void FinishJob() override { Record("finish"); }
    void ScheduleJob() override { Record("schedule"); }
    bool IsRunning() const override { return Running; }

    bool Running = false;
};

// Records every damage and heal it is handed, and their order in Journal.
class RecordingHealthService final : public HealthService {
public:
    // Records only: needs none of the real service's wiring.
    void Initialize(IServiceLocator& /*locator*/) override {}
    void Damage(const Battle::Damage& damage) override {
        Damages.push_back(damage);
        Journal.push_back("Damage");
        if (OnDamage) {
            OnDamage(damage);
        }
    }
    void Heal(const Battle::Heal& heal) override {
        Heals.push_back(heal);
        Journal.push_back("Heal");
    }

    std::vector<Battle::Damage> Damages;
    std::vector<Battle::Heal> Heals;
    std::vector<std::string> Journal;
    // Runs after each recorded damage, for a test that lets a hit kill.
    std::function<void(const Battle::Damage&)> OnDamage;
};

// Skips the real service's wiring.
class RecordingStunService final : public StunService {
public:
    void Initialize(IServiceLocator& /*locator*/) override {}
    struct Stun {
        Unit* Source;
        Unit* Target;
        FixMath::F64 Duration;
        const Model::Configs::EffectConfig* SourceEffect;
        const Model::Configs::EffectConfig* TargetEffect;
    };

    void AddStun(Unit* source, Unit* target, FixMath::F64 stunDuration,
                 const Model::Configs::EffectConfig* sourceEffect,
                 const Model::Configs::EffectConfig* targetEffect) override {
        Stuns.push_back({source, target, stunDuration, sourceEffect, targetEffect});
        if (Journal != nullptr) {
            Journal->push_back("Stun");
        }
    }

    std::vector<Stun> Stuns;
    // When set, each stun also writes "Stun" there.
    std::vector<std::string>* Journal = nullptr;
};

}  // namespace Battle::TestKit
