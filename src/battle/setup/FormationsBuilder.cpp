/*
 * Builds a Formation from the shared formation data and the troop and hero tables, then keeps it
 * under its key. A first request goes through Build, which checks that both squad lists exist and
 * converts each against its own table. Later requests return the same object, with only the squad
 * GUIDs renewed.
 */
#include "battle/setup/FormationsBuilder.h"

#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "battle/content/FormationSharedDataRegistry.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"

namespace Battle {

namespace {

using ::Model::Configs::IUnit;

// A level the unit's row lacks leaves the stats null, for power scaling to fill in; a key
// the table lacks fails the table lookup.
template <class Table>
std::vector<FieldUnit> Convert(const CampaignSquadList& squads, Table& table) {
    std::vector<FieldUnit> units;
    units.reserve(squads.size());
    for (const CampaignSquadInfo& squad : squads) {
        // The unit is added first and completed in place; the reference is used only within this
        // pass, before the next unit is added.
        FieldUnit& unit = units.emplace_back(squad.UnitKey, squad.OffsetFromCenter);
        const IUnit& row = *table.Item(squad.UnitKey);
        ::Model::Configs::IUnitStats* stats = nullptr;
        if (row.LevelStats().TryGetValue(squad.Level, stats)) {
            // The pointer leads into the config table and keeps nothing alive, so the table must
            // outlive every formation built from it.
            unit.Stats = UnownedStats(stats);
        }
    }
    return units;
}

// Only a missing list is an error. An empty one passes and yields a formation without troops or
// without heroes.
const CampaignSquadList& Required(const CampaignSquadList* list, const std::string& formationKey,
                                  const char* member) {
    if (list == nullptr) {
        throw Ember::GameDesignException(
            Ember::Format("Formation {0} has no {1} list.", formationKey, member));
    }
    return *list;
}

}  // namespace

void FormationsBuilder::Initialize(IServiceLocator& locator) {
    provider_ = locator.GetInstance<FormationSharedDataRegistry>();
    configManager_ = locator.GetInstance<::Model::Configs::IConfigManager>();
}

std::shared_ptr<Formation> FormationsBuilder::GetFormation(const std::string& formationKey) {
    std::shared_ptr<Formation> formation;
    if (!formations_.TryGetValue(formationKey, formation)) {
        formation = Build(formationKey);
        // Stored only once Build has returned, so a formation that fails to build leaves no entry
        // and the next request tries again.
        formations_.Add(formationKey, formation);
    }
    // Identities for the battle reports only: never from the battle's random source.
    const std::string troopsGuid = Ember::NewGuidString();
    const std::string heroesGuid = Ember::NewGuidString();
    // Stamped on cached formations too, which also changes the GUIDs seen by anyone still holding
    // the formation from an earlier call.
    for (FieldUnit& unit : formation->Units) {
        unit.SquadGuid = troopsGuid;
    }
    for (FieldUnit& unit : formation->Heroes) {
        unit.SquadGuid = heroesGuid;
    }
    return formation;
}

std::shared_ptr<Formation> FormationsBuilder::Build(const std::string& formationKey) {
    const FormationUnitsHeroes data = provider_->GetFormationData(formationKey);
    // Both lists are checked before either is converted; when both are missing, the error names
    // Units.
    const CampaignSquadList& units = Required(data.Units, formationKey, "Units");
    const CampaignSquadList& heroes = Required(data.Heroes, formationKey, "Heroes");
    // The table decides what a key means: troop keys are looked up only among troops, hero keys
    // only among heroes.
    std::vector<FieldUnit> troopUnits = Convert(units, *configManager_->TroopsTable());
    std::vector<FieldUnit> heroUnits = Convert(heroes, *configManager_->HeroTable());
    return std::make_shared<Formation>(std::move(troopUnits), std::move(heroUnits), formationKey);
}

}  // namespace Battle
