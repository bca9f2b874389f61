// The library tower's battle client over the device's meta: the current floor's set-up, the
// tower's commands in the journal as the battle's finisher, and the report labels.

#include "client/startup/modes/LibraryBattleService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../features/support/ClientMetaFixture.h"
#include "battle/content/BattleConfigManagerFileDataProvider.h"
#include "battle/content/FormationSharedDataRegistry.h"
#include "battle/setup/FormationsBuilder.h"
#include "config/economy/LibraryLevelCombatConfig.h"
#include "battle/setup/BattleReportSessionMeta.h"
#include "battle/world/IBattleService.h"
#include "../../battle/support/FakeBattleService.h"
#include "records/modes/LibrarySaveData.h"

namespace {

using Client::Managers::LibraryBattleService;
using Meta::Modes::BattleMode;

class LibraryBattleServiceTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        // Section hands out a reference, so these writes go straight into the save that the
        // service reads. They are made before the service is created.
        auto& library = Section<Meta::Managers::SaveData::LibrarySaveData>();
        library.CurrentSeasonId = "library_window_1";
        library.CurrentFloor = 0;  // a combat floor; floor 1 is a treasure
        library.UnlockedFloor = 0;
        meta_->Register<Battle::IBattleService>(battles_);
        meta_->Register<LibraryBattleService>();
        service_ = meta_->GetInstance<LibraryBattleService>();
        // The factory gets the service as an argument and captures nothing, so storing it in the
        // service creates no ownership cycle. The context it builds names the service as both
        // finisher and session starter.
        service_->SetContextFactory([](std::shared_ptr<LibraryBattleService> self) {
            auto context = std::make_shared<Battle::BattleContext>();
            context->BattleToken = "Library";
            context->BattleServiceFinisher = self;
            context->BattleReportSessionStarter = self;
            return context;
        });
    }
    void TearDown() override {
        // The fixture lets go of its own reference before the base takes its part down.
        service_.reset();
        ClientMetaFixture::TearDown();
    }
    Meta::Managers::SaveData::LibrarySaveData& Library() { return Section<Meta::Managers::SaveData::LibrarySaveData>(); }

    std::shared_ptr<Client::Tests::FakeBattleService> battles_ = std::make_shared<Client::Tests::FakeBattleService>();
    std::shared_ptr<LibraryBattleService> service_;
};

TEST_F(LibraryBattleServiceTest, ACombatFloorIsSetUpAndATreasureOrMissingFloorIsNot) {
    service_->StartCurrentLevel();
    ASSERT_EQ(battles_->Contexts.size(), 1u);
    EXPECT_EQ(battles_->Contexts[0]->BattleToken, "Library");
    EXPECT_EQ(battles_->Contexts[0]->BattleServiceFinisher, service_);
    ASSERT_NE(service_->CurrentLevelConfig(), nullptr);
    EXPECT_EQ(service_->CurrentSeasonId(), "library_window_1");
    // The address is kept to show that a refused floor leaves the earlier set-up in place, not
    // merely an equal one.
    const auto* level = service_->CurrentLevelConfig();

    // Floor 1 is a treasure and floor 99 does not exist. Neither start hands a context to the
    // battle service, so the count stays at the 1 from floor 0.
    for (int32_t floor : {1, 99}) {
        SCOPED_TRACE(floor);
        Library().CurrentFloor = floor;
        service_->StartCurrentLevel();
        EXPECT_EQ(battles_->Contexts.size(), 1u);
        EXPECT_EQ(service_->CurrentLevelConfig(), level);
    }
}

TEST_F(LibraryBattleServiceTest, CreateRewardsJournalsTheOutcomeAndAnswersTheSavedRewardsAlsoWhenCancelled) {
    service_->StartCurrentLevel();
    // The journal may already hold commands, so its size is taken as a mark and names are read
    // only from there on.
    const size_t before = JournalSize();
    Battle::BattleContext context;
    context.MoneyRewardFromBattle = 25;
    Battle::BattleResult won;
    won.IsPlayerWin = true;
    auto rewards = service_->CreateRewardsAsync(context, won);
    ASSERT_TRUE(rewards.IsCompleted());
    ASSERT_TRUE(rewards.Result().has_value());
    EXPECT_EQ(rewards.Result()->size(), 1u);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"LibraryCreateRewardsCommand"});
    // CompletedLevel is the current floor, 0, and CoinsForKills is the 25 of battle money from the
    // context.
    EXPECT_EQ(FirstCommandData("LibraryCreateRewardsCommand"),
              R"({"IsCancelled":false,"IsPlayerWin":true,"CoinsForKills":25,"CompletedLevel":0})");

    Battle::BattleResult cancelled;
    cancelled.IsCancelled = true;
    auto kept = service_->CreateRewardsAsync(context, cancelled);
    // The cancelled battle sends a command of its own, the second since the mark, and still gets
    // the one saved reward as its answer.
    EXPECT_EQ(JournalSize(), before + 2);
    ASSERT_TRUE(kept.Result().has_value());
    EXPECT_EQ(kept.Result()->size(), 1u);
}

TEST_F(LibraryBattleServiceTest, AWinFinishesTheFloorForTheSeasonOfTheSetUpAndALossDoesNot) {
    service_->StartCurrentLevel();
    Battle::BattleContext context;
    // A default result counts as a loss here: IsPlayerWin is only set for the won battle below.
    Battle::BattleResult lost;
    static_cast<void>(service_->CreateRewardsAsync(context, lost));
    // The mark is taken after the rewards are created, so that only the commands sent by
    // ApplyRewards are compared.
    size_t before = JournalSize();
    service_->ApplyRewards(false, false, false, false);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"LibraryApplyRewardsCommand"});

    Battle::BattleResult won;
    won.IsPlayerWin = true;
    static_cast<void>(service_->CreateRewardsAsync(context, won));
    before = JournalSize();
    service_->ApplyRewards(true, true, false, true);
    // Order matters in this comparison: the rewards are applied first, then the floor is finished.
    // The loss above sent the first command alone.
    EXPECT_EQ(JournalNames(before), (std::vector<std::string>{"LibraryApplyRewardsCommand", "LibraryFinishBattleCommand"}));
    // Floor 0 is finished, so the save moves on to floor 1. The earlier loss left it at 0, or this
    // would read 2.
    EXPECT_EQ(Library().CurrentFloor, 1);
}

TEST_F(LibraryBattleServiceTest, TheFinishNamesTheSeasonOfTheSetUpEvenAfterItChanged) {
    service_->StartCurrentLevel();
    Battle::BattleContext context;
    Battle::BattleResult won;
    won.IsPlayerWin = true;
    static_cast<void>(service_->CreateRewardsAsync(context, won));
    // The season changes in the save after the set-up, as if a new window had opened during the
    // battle. The service must keep the season it started with.
    Library().CurrentSeasonId = "library_window_2";
    try {
        // The meta refuses a finish whose season is not the current one, and the exception passes
        // through ApplyRewards to the caller.
        service_->ApplyRewards(false, false, false, true);
        FAIL() << "the meta took a finish for another season";
    } catch (const Ember::Exception& e) {
        // The message names the requested season, which proves that the command carried the
        // set-up's season and not the new one.
        EXPECT_NE(std::string(e.Message()).find("requested: library_window_1"), std::string::npos) << e.Message();
    }
}

TEST_F(LibraryBattleServiceTest, ReportsCarryTheFloor) {
    // No level is started in this test, so the floor in both reports comes from the save and needs
    // no set-up.
    Library().CurrentFloor = 2;
    EXPECT_EQ(service_->GetMode(), BattleMode::Library);
    Battle::BattleReportSessionMeta player(service_->GetMode());
    Battle::BattleReportSessionMeta enemy(service_->GetMode());
    service_->EnrichPlayerMeta(player);
    service_->EnrichEnemyMeta(enemy);
    EXPECT_EQ(player.FloorLevel, 2);
    EXPECT_EQ(enemy.FloorLevel, 2);
    EXPECT_EQ(enemy.HeroLevel, 0);
}

// The enemy's hero level comes from the set-up floor's formation in the shipped battle data;
// the second floor's formation is given a hero here, as no shipped library floor has one.
TEST_F(LibraryBattleServiceTest, TheEnemyHeroLevelIsTheFirstHeroOfTheFloorsFormation) {
    auto formations = std::make_shared<Battle::FormationSharedDataRegistry>(
        std::make_shared<Battle::BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
    Battle::FormationSharedData withHero;
    withHero.Units.emplace();
    // Two heroes with levels 2 and 1 are listed, and the expected level is 2: that of the first,
    // not of the last nor the sum of 3.
    withHero.Heroes = Battle::CampaignSquadList{{{}, "ash_mage", 2}, {{}, "ash_mage", 1}};
    // This replaces the formation under its key in the registry before any level is started.
    formations->Set("libraryLevel2", std::make_shared<const Battle::FormationSharedData>(withHero));
    // The service has existed since SetUp, so it finds these registrations only by looking them up
    // later, when it is used.
    meta_->Register<Battle::FormationSharedDataRegistry>(formations);
    meta_->Register<Battle::FormationsBuilder>();

    struct Case {
        int32_t floor;
        const char* formation;
        int32_t heroLevel;
    };
    // Floor 0 plays libraryLevel1, which has no hero and gives level 0. Floor 2 plays
    // libraryLevel2, so a formation's number is not simply the floor plus one.
    for (const Case c : {Case{0, "libraryLevel1", 0}, Case{2, "libraryLevel2", 2}}) {
        SCOPED_TRACE(c.formation);
        Library().CurrentFloor = c.floor;
        // Each case needs its own start, because the hero level follows the floor that was set up
        // and not just the saved one.
        service_->StartCurrentLevel();
        ASSERT_NE(service_->CurrentLevelConfig(), nullptr);
        ASSERT_EQ(service_->CurrentLevelConfig()->FormationKey(), std::optional<std::string>(c.formation));
        Battle::BattleReportSessionMeta enemy(service_->GetMode());
        // The 99 is a marker: the report must be overwritten even when the formation has no hero
        // and the level is 0.
        enemy.HeroLevel = 99;
        service_->EnrichEnemyMeta(enemy);
        EXPECT_EQ(enemy.HeroLevel, c.heroLevel);
        EXPECT_EQ(enemy.FloorLevel, c.floor);
    }
}

}  // namespace
