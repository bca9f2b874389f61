#include "battle/setup/UnitFactory.h"

#include "base/Exceptions.h"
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
    _attackMachineStateFactory = serviceLocator.GetInstance<AttackMachineStateFactory>();
    _configManager = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
    _location = serviceLocator.GetInstance<ILocation>();
    _serviceLocator = &serviceLocator;
    _battlefieldOwner = serviceLocator.GetInstance<BattlefieldOwner>();
}

Unit& UnitFactory::CreateAtPosition(const std::string& key, const std::string& squadGuid, int32_t squadId,
                                    F64Vec3 worldPosition, std::shared_ptr<const ::Model::Configs::IUnitStats> stats,
                                    CharacterGroup group) {
    if (!stats) {
        throw Ember::ArgumentNullException("stats");
    }
    const F64Quat rotation = group == CharacterGroup::Player ? PlayerUnitRotation() : EnemyUnitRotation();
    Unit* unit = nullptr;
    bool isHero = false;
    bool isBoss = false;
    if (const auto* troop = Find<::Model::Configs::TroopsConfig>(_configManager->TroopsTable(), key)) {
        unit = &_battlefieldOwner->CreateUnit(squadGuid, squadId, Unowned(troop), std::move(stats), worldPosition,
                                              rotation, group, *_serviceLocator);
    } else if (const auto* hero = Find<::Model::Configs::HeroConfig>(_configManager->HeroTable(), key)) {
        unit = &_battlefieldOwner->CreateUnit(squadGuid, -1, Unowned(hero), std::move(stats), worldPosition, rotation,
                                              group, *_serviceLocator);
        isHero = true;
    } else if (const auto* boss = Find<::Model::Configs::BossConfig>(_configManager->BossTable(), key)) {
        unit = &_battlefieldOwner->CreateUnit<UnitBoss>(squadGuid, Unowned(boss), std::move(stats), worldPosition,
                                                        rotation, group, *_serviceLocator);
        isBoss = true;
    } else {
        throw Ember::ArgumentOutOfRangeException("key", key,
                                                 "Could not find troop or hero config with key '" + key + "'");
    }
    SetAttackStates(*_attackMachineStateFactory, *unit);
    if (const auto* alias = _configManager->StatAlias(); alias != nullptr) {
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
    return Find<::Model::Configs::TroopsConfig>(_configManager->TroopsTable(), key) != nullptr ||
           Find<::Model::Configs::HeroConfig>(_configManager->HeroTable(), key) != nullptr ||
           Find<::Model::Configs::BossConfig>(_configManager->BossTable(), key) != nullptr;
}

Unit& UnitFactory::CreateWithOffset(const std::string& key, const std::string& squadGuid, int32_t squadId,
                                    F64Vec3 offset, std::shared_ptr<const ::Model::Configs::IUnitStats> stats,
                                    CharacterGroup group) {
    return CreateAtPosition(key, squadGuid, squadId, _location->GetWorldPosition(group, offset), std::move(stats),
                            group);
}

}  // namespace Battle
