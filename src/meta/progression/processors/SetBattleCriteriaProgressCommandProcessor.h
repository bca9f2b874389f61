/*
 * Splits one battle report into separate calls on four criteria processors. The kill maps are
 * first copied into UnitCounts by a shared helper, whatever map type the command uses. The calls
 * run in a fixed order: killed troops, killed heroes, the hero used, then healing.
 */
#pragma once

#include <memory>

#include "meta/economy/ServiceRequire.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/state/ICommandProcessor.h"
#include "records/progression/ProgressionCommands.h"

namespace Meta::CommandProcessor::Commands::Criteria {

// Feeds what the device counted in a battle to the kill, hero and heal criteria. Every count
// is trusted as sent.
class SetBattleCriteriaProgressCommandProcessor final : public ICommandProcessor<SetBattleCriteriaProgressCommand>,
                                                        public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        using ::Meta::Managers::Detail::Require;
        killTroopsProcessor_ = Require<::Meta::Managers::KillTroopsCriteriaProcessor>(serviceLocator);
        killHeroProcessor_ = Require<::Meta::Managers::KillHeroCriteriaProcessor>(serviceLocator);
        useHeroProcessor_ = Require<::Meta::Managers::UseHeroCriteriaProcessor>(serviceLocator);
        healTroopsCriteriaProcessor_ = Require<::Meta::Managers::HealTroopsCriteriaProcessor>(serviceLocator);
    }

    CommandTask Process(const SetBattleCriteriaProgressCommand& command) override {
        // Null and an empty map (older journals) both mean nothing killed.
        if (command.KilledUnits && command.KilledUnits->Count() > 0) {
            killTroopsProcessor_->ProcessKilledTroops(Counts(*command.KilledUnits));
        }
        // Tested apart from the troops, so a battle may report either map without the other.
        if (command.KilledHeroes && command.KilledHeroes->Count() > 0) {
            killHeroProcessor_->ProcessKilledHeroes(Counts(*command.KilledHeroes));
        }
        // Skipped when no hero is named. A lost battle still gets through, since the win flag is
        // an argument and not a condition.
        if (command.UsedHeroKey) useHeroProcessor_->SetHeroUsed(*command.UsedHeroKey, command.IsWin);
        // Called for every command, a count of zero included, unlike the steps above.
        healTroopsCriteriaProcessor_->ProcessHeal(command.HealedUnitsCount);
        return CommandTask::Completed();
    }

private:
    // A template, so one body serves both kill maps even if their types differ.
    template <class Map>
    static ::Meta::Managers::UnitCounts Counts(const Map& killed) {
        ::Meta::Managers::UnitCounts counts;
        // Adds instead of assigning: if a map yields the same key with 3 and then 2, the result
        // holds 5, not 2.
        for (auto&& entry : killed) counts[entry.first] += entry.second;
        return counts;
    }

    std::shared_ptr<::Meta::Managers::KillTroopsCriteriaProcessor> killTroopsProcessor_;
    std::shared_ptr<::Meta::Managers::KillHeroCriteriaProcessor> killHeroProcessor_;
    std::shared_ptr<::Meta::Managers::UseHeroCriteriaProcessor> useHeroProcessor_;
    std::shared_ptr<::Meta::Managers::HealTroopsCriteriaProcessor> healTroopsCriteriaProcessor_;
};

}  // namespace Meta::CommandProcessor::Commands::Criteria

EMBER_TYPE_NAME(Meta::CommandProcessor::Commands::Criteria::SetBattleCriteriaProgressCommandProcessor,
                "Meta.CommandProcessor.Commands.Criteria.SetBattleCriteriaProgressCommandProcessor")
