/*
 * Runs hand-made test battles: it tracks the units placed per side as plain pointers, and rebuilds
 * them as armies when a battle is set up. SetupArmies empties the lists and passes on a context
 * whose two factories call back into CreatePlayerArmy and CreateEnemyArmy later. These turn the
 * units listed by then into field units, build the army and swap the listed pointers for the new
 * units. Spawning and erasing act on the current battlefield and do nothing without one.
 * Initialize must come before any use of the locator, and the service must be owned by a
 * shared_ptr, since SetupArmies asks for one to itself.
 */
#include "client/battle/testbattle/TestBattleService.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/Formation.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/world/Battlefield.h"
#include "battle/world/Unit.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/service/BattleServiceClient.h"
#include "client/battle/testbattle/TestBattleArmyFactory.h"
#include "client/core/FindService.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/battle/IUnitStats.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/LocationSkinService.h"
#include "records/modes/BattleInfo.h"

namespace Client {

using Battle::CharacterGroup;
using Meta::Modes::BattleMode;

namespace {

// Relies on the constructor having added an entry for both sides.
std::vector<Battle::Unit*>& ListOf(TestBattleService::SpawnedUnits& spawned, CharacterGroup group) {
    return spawned.Item(group);
}

// Compares pointers only, removes every occurrence and keeps the order of the rest; a unit that is
// not listed changes nothing.
void RemoveFrom(std::vector<Battle::Unit*>& list, const Battle::Unit* unit) {
    list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}

}  // namespace

// Only the address matters, and a static gives the same one on each call; the value behind it is
// not read.
const void* TestBattleService::TimeControlModifier() {
    static const char key = 0;
    return &key;
}

TestBattleService::TestBattleService(std::shared_ptr<TestBattleArmyFactory> playerArmyFactory,
                                     std::shared_ptr<Battle::UnitFactory> unitFactory,
                                     std::shared_ptr<Battle::UnitSquadFactory> squadFactory,
                                     std::shared_ptr<Battle::BattlefieldService> battlefieldService,
                                     std::shared_ptr<Battle::Setup::ArmyFactory> armyFactory)
    : playerArmyFactory_(std::move(playerArmyFactory)),
      unitFactory_(std::move(unitFactory)),
      squadFactory_(std::move(squadFactory)),
      battlefieldService_(std::move(battlefieldService)),
      armyFactory_(std::move(armyFactory)) {
    // Both entries exist from the start, so lookups by side need no check and an unused side is
    // simply an empty list.
    spawnedUnits_.Add(CharacterGroup::Player, {});
    spawnedUnits_.Add(CharacterGroup::Enemy, {});
}

TestBattleService::~TestBattleService() = default;

// Resolves nothing: the battle's client, the location and the skins are asked for when used.
void TestBattleService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept as a plain pointer, so the locator has to outlive this service.
    locator_ = &serviceLocator;
}

void TestBattleService::SetupArmies(bool isLoadPlayerFormation) {
    // The lists and the id pairs are emptied together, because both point at units of the battle
    // being left behind.
    ListOf(spawnedUnits_, CharacterGroup::Player).clear();
    ListOf(spawnedUnits_, CharacterGroup::Enemy).clear();
    handedOut_.clear();

    // The factories capture a weak pointer, so they add no ownership of this service. The flag is
    // copied into the lambda because it runs after this method has returned.
    std::weak_ptr<TestBattleService> self = weak_from_this();
    auto player = std::make_shared<Battle::LambdaArmyFactory>(
        [self, isLoadPlayerFormation](const Meta::Modes::BattleInfo&) {
            return self.lock()->CreatePlayerArmy(isLoadPlayerFormation);
        });
    auto enemy = std::make_shared<Battle::LambdaArmyFactory>(
        [self](const Meta::Modes::BattleInfo&) { return self.lock()->CreateEnemyArmy(); });

    auto info = std::make_shared<Meta::Modes::BattleInfo>();
    // A constant seed, so each context made here starts from the same one.
    info->Seed = 0;
    info->LocationKey =
        locator_->GetInstance<Meta::Managers::LocationSkinService>()->GetLocationDataKey(BattleMode::TestBattle, std::string());
    info->Mode = BattleMode::TestBattle;
    info->BattleToken = std::string(BattleToken);

    auto me = shared_from_this();
    // The service itself is passed twice, once as the finisher and once as the report starter of
    // the battle.
    auto context = std::make_shared<Battle::BattleContext>(
        BattleMode::TestBattle, me, std::string(BattleToken), std::move(player), std::move(enemy), me,
        Battle::ArenaContext::Default(), std::nullopt, Battle::Endless::Instance(),
        Battle::NoneUnitsStartBattleCriteria::Instance(), std::move(info), std::nullopt, std::nullopt, true);
    locator_->GetInstance<BattleServiceClient>()->SetupContext(std::move(context));
}

// The hand-placed units open the formation in both cases. With the flag set, the player army
// factory adds the saved squads, hero and talent; otherwise the formation goes to the plain army
// factory as it is.
std::shared_ptr<Battle::UnitArmy> TestBattleService::CreatePlayerArmy(bool isLoadPlayerFormation) {
    auto formation = std::make_shared<Battle::Formation>(CreateFieldUnits(CharacterGroup::Player),
                                                         std::vector<Battle::FieldUnit>(), PlayerFormationKey);
    std::shared_ptr<Battle::UnitArmy> army = isLoadPlayerFormation
                                                 ? playerArmyFactory_->Create(std::move(formation))
                                                 : armyFactory_->Create(std::move(formation), CharacterGroup::Player);
    // Has to follow the build: until then the list still points at the units the army was made
    // from.
    AdoptRecreated(*army, CharacterGroup::Player);
    return army;
}

std::shared_ptr<Battle::UnitArmy> TestBattleService::CreateEnemyArmy() {
    auto formation = std::make_shared<Battle::Formation>(CreateFieldUnits(CharacterGroup::Enemy),
                                                         std::vector<Battle::FieldUnit>(), EnemyFormationKey);
    std::shared_ptr<Battle::UnitArmy> army = armyFactory_->Create(std::move(formation), CharacterGroup::Enemy);
    AdoptRecreated(*army, CharacterGroup::Enemy);
    return army;
}

// Makes one field unit per listed unit and records in handedOut_ which unit it came from, for
// AdoptRecreated to use once the army exists.
std::vector<Battle::FieldUnit> TestBattleService::CreateFieldUnits(CharacterGroup group) {
    std::vector<Battle::FieldUnit> units;
    AbstractBattleTypeLocation* shown = nullptr;
    // The location service may be absent and may have no current location; both cases leave shown
    // null and lead to the model's location.
    if (auto locations = FindService<LocationManager>(*locator_)) shown = locations->CurrentLocation();
    for (Battle::Unit* unit : ListOf(spawnedUnits_, group)) {
        FixMath::F64Vec3 offset;
        if (shown != nullptr) {
            offset = F64Convert::ToFixed(shown->GetOffset(group, F64Convert::ToEngine(unit->Position)));
        } else {
            // Without a shown location (headless) the model's location holds the same army bases.
            offset = locator_->GetInstance<Battle::ILocation>()->GetOffset(group, unit->Position);
        }
        Battle::FieldUnit field(unit->Config->Key(), offset);
        field.Stats = unit->Stats;
        // Every unit gets an id of its own, even when several came from one squad. Five units
        // placed together give five ids, so each rebuilt unit can be matched to exactly one list
        // entry.
        field.SquadGuid = Ember::NewGuidString();
        handedOut_.emplace_back(field.SquadGuid, unit);
        units.push_back(std::move(field));
    }
    return units;
}

// With the list [A, B] and the pairs (g1, A), (g2, B), an army holding A' with g1, B' with g2 and
// a saved troop with another id turns the list into [A', B']. The saved troop is skipped and both
// pairs are used up.
void TestBattleService::AdoptRecreated(const Battle::UnitArmy& army, CharacterGroup group) {
    auto& list = ListOf(spawnedUnits_, group);
    for (Battle::Unit* created : army.Units) {
        if (created == nullptr) continue;
        auto found = std::find_if(handedOut_.begin(), handedOut_.end(),
                                  [created](const auto& entry) { return entry.first == created->SquadGuid; });
        // Units from the saved squads or hero have no pair here, so they stay out of the list and
        // ClearSpawn leaves them alone.
        if (found == handedOut_.end()) continue;
        std::replace(list.begin(), list.end(), found->second, created);
        // Comes after the replacement, which still reads the pair; erasing it makes each id match
        // once.
        handedOut_.erase(found);
    }
}

// Both pointers are borrowed, so the config rows must stay alive as long as they are selected.
void TestBattleService::SelectDrawUnit(const ::Model::Configs::IUnit* unit, const ::Model::Configs::IUnitStats* stats) {
    currentUnit_ = unit;
    currentStats_ = stats;
}

Battle::Battlefield* TestBattleService::CurrentBattlefield() const { return battlefieldService_->CurrentBattlefield(); }

// The step shared by single and squad spawning, so a unit that reaches the battlefield by either
// is also listed under its own group.
void TestBattleService::Place(Battle::Battlefield& battlefield, Battle::Unit& unit) {
    unit.SetIsActive(true);
    battlefield.AddUnit(unit);
    ListOf(spawnedUnits_, unit.Group).push_back(&unit);
}

// Selection and battlefield are checked before the factory is called, so no unit is made that
// could not be placed.
Battle::Unit* TestBattleService::Spawn(Platform::Vector3 position, CharacterGroup group) {
    if (currentUnit_ == nullptr || currentStats_ == nullptr) return nullptr;
    Battle::Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) return nullptr;
    Battle::Unit& unit = unitFactory_->CreateAtPosition(currentUnit_->Key(), Ember::NewGuidString(), -1,
                                                        F64Convert::ToFixed(position),
                                                        Battle::UnownedStats(currentStats_), group);
    Place(*battlefield, unit);
    return &unit;
}

std::optional<std::vector<Battle::Unit*>> TestBattleService::SpawnSquad(Platform::Vector3 position,
                                                                        CharacterGroup group) {
    // No value means that nothing was attempted, as distinct from an empty list returned by the
    // squad factory.
    if (currentUnit_ == nullptr || currentStats_ == nullptr) return std::nullopt;
    Battle::Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) return std::nullopt;
    // A squad needs a troop level row, whereas Spawn accepts any stats. The check throws before a
    // unit is made, so a wrong selection leaves the battlefield unchanged.
    const auto* troopLevel = dynamic_cast<const ::Model::Configs::TroopsLevelConfig*>(currentStats_);
    if (troopLevel == nullptr) {
        throw Ember::InvalidCastException("The selected stats are not a troop level.");
    }
    std::vector<Battle::Unit*> units = squadFactory_->CreateUnitSquad(F64Convert::ToFixed(position), *troopLevel, group);
    for (Battle::Unit* unit : units) Place(*battlefield, *unit);
    return units;
}

// Works on both sides and on units that were not placed by hand. The comparison uses squared
// distance over all three axes: a unit off by (0.5, 0, 0.5) gives 0.5 and goes, one off by (1, 0,
// 1) gives 2 and stays.
void TestBattleService::Erase(Platform::Vector3 position) {
    Battle::Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr) return;
    for (Battle::Unit* unit : battlefield->Units) {
        if ((F64Convert::ToEngine(unit->Position) - position).SqrMagnitude() <= EraseSqRadius) {
            // Collected first and removed in a second loop, because taking units out of the
            // battlefield's list while walking it would invalidate the iteration.
            erasedUnits_.push_back(unit);
        }
    }
    for (Battle::Unit* unit : erasedUnits_) {
        battlefield->DisposeUnit(*unit);
        RemoveFrom(battlefield->Units, unit);
        RemoveFrom(ListOf(spawnedUnits_, unit->Group), unit);
    }
    // The buffer is a member reused between calls, so it must be left empty or the next call would
    // dispose these units again.
    erasedUnits_.clear();
}

void TestBattleService::DisposeFromBattlefield(Battle::Battlefield& battlefield, Battle::Unit& unit) {
    // Units of a freed battlefield are disposed already; disposing them here would lower the
    // counts of units this battlefield does not hold.
    if (std::find(battlefield.Units.begin(), battlefield.Units.end(), &unit) == battlefield.Units.end()) return;
    battlefield.DisposeUnit(unit);
    RemoveFrom(battlefield.Units, &unit);
}

// The lists are emptied even without a battlefield; in that case no unit is disposed.
void TestBattleService::ClearSpawn() {
    if (Battle::Battlefield* battlefield = CurrentBattlefield()) {
        for (auto&& entry : spawnedUnits_) {
            for (Battle::Unit* unit : entry.second) DisposeFromBattlefield(*battlefield, *unit);
        }
    }
    ListOf(spawnedUnits_, CharacterGroup::Enemy).clear();
    ListOf(spawnedUnits_, CharacterGroup::Player).clear();
}

// Replaces whatever was placed before. Spawn takes its unit from the selection, so each record is
// selected first, and the last record placed remains selected afterwards.
void TestBattleService::SpawnFormation(const TestBattleFormation& formation) {
    ClearSpawn();
    auto configs = locator_->GetInstance<::Model::Configs::IConfigManager>();
    const auto place = [this, &configs](const std::vector<TestBattleFormationUnit>& records, CharacterGroup group) {
        for (const TestBattleFormationUnit& record : records) {
            const ::Model::Configs::IUnit* unit = configs->UnitTable()->Item(record.UnitKey);
            const ::Model::Configs::IUnitStats* stats = unit->LevelStats().Item(record.UnitLevel);
            SelectDrawUnit(unit, stats);
            Spawn(record.Position, group);
        }
    };
    place(formation.Enemy, CharacterGroup::Enemy);
    place(formation.Player, CharacterGroup::Player);
}

void TestBattleService::CreateRewards(Battle::BattleContext&, const Battle::BattleResult&) {}

void TestBattleService::ApplyRewards(bool, bool, bool, bool) {}

Tasks::Task<IBattleServiceFinisherClient::Rewards> TestBattleService::CreateRewardsAsync(Battle::BattleContext&,
                                                                                        const Battle::BattleResult&) {
    // The task is already complete and holds an empty list, so a caller waiting on it has nothing
    // to wait for.
    return Tasks::FromResult(Rewards(std::vector<Meta::Modes::MatchReward>()));
}

BattleMode TestBattleService::GetMode() const { return BattleMode::TestBattle; }

void TestBattleService::EnrichPlayerMeta(Battle::BattleReportSessionMeta&) {}
void TestBattleService::EnrichEnemyMeta(Battle::BattleReportSessionMeta&) {}
void TestBattleService::ContextChangedPlayer(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) {}
void TestBattleService::ContextChangedEnemy(Battle::BattleReportSessionMeta&, const Battle::BattleContext&) {}

}  // namespace Client
