// The replay service on the real battle wiring and the bundled world: the capture of both
// formations when armies are created, their JSON text, and a Replay battle started from it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../battle/kit/UnitKit.h"
#include "base/Exceptions.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/BattleConfigsContainer.h"
#include "battle/setup/ArmyFactory.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/BattleCriteria.h"
#include "battle/setup/BattleService.h"
#include "battle/setup/Formation.h"
#include "battle/setup/IArmyFactory.h"
#include "battle/navigation/ILocationSkinService.h"
#include "battle/setup/IHeroCollectionService.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "battle/wiring/Dependencies.h"
#include "battle/world/UnitArmy.h"
#include "client/battle/service/ReplayService.h"
#include "config/battle/TroopsLevelConfig.h"
#include "records/modes/BattleInfo.h"
#include "services/ServiceLocatorCore.h"

namespace Client {
namespace {

using Battle::CharacterGroup;
using Battle::FieldUnit;
using Battle::Formation;
using FixMath::F64;
using FixMath::F64Vec3;

// Hands out a value-initialised bonus, so the battle wiring finds a collection service without a
// player's heroes behind it.
struct NoCollection final : Battle::IHeroCollectionService {
    Meta::Army::HeroCollectionBonusStruct GetBonusAll() override { return {}; }
};

// Replays play on the campaign's first skin.
struct FirstSkin final : Battle::ILocationSkinService {
    // The row is looked up once and kept as a raw pointer into the config table, so the skin is
    // good only while the config manager lives.
    explicit FirstSkin(Model::Configs::IConfigManager& configs)
        : skin(configs.CampaignLocationSkinTable()->Item("skin_ember_valley")) {}
    const Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() override { return skin; }
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string&) override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() override { return nullptr; }
    const Model::Configs::CampaignLocationSkinConfig* skin;
};

// Counts the switches to the settings screen: the tests expect one after a text that loads and
// none after texts that are refused.
struct RecordingScreens final : IBattleScreenSwitch {
    void SwitchScreenToBattleSettings() override { ++switches; }
    int switches = 0;
};

class ReplayServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Battle::ServerDependencies::CreateBattle(locator_, log_, configs_, container_, Battle::TestKit::JobsOf(1));
        locator_.Register<Battle::IHeroCollectionService>(std::make_shared<NoCollection>());
        locator_.Register<IBattleScreenSwitch>(screens_);
        locator_.Register<Battle::ILocationSkinService>(std::make_shared<FirstSkin>(*configs_));
        locator_.Register<ReplayService>(std::make_shared<ReplayService>());
        replay_ = locator_.GetInstance<ReplayService>();
        replay_->InitializeSystem();
        war_ = locator_.GetInstance<Battle::BattleService>();
    }
    void TearDown() override {
        // The replay tests leave their war running at the end, and it is cancelled here while the
        // fixture's locator and configs still exist.
        if (war_->IsWarRunning()) war_->CancelWar();
    }

    // Returns the table's own row, so tests can compare stats by address. A missing key is
    // reported by name and gives null; EXPECT is used because gtest's ASSERT macros cannot return
    // a value.
    Model::Configs::TroopsLevelConfig* Level(const std::string& key) {
        Model::Configs::TroopsLevelConfig* level = nullptr;
        configs_->TroopsLevelTable()->TryGetValue(key, level);
        EXPECT_NE(level, nullptr) << key;
        return level;
    }
    // Builds a row of equal units that share one squad guid and squad data id, both of which the
    // text test looks for. The key needs a level row named key + "_1", as in "footman_1".
    std::shared_ptr<Formation> Squad(const std::string& key, int count, Battle::UnitStatsMode mode = Battle::UnitStatsMode::Levels) {
        std::vector<FieldUnit> units;
        for (int i = 0; i < count; ++i) {
            // Integer division places the row around x = 0: three units stand at -1, 0 and 1, two
            // units at -1 and 0. The z of 13.5 has a fraction on purpose: its raw value, 13.5 *
            // 2^32 = 57982058496, must come through the text exactly.
            FieldUnit unit(key, F64Vec3(F64(i - count / 2), F64::Zero, F64(13) + F64::Half));
            unit.SquadGuid = key + "_squad";
            unit.PlayerSquadDataId = 7;
            unit.Stats = Battle::UnownedStats(Level(key + "_1"));
            units.push_back(std::move(unit));
        }
        auto formation = std::make_shared<Formation>(std::move(units), std::nullopt, key + "_formation");
        // Appears in the text as a number: 0 for Levels, 1 for TotalPower.
        formation->UnitStatsMode = mode;
        formation->TotalPowerTroops = 900;
        return formation;
    }
    // A battle of the mode between the two formations, set up and started.
    void Fight(Meta::Modes::BattleMode mode, std::shared_ptr<Formation> player, std::shared_ptr<Formation> enemy) {
        auto armies = locator_.GetInstance<Battle::Setup::ArmyFactory>();
        auto context = std::make_shared<Battle::BattleContext>();
        context->Mode = mode;
        auto info = std::make_shared<Meta::Modes::BattleInfo>();
        info->Mode = mode;
        info->LocationKey = "location_ember_valley";
        context->BattleInfo = info;
        // No army is made at this point. Both lambdas share ownership of their formation and build
        // the army when the battle service calls the factory, which is when the replay service
        // captures it.
        context->PlayerUnitArmyFactory = std::make_shared<Battle::LambdaArmyFactory>(
            [armies, player](const Meta::Modes::BattleInfo&) { return armies->Create(player, CharacterGroup::Player); });
        context->EnemyUnitArmyFactory = std::make_shared<Battle::LambdaArmyFactory>(
            [armies, enemy](const Meta::Modes::BattleInfo&) { return armies->Create(enemy, CharacterGroup::Enemy); });
        context->FinishCriteria = Battle::NoUnits::Instance();
        context->StartCriteria = Battle::NoneUnitsStartBattleCriteria::Instance();
        war_->SetupContext(context);
        war_->StartWar();
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with whatever was captured.
        ASSERT_TRUE(war_->IsWarRunning());
        // The war is cancelled without running a step. The captured formations outlast the cancel,
        // since the tests read them after this helper returns.
        war_->CancelWar();
    }
    // Reduces a formation to keys and raw x offsets, so the comparison is exact and free of
    // rounding. The first of three footmen gives "footman@-4294967296", which is -1 in 32.32. The
    // y and z offsets are not compared.
    static std::vector<std::string> Keys(const Formation& formation) {
        std::vector<std::string> keys;
        for (const auto& unit : formation.Units) keys.push_back(unit.Key + "@" + std::to_string(unit.Offset.RawX));
        return keys;
    }

    // Declared first and so destroyed last, after replay_ and war_ have let go of the services
    // taken from it.
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<Battle::TestKit::RecordingLogger> log_ = std::make_shared<Battle::TestKit::RecordingLogger>();
    std::shared_ptr<Model::Configs::IConfigManager> configs_ = Battle::TestKit::DataConfigManager();
    Battle::BattleConfigsContainer container_{
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs")};
    std::shared_ptr<RecordingScreens> screens_ = std::make_shared<RecordingScreens>();
    std::shared_ptr<ReplayService> replay_;
    std::shared_ptr<Battle::BattleService> war_;
};

TEST_F(ReplayServiceTest, NothingCapturedWritesNullAndTheSameStateWritesTheSameText) {
    // Before a battle the text is the JSON word null, not an empty string; LoadState refuses this
    // same text in the last test.
    EXPECT_EQ(replay_->SerializeCurrentState(), "null");
    Fight(Meta::Modes::BattleMode::Campaign, Squad("footman", 3), Squad("archer", 2));
    const std::string first = replay_->SerializeCurrentState();
    EXPECT_EQ(replay_->SerializeCurrentState(), first);
}

TEST_F(ReplayServiceTest, TheTextOfACampaignBattleHoldsBothFormationsWithStatKeysAndRawFixedPoint) {
    Fight(Meta::Modes::BattleMode::Campaign, Squad("footman", 3), Squad("archer", 2));
    const std::string text = replay_->SerializeCurrentState();
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix check
    // that also fixes the order of the first fields.
    EXPECT_EQ(text.rfind("{\"PlayerFormation\":{\"Units\":[{\"Key\":\"footman\",\"Offset\":", 0), 0U) << text;
    EXPECT_NE(text.find("\"EnemyFormation\":{\"Units\":[{\"Key\":\"archer\""), std::string::npos);
    EXPECT_NE(text.find("\"SquadGuid\":\"footman_squad\",\"PlayerSquadDataId\":7,\"Stats\":\"footman_1\""),
              std::string::npos);
    // The closing brace in the expected text pins UnitStatsMode as the last field of the
    // formation.
    EXPECT_NE(text.find("\"FormationKey\":\"footman_formation\",\"TotalPowerTroops\":900,\"TotalPowerHeroes\":0,"
                        "\"HeroLevel\":0,\"UnitStatsMode\":0}"),
              std::string::npos);
    // 13.5 as its raw 32.32 value, a decimal string.
    EXPECT_NE(text.find("\"" + std::to_string((F64(13) + F64::Half).Raw) + "\""), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

TEST_F(ReplayServiceTest, LoadingTheTextStartsAReplayOfTheSameFormationsWithNoRewards) {
    Fight(Meta::Modes::BattleMode::Campaign, Squad("footman", 3), Squad("archer", 2));
    // A copy, because the replay started below captures its own armies into the current state, and
    // a reference would end up comparing the replay with itself.
    const auto captured = *replay_->CurrentState();
    const std::string text = replay_->SerializeCurrentState();

    // Sets up the context and switches the screen; the test has to call StartWar itself before the
    // replay's armies can be compared.
    replay_->LoadState(text);
    auto context = war_->Context();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Mode, Meta::Modes::BattleMode::Replay);
    EXPECT_EQ(context->BattleToken, std::optional<std::string>("replayToken"));
    EXPECT_EQ(context->BattleServiceFinisher, replay_);
    EXPECT_EQ(context->BattleReportSessionStarter, nullptr);
    EXPECT_EQ(context->ArenaContext, Battle::ArenaContext::Default());
    EXPECT_TRUE(context->SwitchToBattleSettingsOnLoad);
    ASSERT_NE(context->BattleInfo, nullptr);
    Meta::Modes::BattleInfo empty;
    empty.LocationKey = "location_ember_valley";
    // Compares the whole record with a default one that has just the location set, so other
    // details of the recorded battle must not leak into the replay.
    EXPECT_EQ(*context->BattleInfo, empty);
    EXPECT_EQ(screens_->switches, 1);

    war_->StartWar();
    ASSERT_TRUE(war_->IsWarRunning());
    // The replay's own armies were captured in turn: the same two formations.
    EXPECT_EQ(Keys(*replay_->CurrentState()->PlayerFormation), Keys(*captured.PlayerFormation));
    EXPECT_EQ(Keys(*replay_->CurrentState()->EnemyFormation), Keys(*captured.EnemyFormation));
    // Closes the round trip: text to formations to armies and back to text, with no character
    // changed.
    EXPECT_EQ(replay_->SerializeCurrentState(), text);

    Battle::BattleResult result;
    auto rewards = replay_->CreateRewardsAsync(*context, result);
    // The task has to be complete on return, as nothing here would drive it further before Result
    // is read.
    ASSERT_TRUE(rewards.IsCompleted());
    ASSERT_TRUE(rewards.Result().has_value());
    // The rewards are present but empty, which differs from the missing value ruled out above.
    EXPECT_TRUE(rewards.Result()->empty());
    EXPECT_EQ(replay_->GetSoftRewardMultiplier(), 1.0);
}

TEST_F(ReplayServiceTest, AFormationOfTotalPowerIsRebuiltWithThePowerAdjustment) {
    // Only the player's squad uses TotalPower. The enemy stays on Levels in the same battle, as
    // the control for the last check.
    Fight(Meta::Modes::BattleMode::Campaign, Squad("footman", 3, Battle::UnitStatsMode::TotalPower), Squad("archer", 2));
    const std::string text = replay_->SerializeCurrentState();
    ASSERT_NE(text.find("\"UnitStatsMode\":1"), std::string::npos);
    replay_->LoadState(text);
    war_->StartWar();
    ASSERT_TRUE(war_->IsWarRunning());
    const auto& player = *replay_->CurrentState()->PlayerFormation;
    const auto& enemy = *replay_->CurrentState()->EnemyFormation;
    // Guards the access to Units[0] below.
    ASSERT_FALSE(player.Units.empty());
    // Scaled stats replace the level row; the enemy keeps its rows.
    EXPECT_NE(player.Units[0].Stats.get(), Level("footman_1"));
    EXPECT_EQ(enemy.Units[0].Stats.get(), Level("archer_1"));
}

TEST_F(ReplayServiceTest, ATextThatDoesNotFitFailsInTheReaderAndStartsNothing) {
    Fight(Meta::Modes::BattleMode::Campaign, Squad("footman", 1), Squad("archer", 1));
    // The same context pointer must still be set after each refused text, which shows that loading
    // replaces nothing until the text has been read.
    const auto before = war_->Context();
    const std::string good = replay_->SerializeCurrentState();
    // The texts fail at different depths: no object at all, broken JSON, a missing enemy, a text
    // cut in half, an offset that is not a number, and a troop key the tables lack.
    const std::string cases[] = {
        "null",
        "not json",
        "{\"PlayerFormation\":{}}",
        good.substr(0, good.size() / 2),
        "{\"PlayerFormation\":{\"Units\":[{\"Key\":\"footman\",\"Offset\":{\"X\":\"twelve\"}}]},\"EnemyFormation\":{}}",
        "{\"PlayerFormation\":{\"Units\":[{\"Key\":\"no_such_troop\"}]},\"EnemyFormation\":{}}",
    };
    // The cases share one service, so a load that was half applied shows up under the text that
    // caused it, named by the trace.
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_THROW(replay_->LoadState(text), Ember::Exception);
        EXPECT_EQ(war_->Context(), before);
        EXPECT_EQ(screens_->switches, 0);
    }
}

}  // namespace
}  // namespace Client
