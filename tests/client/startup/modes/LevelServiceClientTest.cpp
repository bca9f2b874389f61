// The campaign battle client over the meta's campaign rules: its finisher runs the campaign's
// commands through the client's command path and answers at once with the saved rewards.

#include "client/startup/modes/LevelServiceClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/setup/BattleReportSessionMeta.h"
#include "client/core/IClientCommandProcessor.h"
#include "meta/progression/BattleRewardsFixture.h"
#include "meta/progression/LevelService.h"

namespace {

using Client::Managers::LevelServiceClient;

// Records each command's name, then runs the meta's processor.
class RecordingCommands final : public Client::IClientCommandProcessor {
public:
    explicit RecordingCommands(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
    // Name and JSON are logged before the command is resolved or run, so the log holds the command
    // as it was sent, even if running it then fails.
    void ProcessInvocation(Client::ICommandInvocation& command) override {
        names.push_back(std::string(command.ShortName()) + " " + command.WriteJson());
        // Resolving against the world's own locator makes the command act on the same meta
        // services that the tests read back afterwards.
        command.ResolveProcessor(locator_);
        // The run has to finish synchronously, since the finisher's answer is read without
        // waiting. The last log entry names the command if it does not.
        EXPECT_TRUE(command.Run().IsCompletedSuccessfully()) << names.back();
    }
    std::vector<std::string> names;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

struct Campaign : RewardTesting::World {
    Campaign() {
        locator.Register<Client::IClientCommandProcessor>(commands);
        locator.Register<LevelServiceClient>();
    }
    LevelServiceClient& Client() { return *locator.GetInstance<LevelServiceClient>(); }

    // World is the base, so its locator already exists when this initializer runs. The constructor
    // body registers the object afterwards.
    std::shared_ptr<RecordingCommands> commands = std::make_shared<RecordingCommands>(locator);
};

TEST(LevelServiceClientTest, CreateRewardsRunsTheCampaignCommandAndAnswersAtOnceWithTheSavedRewards) {
    Campaign campaign;
    auto context = std::make_shared<Battle::BattleContext>();
    // The kill money travels two ways: into the command as CoinsForKills and back as the count of
    // the second reward.
    context->MoneyRewardFromBattle = 25;
    Battle::BattleResult result;
    result.IsPlayerWin = true;
    auto task = campaign.Client().CreateRewardsAsync(*context, result);
    // Nothing here pumps a scheduler, so an unfinished task ends the test before Result is read.
    ASSERT_TRUE(task.IsCompleted());
    const auto rewards = task.Result();
    ASSERT_TRUE(rewards.has_value());
    ASSERT_EQ(rewards->size(), 2u);
    EXPECT_EQ((*rewards)[1].Count, 25);
    ASSERT_EQ(campaign.commands->names.size(), 1u);
    EXPECT_EQ(campaign.commands->names[0],
              R"(LevelServiceCreateRewardsCommand {"IsCancelled":false,"IsPlayerWin":true,"CoinsForKills":25,"CompletedLevel":3})");

    // The flags go in the order of the command's fields: ads, x2, x4, win. With only the second
    // and fourth set, a swap of neighbours would show in the JSON.
    campaign.Client().ApplyRewards(false, true, false, true);
    EXPECT_EQ(campaign.commands->names.back(),
              R"(LevelServiceApplyRewardCommand {"UseAds":false,"UseX2":true,"UseX4":false,"IsPlayerWin":true})");
    // The world starts at level 3, the CompletedLevel sent above, and the applied win moves it to
    // 4.
    EXPECT_EQ(campaign.Levels().CurrentLevel(), 4);
}

TEST(LevelServiceClientTest, BothReportSidesCarryTheLevelAndTheEnemyTheHeroLevel) {
    Campaign campaign;
    auto& client = campaign.Client();
    EXPECT_EQ(client.GetMode(), Meta::Modes::BattleMode::Campaign);
    Battle::BattleReportSessionMeta player(client.GetMode());
    Battle::BattleReportSessionMeta enemy(client.GetMode());
    client.EnrichPlayerMeta(player);
    client.EnrichEnemyMeta(enemy);
    EXPECT_EQ(player.CampaignLevel, 3);
    EXPECT_EQ(enemy.CampaignLevel, 3);
    Battle::BattleContext context;
    context.SetEnemyHeroLevel(12);
    // Both sides get the same context with an enemy hero level of 12, but only the enemy's report
    // takes it. The player's stays at 0.
    client.ContextChangedPlayer(player, context);
    client.ContextChangedEnemy(enemy, context);
    EXPECT_EQ(player.HeroLevel, 0);
    EXPECT_EQ(enemy.HeroLevel, 12);
}

}  // namespace
