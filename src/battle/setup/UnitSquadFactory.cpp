/*
 * Turns a squad centre and a troop level into unit descriptions and, on request, into units.
 * CreateFieldUnitSquad fills one list through AddTroopUnits, first for the troop and then for its
 * pet. CreateUnitSquad takes that list, may rewrite the squad identity from a parent, and hands
 * each entry to the unit factory. Positions become army-frame offsets when the list is filled,
 * which is the form CreateWithOffset takes. CreateHero skips the list and places a single unit at
 * a battlefield position. Initialize has to run first, as it fetches the services used here.
 */
#include "battle/setup/UnitSquadFactory.h"

#include "base/Exceptions.h"
#include "base/HeapEvents.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/UnitFactory.h"
#include "battle/world/Unit.h"
#include "config/battle/AbilityPetConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Battle {

using FixMath::F64Vec3;
using ::Model::Configs::TroopsLevelConfig;

namespace {

// The level of the first pet ability's troop at the same level number, or null without a pet.
const TroopsLevelConfig* PetLevel(const TroopsLevelConfig& troopStats) {
    // The loop returns or throws at the first pet ability, so a second one is not looked at.
    for (::Model::Configs::IAbility* ability : troopStats.Abilities()) {
        const auto* pet = dynamic_cast<const ::Model::Configs::AbilityPetConfig*>(ability);
        if (pet == nullptr) {
            continue;
        }
        const ::Model::Configs::TroopsConfig* petTroop = pet->PetTroopIdRef();
        if (petTroop == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Pet ability {0} of {1} names no troop.", pet->Key(), troopStats.Key()));
        }
        // The troop's own level number is the index: a troop at level 3 gets the pet's
        // Levels()[3]. A null entry there counts as no pet for the caller.
        return petTroop->Levels()[troopStats.Level()];
    }
    return nullptr;
}

}  // namespace

void UnitSquadFactory::Initialize(IServiceLocator& serviceLocator) {
    unitFactory_ = serviceLocator.GetInstance<UnitFactory>();
    location_ = serviceLocator.GetInstance<ILocation>();
    cellPatterns_ = serviceLocator.GetInstance<TroopSquadCellPatternStorageSharedDataRegistry>();
}

std::vector<FieldUnit> UnitSquadFactory::CreateFieldUnitSquad(F64Vec3 squadCenter, const TroopsLevelConfig& troopStats,
                                                              CharacterGroup group) const {
    // Made once per call, so troop and pet units share it while two squads of the same troop level
    // stay apart.
    const std::string squadGuid = Ember::NewGuidString();
    std::vector<FieldUnit> units;
    AddTroopUnits(units, squadCenter, troopStats, group, squadGuid);
    // The pet level brings its own key, stats and cell pattern; centre, side and GUID are those of
    // the troop.
    if (const TroopsLevelConfig* pet = PetLevel(troopStats)) {
        AddTroopUnits(units, squadCenter, *pet, group, squadGuid);
    }
    return units;
}

std::vector<Unit*> UnitSquadFactory::CreateUnitSquad(F64Vec3 squadCenter, const TroopsLevelConfig& troopStats,
                                                     CharacterGroup group, const Unit* parentUnit) {
    const Ember::HeapEventScope newUnits;
    std::vector<FieldUnit> fieldUnits = CreateFieldUnitSquad(squadCenter, troopStats, group);
    // GUID and squad id are replaced together, on pet units too because they sit in the same list.
    // The GUID made for this call is then unused.
    if (parentUnit != nullptr) {
        for (FieldUnit& unit : fieldUnits) {
            unit.SquadGuid = parentUnit->SquadGuid;
            unit.PlayerSquadDataId = parentUnit->SquadId;
        }
    }
    std::vector<Unit*> units;
    units.reserve(fieldUnits.size());
    for (const FieldUnit& unit : fieldUnits) {
        units.push_back(&unitFactory_->CreateWithOffset(unit.Key, unit.SquadGuid, unit.PlayerSquadDataId, unit.Offset,
                                                        unit.Stats, group));
    }
    return units;
}

Unit& UnitSquadFactory::CreateHero(F64Vec3 position, const ::Model::Configs::HeroLevelConfig& heroStats,
                                   CharacterGroup group, const std::string& squadGuid) {
    const ::Model::Configs::HeroConfig* hero = heroStats.HeroIdRef();
    if (hero == nullptr) {
        throw Ember::GameDesignException(Ember::Format("Hero level {0} names no hero.", heroStats.Key()));
    }
    // The unit factory gives heroes the squad id -1 whatever is passed.
    return unitFactory_->CreateAtPosition(hero->Key(), squadGuid, 0, position, UnownedStats(&heroStats), group);
}

void UnitSquadFactory::AddTroopUnits(std::vector<FieldUnit>& units, F64Vec3 squadCenter,
                                     const TroopsLevelConfig& troopStats, CharacterGroup group,
                                     const std::string& squadGuid) const {
    const std::string key = troopStats.TroopId().value_or(std::string());
    for (const F64Vec3& local : cellPatterns_->GetLocalUnitPositions(troopStats)) {
        // The cell is added in battlefield coordinates before the conversion: centre (10, 0, 4)
        // and cell (1, 0, -1) give (11, 0, 3), and GetOffset turns that point into the side's
        // frame.
        FieldUnit unit(key, location_->GetOffset(group, squadCenter + local));
        unit.Stats = UnownedStats(&troopStats);
        unit.SquadGuid = squadGuid;
        units.push_back(std::move(unit));
    }
}

}  // namespace Battle
