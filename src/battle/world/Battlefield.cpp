/*
 * Keeps each side's count of fighting units in step with what happens to the units. AddUnit raises
 * a count, KillUnit and DisposeUnit lower it, and mind control moves one unit's worth from one
 * side to the other. One configured stat can also take a unit out of its side's count and put it
 * back. The talent methods store a level key per unit key and side, and look up the config row on
 * demand.
 */
#include "battle/world/Battlefield.h"

#include "base/Exceptions.h"
#include "base/HeapEvents.h"
#include "base/Format.h"
#include "battle/kernel/IBattleServiceBus.h"
#include "battle/world/BattleEvents.h"
#include "battle/world/IBattleReportService.h"
#include "battle/world/Unit.h"
#include "battle/world/UnitSystem.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/StatAliasConfig.h"

namespace Battle {

Battlefield::Battlefield(std::shared_ptr<IFinishBattleCriteria> finishBattleCriteria,
                         std::shared_ptr<IStartBattleCriteria> startBattleCriteria,
                         std::shared_ptr<IBattleReportService> battleReportService, BattlefieldAbilities abilities,
                         IServiceLocator& serviceLocator)
    : FinishBattleCriteria(std::move(finishBattleCriteria)),
      StartBattleCriteria(std::move(startBattleCriteria)),
      Abilities(std::move(abilities)),
      battleReportService_(std::move(battleReportService)) {
    unitSystem_ = serviceLocator.GetInstance<UnitSystem>();
    serviceBus_ = serviceLocator.GetInstance<IBattleServiceBus>();
    configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
}

void Battlefield::AddUnit(Unit& unit) {
    // A unit joining is a unit's worth of registrations, not a step's.
    const Ember::HeapEventScope newUnit;
    if (isActive_ && !unit.IsActive()) {
        throw Ember::InvalidOperationException(
            Ember::Format("Can not add inactive unit '{0}' to active battlefield", unit.ToLogString()));
    }
    // Tested before the first change, so a throw leaves the list and the counts as they were. A
    // default-constructed battlefield ends here.
    if (!battleReportService_ || !unitSystem_ || !serviceBus_) {
        throw Ember::InvalidOperationException("The battlefield has no services to add units with");
    }
    Units.push_back(&unit);
    battleReportService_->RegisterUnit(unit, BattleReportUnitType::Default);
    ++CountOf(unit.Group);
    unitSystem_->Register(unit);
    // Published last, so a subscriber finds the unit already listed, counted and registered.
    serviceBus_->Publish(EventUnitCreated(&unit));
}

// The unit stays in Units; only its attack states and its side's count change. Group must still
// name the side that counted it.
void Battlefield::KillUnit(Unit& unit) {
    unit.ResetAttackStates();
    --CountOf(unit.Group);
}

void Battlefield::Activate() {
    for (Unit* unit : Units) {
        unit->SetIsActive(true);
    }
    isActive_ = true;
}

void Battlefield::Dispose() {
    for (size_t i = 0; i < Units.size(); ++i) {
        DisposeUnit(*Units[i]);
    }
}

void Battlefield::DisposeUnit(Unit& unit) {
    unit.Dispose();
    --CountOf(unit.Group);
}

void Battlefield::MindControlChanged(Unit& unit) {
    // Group is already the new side, so the inverted group is the one it left: with 3 player and 4
    // enemy units, a turned enemy gives 4 and 3.
    --CountOf(Invert(unit.Group));
    ++CountOf(unit.Group);
}

void Battlefield::StatChanged(Unit* unit, const std::string& statId, int32_t statPrevValue, int32_t statValue) {
    if (unit == nullptr || !configManager_) {
        return;
    }
    const auto* alias = configManager_->StatAlias();
    if (alias == nullptr || !alias->IgnoreArmyCount() || statId != *alias->IgnoreArmyCount()) {
        return;
    }
    // Only crossing the line between 0 and 1 matters: 0 to 2 takes the unit out of the count, 2 to
    // 1 does nothing, 1 to 0 puts it back.
    if ((statPrevValue > 0 && statValue > 0) || (statPrevValue < 1 && statValue < 1)) {
        return;
    }
    if (statValue > 0) {
        --CountOf(unit->Group);
    } else {
        ++CountOf(unit->Group);
    }
}

::Model::Configs::HeroTalentLevelConfig* Battlefield::GetHeroTalentLevel(const std::string& unitConfigKey,
                                                                        CharacterGroup group) const {
    // Two lookups: unit key to level key, then level key to row. A miss in either gives null.
    const std::shared_ptr<TalentLevels>& talents = GetTalents(group);
    std::string levelKey;
    if (!talents || !configManager_ || !talents->TryGetValue(unitConfigKey, levelKey)) {
        return nullptr;
    }
    ::Model::Configs::HeroTalentLevelConfig* level = nullptr;
    auto* table = configManager_->HeroTalentLevelTable();
    return table != nullptr && table->TryGetValue(levelKey, level) ? level : nullptr;
}

void Battlefield::SetTalent(const std::string& unitConfigKey, const ::Model::Configs::HeroTalentLevelConfig& level,
                            CharacterGroup group) {
    std::shared_ptr<TalentLevels>& talents = group == CharacterGroup::Player ? PlayerTalents : EnemyTalents;
    if (!talents) {
        talents = std::make_shared<TalentLevels>();
    }
    // Only the key is stored, so the row passed in need not outlive this call.
    talents->SetItem(unitConfigKey, level.Key());
}

}  // namespace Battle
