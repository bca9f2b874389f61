// The enemy armies of the campaign, missions, library and boss modes on the real wiring and the
// sample world: the cached formations and their squad GUIDs, the row lookups and their errors,
// power scaling or own levels, and the single boss.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/content/FormationSharedDataRegistry.h"
#include "battle/navigation/ILocation.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/BossArmyFactory.h"
#include "battle/setup/EnemyArmyFactories.h"
#include "battle/setup/Formation.h"
#include "battle/setup/FormationsBuilder.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/Unit.h"
#include "config/ConfigRows.h"
#include "config/battle/ForcedStatValues.h"
#include "services/ServiceLocatorCore.h"

namespace Battle {
namespace {

using FixMath::F64;
using FixMath::F64Vec3;
using Meta::Modes::BattleInfo;
using Meta::Modes::BattleMode;

// gtest makes a new fixture object for each test, so each test starts with its own locator and
// configs container. A test that needs a running battle calls Begin first and then asks the
// factories for more armies with the same record.
struct EnemyArmyFactoriesTest : ::testing::Test {
    EnemyArmyFactoriesTest() {
        // The members are declared further down but are initialised before this body runs, so the
        // logger, config manager and container are ready to be wired into the locator here.
        ServerDependencies::CreateBattle(Locator, Log, Configs, Container, TestKit::JobsOf(1));
    }

    // SetupContext received the context as a shared pointer, so dropping the Context member alone
    // need not destroy it. Clearing both factories releases the services they captured, whoever
    // still holds the context. A test that never called Begin has no context, hence the check.
    ~EnemyArmyFactoriesTest() override {
        // The context holds factories that hold services of the locator.
        if (Context) {
            Context->PlayerUnitArmyFactory.reset();
            Context->EnemyUnitArmyFactory.reset();
        }
    }

    // A battle of the record set up with the enemy factory given (else an empty army); the
    // player has no army. The record stays writable for the factories' later calls.
    std::shared_ptr<BattleInfo> Begin(BattleInfo info, std::shared_ptr<IArmyFactory> enemy = nullptr) {
        // The context gets the same object that Begin returns, not a copy. A test that later
        // writes a level or key into the record changes what the context sees too.
        Info = std::make_shared<BattleInfo>(std::move(info));
        // Set after the move, so it replaces any location the caller put in the record.
        Info->LocationKey = "location_ember_valley";
        Context = std::make_shared<BattleContext>();
        Context->Mode = Info->Mode;
        Context->BattleInfo = Info;
        auto armies = Locator.GetInstance<Setup::ArmyFactory>();
        // The lambda captures the ArmyFactory by value, as a shared pointer, because it is called
        // after this local variable is gone. It ignores the record and wraps a formation without
        // units or heroes.
        auto none = [armies](const BattleInfo&) {
            return armies->Create(std::make_shared<Formation>(std::vector<FieldUnit>{}, std::nullopt, "none"),
                                  CharacterGroup::Player);
        };
        Context->PlayerUnitArmyFactory = std::make_shared<LambdaArmyFactory>(none);
        Context->EnemyUnitArmyFactory = enemy ? enemy : std::make_shared<LambdaArmyFactory>(none);
        Context->FinishCriteria = NoUnits::Instance();
        Context->StartCriteria = NoneUnitsStartBattleCriteria::Instance();
        // This must come last: setup already calls the enemy factory, which is why tests find a
        // filled battlefield and a formation key in the context right after Begin. Both factories
        // and both criteria have to be in place by then.
        Locator.GetInstance<BattleService>()->SetupContext(Context);
        return Info;
    }

    // The mode is written before the callback runs, so the callback can add the mode's own key or
    // level. An empty std::function tests as false and is skipped.
    static BattleInfo Record(BattleMode mode, const std::function<void(BattleInfo&)>& fill = {}) {
        BattleInfo info;
        info.Mode = mode;
        if (fill) {
            fill(info);
        }
        return info;
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return Locator.GetInstance<T>();
    }

    // A set drops duplicates, so a size of 1 means that the whole list shares one squad GUID.
    // Because it holds copies of the strings, it also keeps the old GUIDs for comparison after the
    // formation has been given new ones.
    static std::set<std::string> GuidsOf(const std::vector<FieldUnit>& units) {
        std::set<std::string> guids;
        for (const FieldUnit& unit : units) {
            guids.insert(unit.SquadGuid);
        }
        return guids;
    }

    Meta::Core::ServiceLocation::ServiceLocatorCore Locator;
    std::shared_ptr<TestKit::RecordingLogger> Log = std::make_shared<TestKit::RecordingLogger>();
    std::shared_ptr<Model::Configs::IConfigManager> Configs = TestKit::DataConfigManager();
    // Read from the data directory of the source tree, so the levels, powers and unit counts
    // expected below depend on the sample files there.
    BattleConfigsContainer Container{
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
    std::shared_ptr<BattleContext> Context;
    std::shared_ptr<BattleInfo> Info;
};

// The builder keeps one object per key but rewrites the squad GUIDs inside it on every request.
// Callers therefore share the formation, and anyone who needs the GUIDs of one request must copy
// them before the next.
TEST_F(EnemyArmyFactoriesTest, AFormationIsBuiltOnceWithLevelStatsAndFreshSquadGuidsOnEveryRequest) {
    auto builder = Get<FormationsBuilder>();
    auto first = builder->GetFormation("Level5");
    ASSERT_EQ(first->Units.size(), 4u);
    ASSERT_EQ(first->Heroes.size(), 1u);
    EXPECT_EQ(first->FormationKey, "Level5");
    EXPECT_EQ(first->Units[1].Key, "footman");
    // The pointers are compared: an unscaled entry refers to the table's own row, found by unit
    // key and level joined with an underscore, here "footman" and 5.
    EXPECT_EQ(first->Units[1].Stats.get(), Configs->TroopsLevelTable()->Item("footman_5"));
    EXPECT_EQ(first->Heroes[0].Stats.get(), Configs->HeroLevelTable()->Item("ember_knight_5"));
    EXPECT_EQ(first->Units[0].Offset,
              Get<FormationSharedDataRegistry>()->Get("Level5")->Units->at(0).OffsetFromCenter);

    // One GUID for all troops, another for the heroes.
    const std::set<std::string> troops = GuidsOf(first->Units);
    // Both sets are taken before the second request, because that request changes the GUIDs in the
    // very object that first points to.
    const std::set<std::string> heroes = GuidsOf(first->Heroes);
    ASSERT_EQ(troops.size(), 1u);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_NE(*troops.begin(), *heroes.begin());
    EXPECT_FALSE(troops.begin()->empty());

    auto again = builder->GetFormation("Level5");
    EXPECT_EQ(again, first);
    EXPECT_NE(GuidsOf(again->Units), troops);
    EXPECT_NE(GuidsOf(again->Heroes), heroes);
    EXPECT_EQ(GuidsOf(again->Units).size(), 1u);

    // Another battle locator has its own builder and its own formations.
    Meta::Core::ServiceLocation::ServiceLocatorCore other;
    // The second locator is given the same logger, configs and container, so a different formation
    // object shows that the cache belongs to the builder of each locator and not to the shared
    // data.
    ServerDependencies::CreateBattle(other, Log, Configs, Container, TestKit::JobsOf(1));
    EXPECT_NE(other.GetInstance<FormationsBuilder>()->GetFormation("Level5"), first);
}

// A level with no row in the stats table is not an error when the formation is built: the entry
// keeps null stats. Power scaling then replaces the stats of every entry, including the one that
// had a valid row.
TEST_F(EnemyArmyFactoriesTest, AnEntryWithoutStatsForItsLevelStaysNullUntilPowerScalingFillsIt) {
    Begin(Record(BattleMode::Campaign));
    auto registry = Get<FormationSharedDataRegistry>();
    auto gap = std::make_shared<FormationSharedData>();
    gap->Units = CampaignSquadList{{F64Vec3::Zero(), "footman", 1}, {F64Vec3::Zero(), "footman", 11}};
    gap->Heroes = CampaignSquadList{{F64Vec3::Zero(), "ash_mage", 11}};
    registry->Set("gap", gap);
    auto formation = Get<FormationsBuilder>()->GetFormation("gap");
    EXPECT_NE(formation->Units[0].Stats, nullptr);
    EXPECT_EQ(formation->Units[1].Stats, nullptr);
    EXPECT_EQ(formation->Heroes[0].Stats, nullptr);

    // Scaling reads its targets from the formation, so they must be set before the call.
    formation->TotalPowerTroops = 800;
    formation->HeroLevel = 2;
    auto army = Get<Setup::ArmyFactory>()->CreateAndModifyPower(formation, CharacterGroup::Enemy);
    ASSERT_EQ(army->Units.size(), 3u);
    // The formation's own entries are checked, not the army's units: scaling writes the forced
    // stats back into the formation object.
    for (const FieldUnit* unit : {&formation->Units[0], &formation->Units[1], &formation->Heroes[0]}) {
        EXPECT_NE(dynamic_cast<const Model::Configs::ForcedStatValues*>(unit->Stats.get()), nullptr)
            << unit->Key;
    }
    // The document asks for level 11, but the formation's HeroLevel of 2 decides.
    EXPECT_EQ(formation->Heroes[0].Stats->Level(), 2);
}

TEST_F(EnemyArmyFactoriesTest, BadFormationKeysAndDocumentsFailWithoutCaching) {
    auto registry = Get<FormationSharedDataRegistry>();
    auto builder = Get<FormationsBuilder>();
    auto stranger = std::make_shared<FormationSharedData>();
    // The heroes are given as an empty list so that the unknown unit key is the only thing that
    // can fail.
    stranger->Units = CampaignSquadList{{F64Vec3::Zero(), "nobody", 1}};
    stranger->Heroes = CampaignSquadList{};
    registry->Set("stranger", stranger);
    EXPECT_THROW(builder->GetFormation("stranger"), Ember::KeyNotFoundException);

    auto noHeroes = std::make_shared<FormationSharedData>();
    // Heroes is left unset, which is different from an empty list: a document without the list is
    // rejected, while an empty list is accepted.
    noHeroes->Units = CampaignSquadList{};
    registry->Set("noHeroes", noHeroes);
    EXPECT_THROW(builder->GetFormation("noHeroes"), Ember::GameDesignException);

    // A document that is the literal null is an empty formation.
    registry->Set("empty", nullptr);
    auto empty = builder->GetFormation("empty");
    EXPECT_TRUE(empty->Units.empty());
    EXPECT_TRUE(empty->Heroes.empty());

    // A fixed document is built on the next request: a failed build left nothing behind.
    stranger = std::make_shared<FormationSharedData>(*stranger);
    stranger->Units->at(0).UnitKey = "wolf";
    // Setting the same key again replaces the document. The builder reads it because the earlier
    // failure was not cached; a formation that had been built would be returned from the cache
    // instead.
    registry->Set("stranger", stranger);
    EXPECT_EQ(builder->GetFormation("stranger")->Units.at(0).Key, "wolf");
}

// Setup has already built one campaign army by the time the test asks for two more. All of them
// rest on the one cached formation, while each army has its own units.
TEST_F(EnemyArmyFactoriesTest, CampaignScalesTheFirstRowOfTheLevelAndTwoArmiesShareTheFormation) {
    auto campaign = Get<CampaignArmyFactory>();
    // Level 6 has two rows: the first one wins.
    Begin(Record(BattleMode::Campaign, [](BattleInfo& info) { info.CampaignLevel = 6; }), campaign);
    const Battlefield* field = Get<BattlefieldService>()->CurrentBattlefield();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Context->EnemyFormation, "Level5");
    EXPECT_EQ(Context->EnemyHeroLevel(), 4);
    // Four troops and one hero of "Level5".
    EXPECT_EQ(field->ActiveEnemyCount, 5);

    auto first = campaign->Create(*Info);
    auto second = campaign->Create(*Info);
    ASSERT_EQ(first->Units.size(), 5u);
    // The armies hold the same formation object, so a change made through one is visible through
    // the other.
    EXPECT_EQ(first->Formation, second->Formation);
    EXPECT_EQ(first->Formation, campaign->GetFormation("Level5"));
    EXPECT_EQ(first->Formation->TotalPowerTroops, 2100);
    EXPECT_EQ(first->Formation->UnitStatsMode, UnitStatsMode::TotalPower);
    // Heroes first: the hero at the row's level, the troops scaled to a quarter of the power each.
    EXPECT_TRUE(first->Units[0]->IsHero());
    // The document lists this hero at level 5, as the builder test shows with "ember_knight_5";
    // the campaign row's level 4 replaces it.
    EXPECT_EQ(first->Units[0]->Stats->Level(), 4);
    EXPECT_NE(dynamic_cast<const Model::Configs::ForcedStatValues*>(first->Units[1]->Stats.get()), nullptr);
    EXPECT_EQ(first->TotalPower, 2100 + first->Formation->TotalPowerHeroes);
    // Units keep the GUIDs that were current when their army was created. The second Create renews
    // those in the shared formation, yet the first army's units still carry the old ones, so
    // squads of two armies never mix here.
    EXPECT_NE(first->Units[1]->SquadGuid, second->Units[1]->SquadGuid);
    EXPECT_NE(first->Units[0]->SquadGuid, second->Units[0]->SquadGuid);
    EXPECT_EQ(first->Units[1]->SquadGuid, first->Units[4]->SquadGuid);
    EXPECT_NE(first->Units[0]->SquadGuid, first->Units[1]->SquadGuid);

    Info->CampaignLevel = 99;
    // A try block is used because the message is checked as well as the type. ADD_FAILURE does not
    // throw, so reaching it records the missing error, and an exception of another type passes the
    // handler and fails the test.
    try {
        campaign->Create(*Info);
        ADD_FAILURE() << "no error";
    } catch (const Ember::ArgumentException& error) {
        EXPECT_EQ(std::string(error.what()), "Campaign config for level 99 not found");
    }
}

// Campaign and mission rows here lead to the same cached "Level5" formation. The campaign must run
// first: it leaves hero level 4 and troop power 2100, and the mission then overwrites only the
// power, with 1800.
TEST_F(EnemyArmyFactoriesTest, MissionsTakeTheRowPowerAndKeepTheHeroLevelTheCampaignLeft) {
    auto campaign = Get<CampaignArmyFactory>();
    auto missions = Get<MissionsArmyFactory>();
    auto info = Begin(Record(BattleMode::Campaign, [](BattleInfo& record) { record.CampaignLevel = 6; }));
    campaign->Create(*info);
    info->Mode = BattleMode::Missions;
    info->MissionsLevelKey = "hh_normal_valley_4";
    auto army = missions->Create(*info);
    EXPECT_EQ(army->FormationKey, "Level5");
    EXPECT_EQ(army->Formation->TotalPowerTroops, 1800);
    EXPECT_EQ(army->Formation->HeroLevel, 4);
    EXPECT_EQ(army->Units[0]->Stats->Level(), 4);

    // An unknown key and a missing key fail alike. The missing one is printed as an empty string,
    // so that message has two spaces in a row: "Headhunt level  not found".
    for (const std::optional<std::string>& key :
         {std::optional<std::string>("hh_nowhere"), std::optional<std::string>()}) {
        info->MissionsLevelKey = key;
        try {
            missions->Create(*info);
            ADD_FAILURE() << "no error";
        } catch (const Ember::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(std::string(error.what()), "Headhunt level " + key.value_or("") + " not found");
        }
    }
}

// In Levels mode the units point straight at the table rows instead of forced values, and no power
// is summed, so TotalPower stays 0.
TEST_F(EnemyArmyFactoriesTest, LibraryFloorsFightAtTheirOwnLevelsWithoutScaling) {
    auto library = Get<LibraryArmyFactory>();
    auto info = Begin(Record(BattleMode::Library));
    info->LibraryFloorKey = "library_floor_2";
    auto army = library->Create(*info);
    EXPECT_EQ(army->FormationKey, "libraryLevel2");
    EXPECT_EQ(army->Formation->UnitStatsMode, UnitStatsMode::Levels);
    ASSERT_EQ(army->Units.size(), 2u);
    EXPECT_EQ(army->Units[0]->Stats.get(), Configs->TroopsLevelTable()->Item("footman_2"));
    EXPECT_EQ(army->Units[1]->Stats.get(), Configs->TroopsLevelTable()->Item("archer_2"));
    EXPECT_EQ(army->TotalPower, 0);

    // A floor without a combat row and a missing key give the same message, which does not name
    // the key.
    for (const std::optional<std::string>& key :
         {std::optional<std::string>("library_treasure"), std::optional<std::string>()}) {
        info->LibraryFloorKey = key;
        try {
            library->Create(*info);
            ADD_FAILURE() << "no error";
        } catch (const Ember::InvalidOperationException& error) {
            EXPECT_EQ(std::string(error.what()), "Current library floor is not combat floor!");
        }
    }
}

TEST_F(EnemyArmyFactoriesTest, TheBossArmyIsTheBossAloneAtTheEnemyOrigin) {
    Begin(Record(BattleMode::HonorHunt, [](BattleInfo& info) { info.BossId = "ash_golem"; }),
          Get<BossArmyFactory>());
    const Battlefield* field = Get<BattlefieldService>()->CurrentBattlefield();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Context->EnemyFormation, "boss_formation");
    ASSERT_EQ(field->ActiveEnemyCount, 1);

    auto army = Get<BossArmyFactory>()->Create(*Info);
    ASSERT_EQ(army->Units.size(), 1u);
    const Unit& boss = *army->Units[0];
    EXPECT_NE(dynamic_cast<const UnitBoss*>(&boss), nullptr);
    EXPECT_EQ(boss.Config->Key(), "ash_golem");
    EXPECT_EQ(boss.Group, CharacterGroup::Enemy);
    // The zero offset is in the enemy's own frame; the location turns it into the world position.
    EXPECT_EQ(boss.Position, Get<ILocation>()->GetWorldPosition(CharacterGroup::Enemy, F64Vec3::Zero()));
    EXPECT_EQ(boss.Stats.get(), Configs->BossTable()->Item("ash_golem")->LevelStats().Item(1));
    EXPECT_EQ(army->FormationKey, "boss_formation");
    EXPECT_TRUE(army->Formation->Heroes.empty());
    EXPECT_EQ(army->Formation->Units.at(0).Offset, F64Vec3::Zero());

    // The boss factory is not passed this time. Setup would call it for a record without a BossId,
    // and the exception would escape from Begin, outside EXPECT_THROW.
    Begin(Record(BattleMode::HonorHunt));
    EXPECT_THROW(Get<BossArmyFactory>()->Create(*Info), Ember::KeyNotFoundException);
}

// Every mode row of the sample world names a formation the shared container preloads, and
// its army can be built.
TEST_F(EnemyArmyFactoriesTest, EverySampleModeRowBuildsItsArmyFromAPreloadedFormation) {
    const std::vector<std::string>& preloaded = FormationSharedDataRegistry::PreloadKeys();
    // A row without a formation key counts as not preloaded, so it fails the check instead of
    // being dereferenced.
    auto isPreloaded = [&](const std::optional<std::string>& key) {
        return key && std::find(preloaded.begin(), preloaded.end(), *key) != preloaded.end();
    };
    // One battle serves all the rows: the loops only rewrite the level or key in this record and
    // call the factory directly.
    auto info = Begin(Record(BattleMode::Campaign));
    for (const auto& [key, row] : *Configs->CampaignTable()) {
        EXPECT_TRUE(isPreloaded(row->FormationKey())) << key;
        info->CampaignLevel = row->Level();
        EXPECT_FALSE(Get<CampaignArmyFactory>()->Create(*info)->Units.empty()) << key;
    }
    for (const auto& [key, row] : *Configs->HeadHunt2LevelTable()) {
        EXPECT_TRUE(isPreloaded(row->FormationKey())) << key;
        info->MissionsLevelKey = key;
        EXPECT_FALSE(Get<MissionsArmyFactory>()->Create(*info)->Units.empty()) << key;
    }
    const auto& floor = *Configs->LibraryLevelCombatTable()->Item("library_floor_1");
    // The row's references must lead to the entries that the tables hold under these keys.
    EXPECT_EQ(floor.BattleEffectSetIdRef(), Configs->BattleEffectSetTable()->Item("libraryEmberFloor"));
    EXPECT_EQ(floor.LocationIdRef(), Configs->LocationTable()->Item("location_ember_valley"));
    for (const auto& [key, row] : *Configs->LibraryLevelCombatTable()) {
        EXPECT_TRUE(isPreloaded(row->FormationKey())) << key;
        info->LibraryFloorKey = key;
        EXPECT_FALSE(Get<LibraryArmyFactory>()->Create(*info)->Units.empty()) << key;
    }
}

}  // namespace
}  // namespace Battle
