/*
 * Builds small in-memory tables and squad patterns, then registers them in one locator beside the
 * real setup factories, so armies can be built without reading config files. The rows refer to
 * each other by key: a troopsLevel row names a troopsSquadCellPattern row, whose PatternId names
 * an entry of ArmyPatterns. ArmyKit wires everything in its constructor; a test then takes a
 * factory through Service and hands it Info, adjusted as the case needs. Rows, Location and War
 * stay reachable as members, so a test can work on the same objects that were registered.
 */
#pragma once
// A battle locator for the player-side army builders: the unit, squad and army factories, the
// formation grid and hero points over a small table fixture, a location whose enemy frame is
// the player's turned half round, a battle service for the navigation, and the record the
// factories are given.

#include <memory>
#include <string>
#include <vector>

#include "../content/SharedDataTestSupport.h"
#include "../kit/BattleTestKit.h"
#include "../kit/FakeWar.h"
#include "../kit/UnitKit.h"
#include "MirroredLocation.h"
#include "battle/combat/AttackMachineStateFactory.h"
#include "battle/content/TroopSquadCellPatternStorageSharedDataRegistry.h"
#include "battle/navigation/NavigationSystem.h"
#include "battle/setup/ArenaArmyFactory.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/ArmyPowerManager.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/HeroPointsManager.h"
#include "battle/setup/PlayerArmyFactory.h"
#include "battle/setup/UnitFactory.h"
#include "battle/setup/UnitSquadFactory.h"
#include "battle/world/BattlefieldOwner.h"
#include "config/JsonFixtureRegistry.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Battle::TestKit {

// "spear" (levels 1 and 2, two units a squad) and "hound" (with a pet "wolf" of one unit) are
// troops; "twin_a" and "twin_b" share the squad-info name "twins"; "sage" (levels 1 to 3) and
// "seer" are heroes.
inline std::shared_ptr<::Model::Configs::Testing::JsonFixtureRegistry> ArmyRows() {
    auto rows = std::make_shared<::Model::Configs::Testing::JsonFixtureRegistry>();
    // "wolf" has no SquadInfoName; it is linked in only through the PetTroopId of the abilityPet
    // row.
    rows->Files["troops"] = R"({
        "spear": {"Key": "spear", "SquadInfoName": "spear_squad"},
        "hound": {"Key": "hound", "SquadInfoName": "hound_squad"},
        "wolf": {"Key": "wolf"},
        "twin_a": {"Key": "twin_a", "SquadInfoName": "twins"},
        "twin_b": {"Key": "twin_b", "SquadInfoName": "twins"}})";
    // Count has to agree with the number of cells the named pattern holds in ArmyPatterns: two for
    // "pair", one for "one".
    rows->Files["troopsSquadCellPattern"] = R"({
        "cells_pair": {"Key": "cells_pair", "Count": 2, "PatternId": "pair"},
        "cells_one": {"Key": "cells_one", "Count": 1, "PatternId": "one"}})";
    // Levels of one troop differ in power per unit, as the power coefficient divides by that
    // difference: spear gives 100 / 2 = 50 and 150 / 2 = 75. Power and Health also tell rows
    // apart, so a test can see which level or which twin was chosen. "hound" exists at level 2
    // only, while its pet has levels 1 and 2.
    rows->Files["troopsLevel"] = R"({
        "spear_1": {"Key": "spear_1", "TroopId": "spear", "Level": 1, "Power": 100, "Count": 2, "Health": 100, "CellPatternId": "cells_pair"},
        "spear_2": {"Key": "spear_2", "TroopId": "spear", "Level": 2, "Power": 150, "Count": 2, "Health": 150, "CellPatternId": "cells_pair"},
        "hound_2": {"Key": "hound_2", "TroopId": "hound", "Level": 2, "Power": 80, "Count": 2, "Health": 90, "CellPatternId": "cells_pair"},
        "wolf_1": {"Key": "wolf_1", "TroopId": "wolf", "Level": 1, "Power": 10, "Count": 1, "Health": 30, "CellPatternId": "cells_one"},
        "wolf_2": {"Key": "wolf_2", "TroopId": "wolf", "Level": 2, "Power": 20, "Count": 1, "Health": 40, "CellPatternId": "cells_one"},
        "twin_a_1": {"Key": "twin_a_1", "TroopId": "twin_a", "Level": 1, "Power": 1, "Count": 1, "Health": 10, "CellPatternId": "cells_one"},
        "twin_b_1": {"Key": "twin_b_1", "TroopId": "twin_b", "Level": 1, "Power": 2, "Count": 1, "Health": 10, "CellPatternId": "cells_one"}})";
    // The pet hangs on a chain of keys through three tables: hound_2 leads by hound_2_pet to
    // hound_pet, and that to the troop "wolf". Renaming one key breaks the chain.
    rows->Files["abilityInfo"] = R"({"hound_pet_info": {"Key": "hound_pet_info"}})";
    rows->Files["abilityPet"] = R"({"hound_pet": {"Key": "hound_pet", "AbilityInfoId": "hound_pet_info", "PetTroopId": "wolf"}})";
    rows->Files["troopsAbility"] = R"({"hound_2_pet": {"Key": "hound_2_pet", "TroopLevelId": "hound_2", "AbilityId": "hound_pet"}})";
    rows->Files["hero"] = R"({
        "sage": {"Key": "sage", "SquadInfoName": "Sage"},
        "seer": {"Key": "seer", "SquadInfoName": "Seer"}})";
    // "seer" stops at level 1 while "sage" goes on to 3. Hero rows name no cell pattern, unlike
    // the troop rows.
    rows->Files["heroLevel"] = R"({
        "sage_1": {"Key": "sage_1", "HeroId": "sage", "Level": 1, "Power": 300, "Count": 1, "Health": 500},
        "sage_2": {"Key": "sage_2", "HeroId": "sage", "Level": 2, "Power": 400, "Count": 1, "Health": 600},
        "sage_3": {"Key": "sage_3", "HeroId": "sage", "Level": 3, "Power": 500, "Count": 1, "Health": 700},
        "seer_1": {"Key": "seer_1", "HeroId": "seer", "Level": 1, "Power": 200, "Count": 1, "Health": 400}})";
    rows->Files["heroTalentLevel"] = R"({
        "sage_focus_1": {"Key": "sage_focus_1", "Level": 1},
        "sage_focus_2": {"Key": "sage_focus_2", "Level": 2}})";
    // Out of order on purpose: the lookup sorts by FromLvl.
    rows->Files["armyFieldConfig"] = R"({
        "small": {"Key": "small", "FromLvl": 1, "Width": 5, "Height": 3},
        "full": {"Key": "full", "FromLvl": 10, "Width": 7, "Height": 4},
        "medium": {"Key": "medium", "FromLvl": 5, "Width": 6, "Height": 4},
        "medium_late": {"Key": "medium_late", "FromLvl": 5, "Width": 4, "Height": 2}})";
    rows->Files["statAlias"] = R"({"IsHero": "hero", "IsBoss": "boss"})";
    return rows;
}

// Pattern "pair": one unit half a metre left and one metre ahead, one half a metre right.
inline std::shared_ptr<Testing::MemoryDataProvider> ArmyPatterns() {
    // Coordinates are raw fixed-point numbers with 32 fraction bits, written as strings:
    // 4294967296 is 2^32, which is 1, and -2147483648 is -2^31, which is -0.5.
    auto provider = std::make_shared<Testing::MemoryDataProvider>();
    provider->Put("troopSquadCellPatten", R"({
        "pair": [{"x": "-2147483648", "y": "0", "z": "4294967296"}, {"x": "2147483648", "y": "0", "z": "0"}],
        "one": [{"x": "0", "y": "0", "z": "0"}]})");
    return provider;
}

// The members below have default initialisers, which run before the constructor body, so Rows,
// Location and War already exist when they are registered.
struct ArmyKit : BattleKit {
    ArmyKit() {
        // Registered under the interface, which is what the factories ask for, while the member
        // keeps the fixture type for the tests.
        Locator.Register<::Model::Configs::IConfigManager>(Rows);
        Locator.Register<IBattleService>(War);
        Locator.Register<IParallelJob::ParallelJobFactory>(ManualJobs());
        Locator.Register<NavigationSystem>();
        Locator.Register<BattlefieldOwner>();
        Locator.Register<ILocation>(Location);
        Locator.Register(std::make_shared<AttackMachineStateFactory::AttackMachineStateFactoryProvider>(
            [] { return AttackMachineStateFactory::Table(); }));
        Locator.Register<AttackMachineStateFactory>();
        // The patterns come from memory too; each PatternId in the troopsSquadCellPattern rows
        // must be a key there.
        Locator.Register(std::make_shared<TroopSquadCellPatternStorageSharedDataRegistry>(ArmyPatterns()));
        Locator.Register<ArmyPowerManager>();
        Locator.Register<UnitFactory>();
        Locator.Register<Setup::ArmyFactory>();
        Locator.Register<Gameplay::Army::CellManager>();
        Locator.Register<Model::LocationManager::HeroPointsManager>();
        Locator.Register<UnitSquadFactory>();
        Locator.Register<PlayerArmyFactory>();
        Locator.Register<ArenaArmyFactory>();
    }

    // T must be a type the locator has registered. The reference points into the kit's locator, so
    // it must not be kept longer than the kit.
    template <class T>
    T& Service() {
        return *Locator.GetInstance<T>();
    }

    // Takes the key of a level row, such as "spear_2", not a troop id. The result is dereferenced
    // at once, so the row must exist.
    const ::Model::Configs::TroopsLevelConfig& TroopLevel(const std::string& key) {
        return *Rows->TroopsLevelTable()->Item(key);
    }

    std::shared_ptr<::Model::Configs::Testing::JsonFixtureRegistry> Rows = ArmyRows();
    std::shared_ptr<MirroredLocation> Location = std::make_shared<MirroredLocation>();
    std::shared_ptr<FakeWar> War = std::make_shared<FakeWar>();
    // PlayerLevel 1 equals the lowest FromLvl in armyFieldConfig, that of the 5 by 3 "small" row.
    Meta::Modes::BattleInfo Info = [] {
        Meta::Modes::BattleInfo info;
        info.PlayerLevel = 1;
        return info;
    }();
};

}  // namespace Battle::TestKit
