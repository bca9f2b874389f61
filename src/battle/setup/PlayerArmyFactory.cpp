/*
 * Turns a formation squad into a finished army in one pass. Each squad and the hero are resolved
 * to config rows, laid out as field units in a Formation, and totalled for power. The talents are
 * then checked, and only after that does the army factory receive the formation. Bad input throws
 * on the way, before that hand-over. Apart from the services fetched in Initialize, which must run
 * before the first Create, nothing is kept between calls.
 */
#include "battle/setup/PlayerArmyFactory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/Formation.h"
#include "battle/setup/HeroPointsManager.h"
#include "battle/setup/UnitSquadFactory.h"
#include "config/IConfigManager.h"
#include "config/battle/ArmyFieldConfigConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroTalentLevelConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/PvpConstantsConfig.h"

namespace Battle {

using ::Model::Configs::HeroConfig;
using ::Model::Configs::TroopsConfig;

namespace {

// The row of the key, else the first row in table order with that squad-info name.
template <class Row>
Row* FindByKeyOrSquadInfoName(::Model::Configs::ConfigTable<Row>* table, const std::string& key) {
    if (table == nullptr) {
        return nullptr;
    }
    Row* row = nullptr;
    // A key that is present but holds a null row does not end the search; the scan by name below
    // still gets its chance.
    if (table->TryGetValue(key, row) && row != nullptr) {
        return row;
    }
    for (auto&& entry : *table) {
        if (entry.second != nullptr && entry.second->SquadInfoName() == key) {
            return entry.second;
        }
    }
    return nullptr;
}

}  // namespace

void PlayerArmyFactory::Initialize(IServiceLocator& serviceLocator) {
    armyFactory_ = serviceLocator.GetInstance<Setup::ArmyFactory>();
    unitSquadFactory_ = serviceLocator.GetInstance<UnitSquadFactory>();
    armyPowerManager_ = serviceLocator.GetInstance<ArmyPowerManager>();
    cellManager_ = serviceLocator.GetInstance<::Gameplay::Army::CellManager>();
    configManager_ = serviceLocator.GetInstance<::Model::Configs::IConfigManager>();
    heroPointsManager_ = serviceLocator.GetInstance<Model::LocationManager::HeroPointsManager>();
}

std::shared_ptr<UnitArmy> PlayerArmyFactory::Create(const Meta::Modes::BattleInfo& battleInfo) {
    // PlayerSquad is optional and is dereferenced below, so its absence has to be reported here.
    if (!battleInfo.PlayerSquad) {
        throw Ember::ArgumentNullException("PlayerSquad", "The battle record has no player squad.");
    }
    return Create(*battleInfo.PlayerSquad, CharacterGroup::Player, battleInfo.PlayerLevel);
}

std::shared_ptr<UnitArmy> PlayerArmyFactory::Create(const Meta::Modes::PvpFormationSquad& squad,
                                                    CharacterGroup group, int32_t playerLevel) {
    auto formation = std::make_shared<Formation>(std::vector<FieldUnit>(), std::vector<FieldUnit>(),
                                                 std::string(FormationKey));
    const ::Model::Configs::PvpConstantsConfig* pvpConstants = configManager_->PvpConstants();

    for (const ::Meta::Army::SquadData& data : squad.Squads) {
        const TroopsConfig* config = GetTroopConfig(data.Name);
        if (config == nullptr && pvpConstants != nullptr) {
            config = pvpConstants->MissingTroopIdRef();
        }
        if (config == nullptr) {
            throw Ember::ArgumentException(
                Ember::Format("Unable to add troop with id {0}. Default troops is invalid.", data.Name));
        }
        // Only the upper end is clamped: level 12 with a maximum of 10 becomes 10, while a level
        // below the first row passes unchanged and is caught by the lookup below.
        const int32_t level = std::min(data.Level, config->MaxLevel());
        if (!config->Levels().ContainsKey(level)) {
            throw Ember::KeyNotFoundException(
                Ember::Format("Troop {0} has no level {1} in the table.", config->Key(), level));
        }
        const ::Model::Configs::TroopsLevelConfig* levelConfig = config->Levels()[level];
        const FixMath::F64Vec3 centre = cellManager_->GetCellCenterPosition(group, data.FieldPosition);
        for (FieldUnit& unit : unitSquadFactory_->CreateFieldUnitSquad(centre, *levelConfig, group)) {
            // Every unit of the squad gets the same id, which ties it back to the squad entry it
            // came from, for either side.
            unit.PlayerSquadDataId = data.Id;
            formation->Units.push_back(std::move(unit));
        }
    }

    // A hero with an empty name is treated as no hero: Heroes stays empty and the army is still
    // built.
    if (squad.Hero && !squad.Hero->Name.empty()) {
        const ::Meta::Army::SquadData& data = *squad.Hero;
        const HeroConfig* config = GetHeroConfig(data.Name);
        if (config == nullptr && pvpConstants != nullptr) {
            config = pvpConstants->MissingHeroIdRef();
        }
        if (config == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Unable to add hero with id {0}. Default hero is invalid.", data.Name));
        }
        // The member is held by its base type, so the real type is recovered here; a service of
        // another type throws std::bad_cast.
        const auto& heroPoints = dynamic_cast<const Model::LocationManager::HeroPointsManager&>(*heroPointsManager_);
        FieldUnit hero(config->Key(), heroPoints.GetHeroPointBattlefieldOffset(
                                          data.FieldPosition, group, GetCurrentBattlefieldSize(playerLevel)));
        hero.SquadGuid = Ember::NewGuidString();
        hero.Stats = UnownedStats(config->LevelStats()[std::min(data.Level, config->MaxLevel())]);
        formation->Heroes.push_back(std::move(hero));
    }

    // Both totals need the full unit lists, and must be taken before the formation is moved away.
    formation->TotalPowerTroops = armyPowerManager_->CalculatePower(formation->Units);
    formation->TotalPowerHeroes = armyPowerManager_->CalculatePower(formation->Heroes);
    formation->UnitStatsMode = UnitStatsMode::Levels;

    // Looked up before any unit is made, so an unknown talent leaves nothing behind. One talent
    // level per hero: the last of its list.
    auto talents = std::make_shared<TalentLevels>();
    if (squad.HeroTalents) {
        auto* talentTable = configManager_->HeroTalentLevelTable();
        for (const FieldUnit& hero : formation->Heroes) {
            if (!squad.HeroTalents->ContainsKey(hero.Key)) {
                continue;
            }
            // Each key of the list is checked, although a later one overwrites an earlier one: for
            // the list a, b the hero ends with b, yet an unknown a still throws.
            for (const std::string& key : squad.HeroTalents->Item(hero.Key)) {
                if (talentTable == nullptr || !talentTable->ContainsKey(key)) {
                    throw Ember::KeyNotFoundException(
                        Ember::Format("Hero talent level {0} of {1} is not in the table.", key, hero.Key));
                }
                talents->SetItem(hero.Key, key);
            }
        }
    }

    // The formation is given away here and must not be used afterwards. The talents are attached
    // once the army exists, so the army factory does not see them.
    std::shared_ptr<UnitArmy> army = armyFactory_->Create(std::move(formation), group);
    army->Talents = std::move(talents);
    return army;
}

::Meta::Managers::BattlefieldSize PlayerArmyFactory::GetCurrentBattlefieldSize(int32_t playerLevel) const {
    std::vector<const ::Model::Configs::ArmyFieldConfigConfig*> rows;
    if (auto* table = configManager_->ArmyFieldConfigTable()) {
        for (auto&& entry : *table) {
            if (entry.second != nullptr) {
                rows.push_back(entry.second);
            }
        }
    }
    // Highest starting level first, so the first row that fits is the closest one. With rows from
    // 1, 10 and 20 and player level 15, 20 is passed over and 10 is taken. The stable sort leaves
    // rows with equal levels in table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->FromLvl() > b->FromLvl(); });
    for (const auto* row : rows) {
        if (row->FromLvl() <= playerLevel) {
            // Centres the field across the side: for a side of 12 cells and a width of 8, it
            // starts at x = (12 - 8) / 2 = 2. It starts at 0 in the other direction.
            return ::Meta::Managers::BattlefieldSize(
                ::Meta::Utils::Point((::Gameplay::Army::CellManager::BattlefieldSideCellsCount - row->Width()) / 2, 0),
                ::Meta::Utils::Point(row->Width(), row->Height()));
        }
    }
    // Reached when the table is missing or has no rows, or when the player level is below the
    // lowest FromLvl.
    throw Ember::InvalidOperationException(
        Ember::Format("No army field row applies from player level {0}.", playerLevel));
}

TroopsConfig* PlayerArmyFactory::GetTroopConfig(const std::string& troopKey) const {
    return FindByKeyOrSquadInfoName(configManager_->TroopsTable(), troopKey);
}

HeroConfig* PlayerArmyFactory::GetHeroConfig(const std::string& heroKey) const {
    return FindByKeyOrSquadInfoName(configManager_->HeroTable(), heroKey);
}

}  // namespace Battle
