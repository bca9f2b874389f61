/*
 * Builds small battles for tests and records what the real battle code asks of its surroundings.
 * Make turns a fixture row into a unit held by the owner, CreateField puts such units into two
 * armies, and StepUnits advances the battle. The doubles write to one shared journal, so a test
 * can compare the order of calls across services as well as the calls themselves. Attack results,
 * hooks and the death duration must be set before the step that should see them.
 */
#pragma once
// A battle locator around the real unit, battlefield and battlefield service, with recording
// doubles for the services the unit action calls, and a small fixture of rows: two troops
// (one navigation-static), a hero, a boss and the imp; the stat-alias row comes from data/.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../kit/AreaKit.h"
#include "../kit/BattleTestKit.h"
#include "../kit/FakeUnit.h"
#include "../kit/UnitKit.h"
#include "battle/combat/AttackStateUpdater.h"
#include "battle/combat/Placeholders.h"
#include "battle/combat/SpecialAttackStateUpdater.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/DeathSettingsSharedDataRegistry.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/kernel/SystemsManager.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/BattleBossManager.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattlefieldAbilityUpdater.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/BossPlayerAbilityFactory.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/IAnimationService.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/IMoveService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/battle/BossConfig.h"
#include "config/battle/ForcedStatValues.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle::UnitsTest {

using FixMath::F64;
using FixMath::F64Quat;
using FixMath::F64Vec3;
using Journal = std::vector<std::string>;

// Identifies a unit in the journal by row key and id, for example "raider#3". The id is needed
// because several units may be made from one row and then share their key.
inline std::string Name(const Unit& unit) { return unit.Config->Key() + "#" + std::to_string(unit.Id()); }

// Only Stop and Move leave a journal line. The other calls are accepted silently, so a missing
// line does not prove that MoveTo, LookAt or Teleport was not called.
class RecordingMove final : public IMoveService {
public:
    explicit RecordingMove(Journal& journal) : journal_(&journal) {}
    void Stop(Unit& unit) override { journal_->push_back("Stop " + Name(unit)); }
    void Move(Unit& unit, bool setMovementAnimation) override {
        journal_->push_back("Move " + Name(unit) + (setMovementAnimation ? " anim" : ""));
    }
    void MoveTo(Unit& /*unit*/, F64Vec3 /*position*/, F64 /*targetRadius*/, bool /*setMovementAnimation*/) override {}
    F64Vec3 InverseTransformPoint(Unit& /*unit*/, F64Vec3 point) override { return point; }
    void LookAt(Unit& /*unit*/, F64Vec3 /*point*/) override {}
    void Teleport(Unit& /*unit*/, F64Vec3 /*position*/) override {}
    void SetChargeMode(Unit& /*unit*/, bool /*isChargeEnabled*/) override {}
    bool CanMove(Unit& /*unit*/) override { return true; }

private:
    Journal* journal_;
};

class RecordingAnimation final : public IAnimationService {
public:
    explicit RecordingAnimation(Journal& journal) : journal_(&journal) {}
    F64 GetAnimationDuration(Unit& /*unit*/, CharacterAnimationType type) override {
        // DeathDuration is read at each call, so a test can change it between steps. Every other
        // animation type lasts zero time.
        return type == CharacterAnimationType::Death ? DeathDuration : F64::Zero;
    }
    void UpdateIdle(Unit& unit) override { journal_->push_back("Idle " + Name(unit)); }
    std::optional<F64> GetSwingProportion(Unit& /*unit*/, CharacterAnimationType /*type*/) override {
        return std::nullopt;
    }
    F64 GetSwingDuration(Unit& /*unit*/, CharacterAnimationType /*type*/) override { return F64::Zero; }
    void ForceSetAnimationFlag(Unit& /*unit*/, bool /*flag*/) override {}
    void SetAnimation(Unit& /*unit*/, CharacterAnimationType /*type*/, F64 /*overrideDuration*/) override {}
    void ResetAnimation(Unit& /*unit*/, CharacterAnimationType /*type*/, bool /*isSetPrevAnimation*/) override {}
    void UpdateTeleport(Unit& /*unit*/) override {}
    std::optional<F64> GetSwingProportion(const std::string& /*key*/, CharacterAnimationType /*type*/) override {
        return std::nullopt;
    }

    F64 DeathDuration = F64::Zero;

private:
    Journal* journal_;
};

class RecordingReport final : public IBattleReportService {
public:
    explicit RecordingReport(Journal& journal) : journal_(&journal) {}
    void RegisterGuid(const std::string& guid, int32_t squadId, const std::string& key, CharacterGroup group,
                      BattleReportUnitType unitType) override {
        journal_->push_back("Report " + guid + " " + std::to_string(squadId) + " " + key + " " + EnumName(group) +
                            " " + std::to_string(static_cast<int32_t>(unitType)));
    }

private:
    Journal* journal_;
};

// Results by unit key; a hook runs before the answer (to kill or change stats mid-step).
class ScriptedAttack final : public AttackStateUpdater {
public:
    explicit ScriptedAttack(Journal& journal) : journal_(&journal) {}
    // The call is journalled before the hook runs, so lines caused by the hook come after the
    // "Attack" line. The result is looked up only after the hook, which lets a hook change the
    // answer of the very call it interrupts. Both maps use the row key, so all units of one row
    // share a hook and a result.
    UnitActionResult Attack(Unit& unit) override {
        journal_->push_back("Attack " + Name(unit));
        if (auto hook = Hooks.find(unit.Config->Key()); hook != Hooks.end()) {
            // The function runs from inside the map, so a hook must not erase or replace its own
            // entry.
            hook->second();
        }
        auto result = Results.find(unit.Config->Key());
        return result == Results.end() ? UnitActionResult::Skipped : result->second;
    }
    std::map<std::string, UnitActionResult> Results;
    std::map<std::string, std::function<void()>> Hooks;

private:
    Journal* journal_;
};

class ScriptedSpecial final : public SpecialAttackStateUpdater {
public:
    explicit ScriptedSpecial(Journal& journal) : journal_(&journal) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    UnitActionResult SpecialAttack(Unit& unit) override {
        journal_->push_back("Special " + Name(unit));
        auto result = Results.find(unit.Config->Key());
        return result == Results.end() ? UnitActionResult::Skipped : result->second;
    }
    std::map<std::string, UnitActionResult> Results;

private:
    Journal* journal_;
};

class QuietAbilities final : public BattlefieldAbilityUpdater {
public:
    explicit QuietAbilities(Journal& journal) : journal_(&journal) {}
    void Initialize(IServiceLocator& /*locator*/) override {}
    // Touches nothing on the battlefield, yet leaves a line so that a test can see where the
    // ability update falls among the other calls.
    void Update(Battlefield& /*battlefield*/) override { journal_->push_back("Abilities"); }

private:
    Journal* journal_;
};

// Finished when the asked side has no units left; every question is journalled.
class CountCriteria final : public IFinishBattleCriteria, public IStartBattleCriteria {
public:
    CountCriteria(Journal& journal, FinishBattleCheckStrategy strategy) : journal_(&journal), strategy_(strategy) {}
    // The line holds the player count, then the enemy count, as in "IsFinished 2:1". It is written
    // before the decision, so checks that answer false show up too. The winner is assigned only
    // when the answer is true; at 2:1 the caller's variable keeps its old value.
    bool IsFinished(Battlefield& battlefield, CharacterGroup& winner) override {
        journal_->push_back("IsFinished " + std::to_string(battlefield.ActivePlayerCount) + ":" +
                            std::to_string(battlefield.ActiveEnemyCount));
        // Enemies are checked first, so at 0:0 the player side wins. Swapping the two checks would
        // turn that tie into an enemy win.
        if (battlefield.ActiveEnemyCount <= 0) {
            winner = CharacterGroup::Player;
            return true;
        }
        if (battlefield.ActivePlayerCount <= 0) {
            winner = CharacterGroup::Enemy;
            return true;
        }
        return false;
    }
    FinishBattleCheckStrategy CheckStrategy() const override { return strategy_; }
    bool IsCanStart(Battlefield& battlefield) override { return !battlefield.Units.empty(); }

private:
    Journal* journal_;
    FinishBattleCheckStrategy strategy_;
};

// A default attack state that counts its resets.
class CountingState final : public DefaultAttackMachineState {
public:
    CountingState(Unit& unit, const Model::Configs::IAbility& ability, IServiceLocator& locator)
        : DefaultAttackMachineState(unit, ability, FixMath::F64::Zero, FixMath::F64::Zero, FixMath::F64::Zero, false, 0,
                                    locator) {}
    std::string_view MachineStateTypeName() const override { return "Test.CountingState"; }
    // Counts first and then runs the real reset, so the state still behaves as the default one
    // does.
    void Reset() override {
        ++Resets;
        DefaultAttackMachineState::Reset();
    }
    int Resets = 0;
};

// Key and radius are set on every row. Mask, priority and kill reward are set only if the row type
// has SetNavigationMask; for another type those arguments are dropped without an error.
template <class Row>
std::shared_ptr<Row> MakeRow(const std::string& key, float radius, int32_t mask, int32_t priority, bool isStatic,
                             int32_t killReward) {
    auto row = std::make_shared<Row>();
    row->SetKey(key);
    row->SetCollisionRadius(radius);
    // Looks at SetNavigationMask alone, so a type that has it must have the other two setters as
    // well, or the template will not compile for it.
    if constexpr (requires { row->SetNavigationMask(mask); }) {
        row->SetNavigationMask(mask);
        row->SetNavigationPriority(priority);
        row->SetKillReward(killReward);
    }
    (void)isStatic;
    return row;
}

// Health, minimum attack distance and move speed come from the caller; the other values are the
// same for each unit. The ability list is empty and the two pointers after it are null.
inline std::shared_ptr<Model::Configs::ForcedStatValues> MakeStats(int32_t health, F64 minAttackDistance,
                                                                   F64 moveSpeed) {
    return std::make_shared<Model::Configs::ForcedStatValues>(1, 1, health, 10, F64::Two, minAttackDistance, 0,
                                                              moveSpeed, 0, F64::One, F64::One, 100,
                                                              std::vector<Model::Configs::IAbility*>{}, nullptr,
                                                              nullptr, 0, 0);
}

// Must stay where it was built: the doubles keep the address of Calls, so a copy of the kit would
// still write to the first kit's journal.
struct UnitsKit : TestKit::BattleKit {
    // The services are registered before the two GetInstance calls at the end, since a service may
    // look up others when it is first resolved. A test can pass its own job factory in place of
    // the default.
    explicit UnitsKit(std::shared_ptr<IParallelJob::ParallelJobFactory> jobs = ParallelJob::Factory()) {
        TestKit::RegisterAttackStateServices(Locator);
        Locator.Register<Model::Configs::IConfigManager>(TestKit::DataConfigManager());
        Locator.Register<IParallelJob::ParallelJobFactory>(std::move(jobs));
        Locator.Register<NavigationSystem>();
        Locator.Register<UnitSystem>(Registry);
        Locator.Register<BattlefieldOwner>(Owner);
        Locator.Register<IMoveService>(std::make_shared<RecordingMove>(Calls));
        Locator.Register<IAnimationService>(Animation);
        Locator.Register<IBattleReportService>(std::make_shared<RecordingReport>(Calls));
        Locator.Register<AttackStateUpdater>(Attack);
        Locator.Register<SpecialAttackStateUpdater>(std::static_pointer_cast<SpecialAttackStateUpdater>(Special));
        Locator.Register<BattlefieldAbilityUpdater>(std::static_pointer_cast<BattlefieldAbilityUpdater>(
            std::make_shared<QuietAbilities>(Calls)));
        Locator.Register<IBattleService>(War);
        Locator.Register<BossPlayerAbilityFactory>();
        Locator.Register<BattleBossManager>(Bosses);
        auto death = std::make_shared<DeathSettingsSharedDataRegistry>(
            std::make_shared<BattleConfigManagerFileDataProvider>("data/battle/Configs"));
        DeathSettingsSharedData settings;
        settings.Duration = DeathExtra;
        death->Set(settings);
        Locator.Register<DeathSettingsSharedDataRegistry>(death);
        // Hands the systems manager an empty list; StepUnits drives the battlefield service
        // directly instead.
        Locator.Register(std::make_shared<SystemsManager::GetSystemsDelegate>(
            [] { return std::vector<std::shared_ptr<IBaseSystem>>{}; }));
        Locator.Register<SystemsManager>();
        Locator.Register<BattlefieldService>(Service);
        Locator.RegisterInterface<IBattlefieldActivity, BattlefieldService>();
        Locator.GetInstance<BattlefieldService>();
        Locator.GetInstance<UnitSystem>();
    }

    // A destructor body runs before the members are destroyed, so the registry is disposed while
    // the owner, the doubles and the journal still exist.
    ~UnitsKit() { Registry->Dispose(); }

    // A unit of a fixture row, kept by the owner; DefaultAttackState counts its resets.
    Unit& Make(const std::shared_ptr<const Model::Configs::IUnit>& row, CharacterGroup group,
               F64Vec3 position = F64Vec3(), int32_t health = 100) {
        Unit* unit = nullptr;
        // The row's type picks the unit's class: a BossConfig row gives a UnitBoss with a fixed
        // guid, and other rows give a plain Unit with 7 as its second argument. Two units of one
        // row get the same guid, such as "guid-raider", and differ by id.
        if (dynamic_cast<const Model::Configs::BossConfig*>(row.get()) != nullptr) {
            unit = &Owner->CreateUnit<UnitBoss>("guid-boss", row, MakeStats(health, F64::One, F64::Two), position,
                                                F64Quat::Identity(), group, Locator);
        } else {
            unit = &Owner->CreateUnit<Unit>("guid-" + row->Key(), 7, row, MakeStats(health, F64::One, F64::Two),
                                            position, F64Quat::Identity(), group, Locator);
        }
        unit->DefaultAttackState = std::make_shared<CountingState>(*unit, Ability, Locator);
        return *unit;
    }

    // Takes units already made by Make: the armies hold plain pointers, while the owner keeps the
    // units. With no arguments both armies are empty. Each call creates a new CountCriteria, so a
    // pointer taken from Criteria earlier belongs to the former field.
    Battlefield& CreateField(FinishBattleCheckStrategy strategy = FinishBattleCheckStrategy::Tick,
                             std::vector<Unit*> player = {}, std::vector<Unit*> enemy = {}) {
        Criteria = std::make_shared<CountCriteria>(Calls, strategy);
        auto armyOf = [](std::vector<Unit*> units) {
            auto army = std::make_shared<UnitArmy>();
            army->Units = std::move(units);
            // The factory ignores the battle info and returns the one captured army, so asking it
            // twice gives the same object and not a fresh copy.
            return std::make_shared<LambdaArmyFactory>(
                [army](const Meta::Modes::BattleInfo&) { return army; });
        };
        Service->CreateArmies(Meta::Modes::BattleInfo(), armyOf(std::move(player)), armyOf(std::move(enemy)),
                              Criteria, Criteria, {});
        return *Service->CurrentBattlefield();
    }

    // One step as the driver runs these systems: timers, then the battlefield service.
    void StepUnits() {
        Step();
        Service->UpdateSystem();
    }

    // Pass another key for a second kind of troop with its own attack result and hook, since those
    // are looked up by key.
    static std::shared_ptr<Model::Configs::TroopsConfig> Troop(const std::string& key = "raider") {
        return MakeRow<Model::Configs::TroopsConfig>(key, 0.5f, 3, 40, false, 6);
    }
    // A unit row of no table kind that stands still in the crowd.
    static std::shared_ptr<TestKit::FakeUnit> Tower() {
        auto row = std::make_shared<TestKit::FakeUnit>("tower");
        row->collisionRadius = 1.25f;
        row->navigationMask = 5;
        row->isNavigationStatic = true;
        row->killReward = 2;
        return row;
    }
    static std::shared_ptr<Model::Configs::HeroConfig> Hero() {
        return MakeRow<Model::Configs::HeroConfig>("warden", 0.75f, 2, 60, false, 20);
    }
    static std::shared_ptr<Model::Configs::BossConfig> Boss() {
        return MakeRow<Model::Configs::BossConfig>("colossus", 2.0f, 4, 90, true, 0);
    }

    // Declared before the doubles, because members are initialized in order of declaration and
    // their initializers pass this journal on.
    Journal Calls;
    std::shared_ptr<TestKit::FakeWar> War = std::make_shared<TestKit::FakeWar>();
    std::shared_ptr<BattleBossManager> Bosses = std::make_shared<BattleBossManager>();
    inline static const F64 DeathExtra = F64::Ratio100(25);
    std::shared_ptr<UnitSystem> Registry = std::make_shared<UnitSystem>();
    std::shared_ptr<BattlefieldOwner> Owner = std::make_shared<BattlefieldOwner>();
    std::shared_ptr<RecordingAnimation> Animation = std::make_shared<RecordingAnimation>(Calls);
    std::shared_ptr<ScriptedAttack> Attack = std::make_shared<ScriptedAttack>(Calls);
    std::shared_ptr<ScriptedSpecial> Special = std::make_shared<ScriptedSpecial>(Calls);
    std::shared_ptr<BattlefieldService> Service = std::make_shared<BattlefieldService>();
    // Null until CreateField is called.
    std::shared_ptr<CountCriteria> Criteria;
    // Handed by reference to the attack state of every unit made, so it is a member that lasts as
    // long as the kit.
    Model::Configs::AbilityMeleeConfig Ability;
};

}  // namespace Battle::UnitsTest
