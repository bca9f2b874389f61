/*
 * Creates units from a config key. The key is looked up among troops, heroes and bosses, the
 * battlefield owner creates the matching unit, and the unit then gets its attack states and, for a
 * hero or boss, a marking stat. CreateWithOffset only converts its offset to a world position and
 * passes on to CreateAtPosition. Initialize must run first, because creation and HasConfig use the
 * resolved services without testing them.
 */
#include "battle/setup/UnitFactory.h"

#include "base/Exceptions.h"
#include "base/HeapEvents.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/navigation/ILocation.h"
#include "battle/world/BattlefieldOwner.h"
#include "battle/world/Unit.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/StatAliasConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {

using FixMath::F64Quat;
using FixMath::F64Vec3;

namespace {

// A table row handed to a unit without ownership.
template <class Row>
std::shared_ptr<const ::Model::Configs::IUnit> Unowned(const Row* row) {
    // Aliasing an empty shared pointer gives one that points at the row but has no control block,
    // so dropping it deletes nothing. The table row must outlive the units that use it.
    return std::shared_ptr<const ::Model::Configs::IUnit>(std::shared_ptr<const ::Model::Configs::IUnit>(), row);
}

template <class Row, class Table>
Row* Find(Table* table, const std::string& key) {
    Row* row = nullptr;
    if (table != nullptr) {
        table->TryGetValue(key, row);
    }
    return row;
}

void AddBornStat(Unit& unit, const std::optional<std::string>& statId) {
    if (statId) {
        unit.StatContainer.AddStat(*statId, 1);
    }
}

// The default state first, then the special table.
void SetAttackStates(AttackMachineStateFactory& factory, Unit& unit) {
    unit.DefaultAttackState = factory.CreateDefault(unit);
    unit.SpecialAttackStateMachines = factory.CreateSpecial(unit);
}

}  // namespace

F64Quat UnitFactory::PlayerUnitRotation() {
    static const F64Quat rotation = F64Quat::LookRotation(F64Vec3::forward);
    return rotation;
}

F64Quat UnitFactory::EnemyUnitRotation() {
    static const F64Quat rotation = F64Quat::LookRotation(F64Vec3::back);
    return rotation;
}

void UnitFactory::Initialize(IServiceLocator& serviceLocator) {
    attackMachineStateFactory_ = serviceLocator.GetInstance<AttackMachineStateFactory>();
    configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
    location_ = serviceLocator.GetInstance<ILocation>();
    // Kept as a plain pointer and passed to each unit created, so the locator must outlive the
    // factory.
    serviceLocator_ = &serviceLocator;
    battlefieldOwner_ = serviceLocator.GetInstance<BattlefieldOwner>();
}

Unit& UnitFactory::CreateAtPosition(const std::string& key, const std::string& squadGuid, int32_t squadId,
                                    F64Vec3 worldPosition, std::shared_ptr<const ::Model::Configs::IUnitStats> stats,
                                    CharacterGroup group) {
    // The scope needs a name to last until the function returns; an unnamed temporary would end on
    // this line.
    const Ember::HeapEventScope newUnit;
    // Tested before the lookups, so a null is reported before any unit has been created on the
    // battlefield.
    if (!stats) {
        throw Ember::ArgumentNullException("stats");
    }
    // Any group other than Player gets the enemy rotation.
    const F64Quat rotation = group == CharacterGroup::Player ? PlayerUnitRotation() : EnemyUnitRotation();
    Unit* unit = nullptr;
    bool isHero = false;
    bool isBoss = false;
    // The order of the lookups decides which kind wins: a key present in both the troop and the
    // hero table creates a troop. Only one branch runs, so stats is moved from at most once.
    if (const auto* troop = Find<::Model::Configs::TroopsConfig>(configManager_->TroopsTable(), key)) {
        unit = &battlefieldOwner_->CreateUnit(squadGuid, squadId, Unowned(troop), std::move(stats), worldPosition,
                                              rotation, group, *serviceLocator_);
    } else if (const auto* hero = Find<::Model::Configs::HeroConfig>(configManager_->HeroTable(), key)) {
        // A hero is created with squad id -1 whatever the caller passed; the boss branch passes no
        // squad id at all.
        unit = &battlefieldOwner_->CreateUnit(squadGuid, -1, Unowned(hero), std::move(stats), worldPosition, rotation,
                                              group, *serviceLocator_);
        isHero = true;
    } else if (const auto* boss = Find<::Model::Configs::BossConfig>(configManager_->BossTable(), key)) {
        unit = &battlefieldOwner_->CreateUnit<UnitBoss>(squadGuid, Unowned(boss), std::move(stats), worldPosition,
                                                        rotation, group, *serviceLocator_);
        isBoss = true;
    } else {
        throw Ember::ArgumentOutOfRangeException("key", key,
                                                 "Could not find troop or hero config with key '" + key + "'");
    }
    // The unit is non-null here, as the one branch that leaves it unset throws. The attack states
    // come after creation because the factory builds them from the existing unit.
    SetAttackStates(*attackMachineStateFactory_, *unit);
    // Without a stat alias config the unit is still returned, just without the marking stat. The
    // same holds when the alias leaves the stat id for that kind unset.
    if (const auto* alias = configManager_->StatAlias(); alias != nullptr) {
        if (isHero) {
            AddBornStat(*unit, alias->IsHero());
        }
        if (isBoss) {
            AddBornStat(*unit, alias->IsBoss());
        }
    }
    return *unit;
}

bool UnitFactory::HasConfig(const std::string& key) const {
    // These are the same three tables CreateAtPosition searches. A table added to one must be
    // added to the other, or this answer stops matching which keys can be created.
    return Find<::Model::Configs::TroopsConfig>(configManager_->TroopsTable(), key) != nullptr ||
           Find<::Model::Configs::HeroConfig>(configManager_->HeroTable(), key) != nullptr ||
           Find<::Model::Configs::BossConfig>(configManager_->BossTable(), key) != nullptr;
}

Unit& UnitFactory::CreateWithOffset(const std::string& key, const std::string& squadGuid, int32_t squadId,
                                    F64Vec3 offset, std::shared_ptr<const ::Model::Configs::IUnitStats> stats,
                                    CharacterGroup group) {
    // The group takes part in the conversion as well as in the creation, so both must be given the
    // same one.
    return CreateAtPosition(key, squadGuid, squadId, location_->GetWorldPosition(group, offset), std::move(stats),
                            group);
}

}  // namespace Battle
