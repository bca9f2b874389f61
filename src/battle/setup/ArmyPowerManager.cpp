/*
 * Replaces the stats in a formation so that its troops meet a wanted power. ModifyStats works out
 * the power each troop entry needs, GetStatsForTroops finds the two level rows around it, and
 * GetPowerCoef tells the interpolator how far between them to go. Heroes skip the blending and
 * take one row as it stands. Rows are filtered and sorted once per key, then served from the
 * caches as plain pointers to the config rows. Initialize must come first, since it sets the
 * config manager and picks the interpolator.
 */
#include "battle/setup/ArmyPowerManager.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroLevelConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/battle/TroopsSquadCellPatternConfig.h"
#include "config/economy/ConstantsConfig.h"

namespace Battle {

using FixMath::F64;
using Model::Configs::ForcedStatValues;
using Model::Configs::HeroLevelConfig;
using Model::Configs::IUnitStats;
using Model::Configs::TroopsLevelConfig;

namespace {

// The level below a troop's first row: interpolating from it raises attack from 0 and health
// from 1.
ForcedStatValues BaseLevel(const IUnitStats& firstRow) {
    // Level 0 is what GetPowerCoef looks for when it squares its result. Count 1 keeps its
    // division valid, and power 0 makes the scale start at zero. With abilities marked absent, the
    // interpolators take them from the first real row.
    ForcedStatValues base(0, 1, 1, 0, F64::One, F64::One, -1, firstRow.MoveSpeedF64(), 0, F64::Zero, F64::Zero, 0, {},
                          nullptr, nullptr, 0, 0);
    base.SetAbilitiesAbsent();
    return base;
}

// Rows of one unit kind, by level; equal levels keep table order.
template <class Row, class Table, class Owner>
std::vector<const Row*> SortedRows(Table* table, Owner owner, const std::string& key) {
    std::vector<const Row*> rows;
    // Without a table the list stays empty, which the stats getters report as a key without
    // configs.
    if (table != nullptr) {
        for (const auto& [rowKey, row] : *table) {
            if ((row->*owner)() == key) {
                rows.push_back(row);
            }
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Level() < b->Level(); });
    return rows;
}

}  // namespace

void ArmyPowerManager::Initialize(IServiceLocator& serviceLocator) {
    Initialize(serviceLocator.GetInstance<Model::Configs::IConfigManager>());
}

void ArmyPowerManager::Initialize(std::shared_ptr<Model::Configs::IConfigManager> configManager) {
    if (!configManager) {
        throw Ember::ArgumentNullException("configManager");
    }
    configManager_ = std::move(configManager);
    const auto* constants = configManager_->Constants();
    // A missing constants row selects the old balance.
    if (constants != nullptr && constants->IsNewCampaignBalance()) {
        armyStatValuesInterpolator_ = std::make_unique<ArmyStatValuesInterpolatorNewBalance>();
    } else {
        armyStatValuesInterpolator_ = std::make_unique<ArmyStatValuesInterpolatorOldBalance>();
    }
}

int32_t ArmyPowerManager::CalculatePower(const std::vector<FieldUnit>& units) const {
    // Summed unsigned so that an overflow wraps instead of being undefined: two units of
    // 2000000000 come back as -294967296.
    uint32_t sum = 0;
    for (const FieldUnit& unit : units) {
        if (!unit.Stats) {
            throw Ember::ArgumentNullException("Stats", Ember::Format("The field unit {0} has no stats.", unit.Key));
        }
        sum += static_cast<uint32_t>(unit.Stats->Power());
    }
    return static_cast<int32_t>(sum);
}

// Each troop entry gets the same share whatever its kind: TotalPowerTroops 900 over 3 entries asks
// 300 of each.
void ArmyPowerManager::ModifyStats(Formation& formation) {
    // No troops: the division gives 0 and no troop is scaled.
    const F64 powerNeed = F64::FromInt(formation.TotalPowerTroops) / static_cast<int32_t>(formation.Units.size());
    // Everything is computed before any stats are replaced, so a missing row changes nothing.
    std::vector<std::shared_ptr<const IUnitStats>> troops;
    troops.reserve(formation.Units.size());
    for (const FieldUnit& unit : formation.Units) {
        troops.push_back(GetStatsForTroops(unit, powerNeed));
    }
    std::vector<std::shared_ptr<const IUnitStats>> heroes;
    heroes.reserve(formation.Heroes.size());
    for (const FieldUnit& hero : formation.Heroes) {
        // A formation level other than 0 applies to every hero. With 0 each hero keeps the level
        // of its present stats, which is why stats are required in that case alone.
        int32_t level = formation.HeroLevel;
        if (level == 0) {
            if (!hero.Stats) {
                throw Ember::ArgumentNullException("Stats", Ember::Format("The field unit {0} has no stats.", hero.Key));
            }
            level = hero.Stats->Level();
        }
        heroes.push_back(GetStatsForHero(hero, level));
    }
    for (size_t i = 0; i < troops.size(); ++i) {
        formation.Units[i].Stats = std::move(troops[i]);
    }
    for (size_t i = 0; i < heroes.size(); ++i) {
        formation.Heroes[i].Stats = std::move(heroes[i]);
    }
    // Has to follow the swap above, as it sums the new hero stats. TotalPowerTroops keeps the
    // target it came with.
    formation.TotalPowerHeroes = CalculatePower(formation.Heroes);
    formation.UnitStatsMode = UnitStatsMode::TotalPower;
}

const std::vector<const TroopsLevelConfig*>& ArmyPowerManager::TroopLevels(const std::string& key) {
    // An unknown key is cached too, as an empty list, so the table is searched once per key.
    if (!troopsLevelsCache_.ContainsKey(key)) {
        troopsLevelsCache_.Add(key, SortedRows<TroopsLevelConfig>(configManager_->TroopsLevelTable(),
                                                                  &TroopsLevelConfig::TroopId, key));
    }
    return troopsLevelsCache_.Item(key);
}

const std::vector<const HeroLevelConfig*>& ArmyPowerManager::HeroLevels(const std::string& key) {
    if (!heroesLevelsCache_.ContainsKey(key)) {
        heroesLevelsCache_.Add(
            key, SortedRows<HeroLevelConfig>(configManager_->HeroLevelTable(), &HeroLevelConfig::HeroId, key));
    }
    return heroesLevelsCache_.Item(key);
}

// Takes the first row, from the lowest level up, whose power per unit reaches the need. With rows
// at 100, 200 and 400 per unit, a need of 300 stops at the third and blends the second with it; a
// need of 80 stops at the first and blends up from BaseLevel.
std::shared_ptr<ForcedStatValues> ArmyPowerManager::GetStatsForTroops(const FieldUnit& unit, F64 powerNeed) {
    const auto& rows = TroopLevels(unit.Key);
    if (rows.empty()) {
        throw Ember::ArgumentException("Can't find configs for SquadInfoName = " + unit.Key +
                                       " in the TroopsLevel table");
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const TroopsLevelConfig& row = *rows[i];
        const auto* pattern = row.CellPatternIdRef();
        if (pattern == nullptr) {
            throw Ember::GameDesignException(
                Ember::Format("Troop level {0} has no squad cell pattern to divide its power by", row.Key()));
        }
        // A row's power covers the whole squad, so 1200 over a pattern of 12 cells is 100 per
        // unit.
        const F64 perUnit = F64::FromInt(row.Power()) / pattern->Count();
        if (powerNeed <= perUnit) {
            const ForcedStatValues lower = i == 0 ? BaseLevel(row) : ForcedStatValues(*rows[i - 1]);
            return std::make_shared<ForcedStatValues>(
                CalcValuesBetween2LevelConfigs(lower, ForcedStatValues(row), powerNeed));
        }
    }
    // One row gives no slope to extrapolate along, so its stats are returned unchanged, even
    // though the need is higher than its power.
    if (rows.size() == 1) {
        return std::make_shared<ForcedStatValues>(*rows.front());
    }
    // Past the top level: extrapolated from the last two.
    return std::make_shared<ForcedStatValues>(CalcValuesBetween2LevelConfigs(
        ForcedStatValues(*rows[rows.size() - 2]), ForcedStatValues(*rows.back()), powerNeed));
}

std::shared_ptr<ForcedStatValues> ArmyPowerManager::GetStatsForHero(const FieldUnit& unit, int32_t level) {
    const auto& rows = HeroLevels(unit.Key);
    if (rows.empty()) {
        throw Ember::ArgumentException("Can't find configs for SquadInfoName = " + unit.Key +
                                       " in the HeroLevel table");
    }
    // The level must match exactly, with no blending or nearest row; of two rows with the same
    // level, the one earlier in the table wins.
    for (const HeroLevelConfig* row : rows) {
        if (row->Level() == level) {
            return std::make_shared<ForcedStatValues>(*row);
        }
    }
    throw Ember::ArgumentException(Ember::Format("{0} don't have level {1} in the HeroLevel table.", unit.Key, level));
}

ForcedStatValues ArmyPowerManager::CalcValuesBetween2LevelConfigs(const IUnitStats& levelConf1,
                                                                  const IUnitStats& levelConf2, F64 powNeed) const {
    return armyStatValuesInterpolator_->Interpolate(levelConf1, levelConf2, powNeed,
                                                    GetPowerCoef(levelConf1, levelConf2, powNeed));
}

F64 ArmyPowerManager::GetPowerCoef(const IUnitStats& levelConf1, const IUnitStats& levelConf2, F64 powNeed) {
    const F64 p1 = F64::FromInt(levelConf1.Power()) / levelConf1.Count();
    const F64 p2 = F64::FromInt(levelConf2.Power()) / levelConf2.Count();
    // 0 at the lower row's power per unit and 1 at the upper's: between 100 and 200, a need of 150
    // gives 0.5. A need of 250 gives 1.5, which is how stats go on rising past the top row.
    F64 coef = (powNeed - p1) / (p2 - p1);
    // Starting from BaseLevel the curve is bent: half the first row's power gives 0.25 of the way,
    // not 0.5.
    if (levelConf1.Level() == 0) {
        coef = coef * coef;
    }
    return coef;
}

}  // namespace Battle
