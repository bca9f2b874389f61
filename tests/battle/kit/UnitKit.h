/*
 * Builds a small battlefield with the unit registry and both targeting systems, and drives them
 * one step at a time. Make creates a unit and puts it on the field, Announce registers it and
 * publishes its creation, and Step updates the systems and then schedules their jobs. A job's work
 * is collected by FinishJobs, which Announce, Kill, Step and the destructor run before they touch
 * anything else. Units live in Owned, while the field and the attack states refer to them without
 * owning them.
 */
#pragma once
// Units for the registry, targeting and hash tests: placed by hand on a battlefield the test
// owns, registered and announced as the battlefield does it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleTestKit.h"
#include "battle/combat/DefaultAttackMachineState.h"
#include "battle/combat/Placeholders.h"
#include "battle/kernel/IParallelJob.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kit/StubAgent.h"
#include "battle/navigation/RangeUnitsKeepDistanceSystem.h"
#include "battle/navigation/UnitMoveToBossSystem.h"
#include "battle/systems/TargetingSystem.h"
#include "battle/systems/TargetingSystemTargetMinions.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "config/battle/AbilityMeleeConfig.h"
#include "config/battle/BossConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle::TestKit {

// A concrete attack state to hang on a unit: it keeps the base behaviour, passes zeros for the
// numeric arguments and adds a fixed type name.
class TestAttackState final : public DefaultAttackMachineState {
public:
    TestAttackState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false, 0,
                                    locator) {}
    std::string_view MachineStateTypeName() const override { return "Battle.TestAttackState"; }
};

// The steering systems of the boss fight, recording what the minion phase asks of them.
class RecordingKeepDistance final : public RangeUnitsKeepDistanceSystem {
public:
    // The journal is kept by address, so it must outlive this object. UnitKit gives both steering
    // doubles the same one, which keeps the order of calls across the two systems visible.
    explicit RecordingKeepDistance(std::vector<std::string>& journal) : journal_(&journal) {}
    // Left empty so that the base class's own set-up is skipped and nothing is fetched from the
    // locator.
    void Initialize(IServiceLocator&) override {}
    void ResetUnits() override { journal_->push_back("KeepDistance.ResetUnits"); }
    void Activate() override { journal_->push_back("KeepDistance.Activate"); }

private:
    std::vector<std::string>* journal_;
};

class RecordingMoveToBoss final : public UnitMoveToBossSystem {
public:
    explicit RecordingMoveToBoss(std::vector<std::string>& journal) : journal_(&journal) {}
    void Initialize(IServiceLocator&) override {}
    void ResetUnits() override { journal_->push_back("MoveToBoss.ResetUnits"); }
    void ActivateUnits() override { journal_->push_back("MoveToBoss.ActivateUnits"); }

private:
    std::vector<std::string>* journal_;
};

// The targeting systems with their lists open to the test.
class TargetingProbe final : public TargetingSystem {
public:
    using TargetingSystemBase::disposedUnits_;
    using TargetingSystemBase::npcsNeedInvalidation_;
    using TargetingSystemBase::agressableCharacters;
    using TargetingSystemBase::aggressivePairs;
    using TargetingSystemBase::characterDatas;
    using TargetingSystemBase::GetTargetId;
    using TargetingSystemBase::InitializeUnit;
    using TargetingSystemBase::npcDatas;
    using TargetingSystemBase::npcs;
};

// Republishes inherited members as public without changing behaviour; it opens fewer of them than
// TargetingProbe does.
class MinionsProbe final : public TargetingSystemTargetMinions {
public:
    using TargetingSystemBase::agressableCharacters;
    using TargetingSystemBase::aggressivePairs;
    using TargetingSystemBase::characterDatas;
    using TargetingSystemBase::npcs;
};

inline std::shared_ptr<Model::Configs::IConfigManager> DataConfigManager() {
    // The path is joined by literal concatenation, so EMBER_SOURCE_DIR has to be a string literal.
    // Every call builds a new storage and manager; callers that want one set of tables share the
    // result, as ReplayShared does.
    auto storage = std::make_shared<::Config::FileConfigStorage>(EMBER_SOURCE_DIR "/data/configs",
                                                                 std::make_shared<::Config::CompletedPrewarmer>());
    return std::make_shared<::Config::ConfigManager>(storage, nullptr);
}

// Job ranges of the given number of workers.
inline std::shared_ptr<IParallelJob::ParallelJobFactory> JobsOf(int workers) {
    // The worker count is captured by value, so the factory can outlive this call.
    return std::make_shared<IParallelJob::ParallelJobFactory>(
        [workers](std::vector<IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<ParallelJob>(std::move(steps), workers);
        });
}

// Runs every index on the test's thread when completed, so a test sees a job in flight.
class ManualJob final : public IParallelJob {
public:
    explicit ManualJob(std::vector<ParallelJobDelegate> steps) : steps_(std::move(steps)) {}
    // Runs nothing yet, only remembers the range. A count of zero or less leaves the job not
    // running, and Complete then returns at once.
    void Start(int count) override {
        count_ = count;
        running_ = count > 0;
    }
    void Complete() override {
        if (!running_) {
            return;
        }
        // One step covers the whole range before the next begins: with two steps and a count of 3
        // the order is step 0 on 0, 1, 2, then step 1 on 0, 1, 2. A later step can therefore read
        // what an earlier one wrote for any index.
        for (const auto& step : steps_) {
            for (int i = 0; i < count_; ++i) {
                step(i);
            }
        }
        // Cleared after the loops, so IsRunning stays true while the steps run and a second
        // Complete does not repeat them.
        running_ = false;
    }
    bool IsRunning() const override { return running_; }

private:
    std::vector<ParallelJobDelegate> steps_;
    int count_ = 0;
    bool running_ = false;
};

inline std::shared_ptr<IParallelJob::ParallelJobFactory> ManualJobs() {
    return std::make_shared<IParallelJob::ParallelJobFactory>(
        [](std::vector<IParallelJob::ParallelJobDelegate> steps) -> std::unique_ptr<IParallelJob> {
            return std::make_unique<ManualJob>(std::move(steps));
        });
}

// Selects the config row of a unit; Boss also selects the UnitBoss class, while Hero and Troop are
// both plain Unit objects.
enum class Kind { Troop, Hero, Boss };

// A locator with the registry, both targeting systems and an active battlefield.
struct UnitKit : BattleKit {
    explicit UnitKit(std::shared_ptr<IParallelJob::ParallelJobFactory> jobs = ManualJobs()) {
        RegisterAttackStateServices(Locator);
        Locator.Register<Model::Configs::IConfigManager>(DataConfigManager());
        Locator.Register<IParallelJob::ParallelJobFactory>(std::move(jobs));
        Locator.Register<BattlefieldService>(Battlefields);
        Locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
        Locator.Register<BattlefieldOwner>();
        // Registered under the base type, so code that asks for the real steering system gets the
        // recorder.
        Locator.Register<RangeUnitsKeepDistanceSystem>(std::make_shared<RecordingKeepDistance>(Journal));
        Locator.Register<UnitMoveToBossSystem>(std::make_shared<RecordingMoveToBoss>(Journal));
        Locator.Register<UnitSystem>(Units);
        Locator.Register<TargetingSystem>(std::static_pointer_cast<TargetingSystem>(Targeting));
        Locator.Register<TargetingSystemTargetMinions>(std::static_pointer_cast<TargetingSystemTargetMinions>(Minions));
        // Owner is set as a raw pointer before the battlefield is created, and it relies on the
        // locator keeping the instance alive.
        Battlefields->Owner = Locator.GetInstance<BattlefieldOwner>().get();
        Field = &Battlefields->CreateBattlefield(true);
        // Resolved for the effect of the lookup, with the results dropped, once the field exists
        // and before any unit is announced.
        Locator.GetInstance<UnitSystem>();
        Locator.GetInstance<TargetingSystem>();
        Locator.GetInstance<TargetingSystemTargetMinions>();
    }

    ~UnitKit() {
        // Pending work may still refer to units, so it is finished before the systems are
        // disposed. This body runs before the fields are destroyed, so the units in Owned are
        // still alive here.
        FinishJobs();
        Minions->Dispose();
        Targeting->Dispose();
        Units->Dispose();
    }

    // A unit at a ground point, added to the battlefield, registered and announced.
    Unit& Add(CharacterGroup group, FixMath::F64Vec3 position, int32_t maxAttackers = 0, Kind kind = Kind::Troop) {
        Unit& unit = Make(group, position, maxAttackers, kind);
        Announce(unit);
        return unit;
    }

    // The same without the announcement.
    Unit& Make(CharacterGroup group, FixMath::F64Vec3 position, int32_t maxAttackers = 0, Kind kind = Kind::Troop) {
        std::unique_ptr<Unit> unit = kind == Kind::Boss ? std::make_unique<UnitBoss>() : std::make_unique<Unit>();
        unit->Group = group;
        unit->Position = position;
        auto stats = std::make_shared<Model::Configs::ForcedStatValues>();
        stats->SetMaxAttackers(maxAttackers);
        unit->Stats = stats;
        unit->Config = Row(kind);
        // The state takes the unit by reference, which works because the unit sits on the heap and
        // keeps its address when its pointer moves into Owned.
        unit->DefaultAttackState = std::make_shared<TestAttackState>(*unit, Ability, Locator);
        // Must come before the move below, after which unit.get() would be null.
        Field->Units.push_back(unit.get());
        return *Owned.emplace_back(std::move(unit));
    }

    void Announce(Unit& unit) {
        // No job may be in flight while the set of units changes. Registration precedes the event,
        // so listeners find the unit already in the registry.
        FinishJobs();
        Units->Register(unit);
        Bus->Publish(EventUnitCreated(&unit));
    }

    // A special state that follows the default target.
    AttackMachineState& AddSpecial(Unit& unit, const std::string& key, bool useDefaultTarget = true) {
        auto state = std::make_shared<TestAttackState>(unit, Ability, Locator);
        state->UseDefaultTarget = useDefaultTarget;
        unit.SpecialAttackStateMachines.Add(key, state);
        return *state;
    }

    void Kill(Unit& unit) {
        FinishJobs();
        // Switched off before the event, so listeners see an inactive unit. The object stays in
        // Owned and references to it remain valid.
        unit.SetIsActive(false);
        Bus->Publish(EventUnitKilled(&unit));
    }

    // One step as the systems manager runs it: jobs finished, clock, registry, targeting;
    // then the late update schedules the jobs.
    void Step() {
        // Brings in the work scheduled at the end of the previous step, so the updates below see
        // its results.
        FinishJobs();
        BattleKit::Step();
        Units->UpdateSystem();
        Targeting->UpdateSystem();
        Minions->UpdateSystem();
        // Scheduled after both updates; with ManualJobs the work then waits for the next
        // FinishJobs, and a test can look at the state in between.
        Targeting->ScheduleJob();
        Minions->ScheduleJob();
    }

    // Two steps: the job scheduled after the first is applied in the second.
    void Settle() {
        Step();
        // This step schedules again at its end, so new jobs may be pending on return.
        Step();
    }

    void FinishJobs() {
        // Called even when nothing has been scheduled yet, as by the first Announce, so FinishJob
        // has to accept that.
        Targeting->FinishJob();
        Minions->FinishJob();
    }

    static std::shared_ptr<const Model::Configs::IUnit> Row(Kind kind) {
        // The rows are default-built on first use and shared by all kits in the program; they are
        // const because a change would reach every unit of that kind.
        static const auto troop = std::make_shared<const Model::Configs::TroopsConfig>();
        static const auto hero = std::make_shared<const Model::Configs::HeroConfig>();
        static const auto boss = std::make_shared<const Model::Configs::BossConfig>();
        switch (kind) {
            case Kind::Hero: return hero;
            case Kind::Boss: return boss;
            default: return troop;
        }
    }

    std::vector<std::string> Journal;
    // Every attack state the kit makes refers to this one ability, so a change here reaches them
    // all.
    Model::Configs::AbilityMeleeConfig Ability;
    std::shared_ptr<FakeBattlefieldService> Battlefields = std::make_shared<FakeBattlefieldService>();
    std::shared_ptr<UnitSystem> Units = std::make_shared<UnitSystem>();
    std::shared_ptr<TargetingProbe> Targeting = std::make_shared<TargetingProbe>();
    std::shared_ptr<MinionsProbe> Minions = std::make_shared<MinionsProbe>();
    Battlefield* Field = nullptr;
    // Every unit the kit made, alive until the kit goes.
    std::vector<std::unique_ptr<Unit>> Owned;
};

// Height comes last and defaults to the ground: At(3, 5) is x 3, y 0, z 5, and At(3, 5, 2) raises
// y to 2.
inline FixMath::F64Vec3 At(int x, int z, int y = 0) { return {FixMath::F64(x), FixMath::F64(y), FixMath::F64(z)}; }

}  // namespace Battle::TestKit
