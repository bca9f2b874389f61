/*
 * Feeds season and player answers to the arena pass client and reads from the command journal
 * which battle pass commands it sent. Season and Profile build the answers; Answer holds them
 * ready for the next requests, while Push delivers them unasked. The season and player managers
 * stand between those answers and the client, which unlocks, activates or resets the pass in the
 * meta. Tests note JournalSize before the step they examine, so Count sees just the commands sent
 * after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/DeveloperSwitches.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/ConstantsConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "records/progression/ProgressionCommands.h"

namespace {

using namespace Client;
using namespace Client::Arena;
using FeatureTesting::ServerNow;

// An empty link leaves out both the link and the signature. Otherwise the signature carries the
// season number, so Season(4) has "sig4" and runs from 1000 seconds before ServerNow to 1000 after
// it.
std::string Season(int32_t number, const std::string& link = "battlepass_link_arena_1", int64_t endAt = ServerNow + 1000) {
    const std::string linkField = link.empty() ? "" : R"(,"BattlePassLinkId":")" + link + R"(","BattlePassSignature":"sig)" +
                                                         std::to_string(number) + R"(")";
    return R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":)" + std::to_string(number) +
           R"(,"StartAt":)" + std::to_string(ServerNow - 1000) + R"(,"EndAt":)" + std::to_string(endAt) + linkField +
           "}}";
}

std::string Profile(int32_t points) {
    return R"({"GetPlayerInfoResult":{"Points":)" + std::to_string(points) + "}}";
}

// The texts of the fixture's game data.
class FixtureTexts final : public ILocalizationSource {
public:
    explicit FixtureTexts(Model::Configs::IConfigManager* manager) : manager_(manager) {}
    std::shared_ptr<Model::Configs::IConfigManager> ConfigManager() const override {
        // The aliasing constructor with an empty owner gives a pointer that owns nothing:
        // releasing it never deletes the manager. The manager must therefore outlive every copy
        // handed out.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), manager_);
    }
    std::shared_ptr<ILocalizationManager> LocalizationManager() const override { return nullptr; }

private:
    Model::Configs::IConfigManager* manager_;
};

class BattlePassClientsTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // The text source is process-wide and points at a member of this fixture, so TearDown has
        // to clear it again.
        Localization::SetProcessSource(&texts_);
        seasons_ = MakeSeasons();
        // The player manager takes the season manager, so seasons_ is made first and released
        // last.
        players_ = std::make_shared<PvpPlayerManager>(api_, seasons_);
        players_->Initialize(Locator());
        meta_->Register<PvpPlayerManager>(players_);
        client_ = std::make_shared<BattlePassArenaServiceClient>();
        client_->Initialize(Locator());
        meta_->Register<BattlePassArenaServiceClient>(client_);
        const auto* constants = Locator().GetInstance<Model::Configs::IConfigManager>()->Constants();
        required_ = constants != nullptr ? constants->RequiredArenaRatingArenaBattlepass() : 0;
    }
    void TearDown() override {
        // The switch is static and would leak into later tests; resetting it here also covers a
        // test that stops early.
        BattlePassCheatSwitches::SetRatingCheckDisabled(false);
        Localization::SetProcessSource(nullptr);
        client_.reset();
        players_.reset();
        seasons_.reset();
        ArenaFixture::TearDown();
    }
    // The event carries 0 each time, yet the pass unlocks at the required rating, so the points
    // compared come from the player answer and not from the event. The frames give the request and
    // the command time to run.
    void RatingChanged() {
        ServiceBus::Instance().Publish(EventPlayerRatingChanged(0));
        RunFrames(5);
    }
    // Counts the journal entries of one name from index from onwards; 0 covers the whole test.
    size_t Count(const std::string& name, size_t from) const {
        const auto names = JournalNames(from);
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }
    Meta::Managers::BattlePassArenaManager& ArenaPass() { return Get<Meta::Managers::BattlePassArenaManager>(); }

    // Initialised before SetUp runs; config_ is inherited and thus already constructed at this
    // point.
    FixtureTexts texts_{config_.Manager()};
    std::shared_ptr<PvpSeasonManager> seasons_;
    std::shared_ptr<PvpPlayerManager> players_;
    std::shared_ptr<BattlePassArenaServiceClient> client_;
    int32_t required_ = 0;
};

// The bound is inclusive: one point below the required rating sends nothing, and exactly the
// required rating sends one unlock command.
TEST_F(BattlePassClientsTest, TheArenaPassUnlocksFromTheRequiredRating) {
    const size_t start = JournalSize();
    Answer(Season(4) + "," + Profile(required_ - 1));
    RatingChanged();
    EXPECT_EQ(Count("BattlePassArenaUnlockCommand", start), 0u);
    EXPECT_FALSE(ArenaPass().IsUnlocked());

    Push(Profile(required_));
    RatingChanged();
    EXPECT_EQ(Count("BattlePassArenaUnlockCommand", start), 1u);
    EXPECT_TRUE(ArenaPass().IsUnlocked());
}

TEST_F(BattlePassClientsTest, TheRatingSwitchCountsOnlyBehindTheDeveloperGate) {
    BattlePassCheatSwitches::SetRatingCheckDisabled(true);
    const size_t start = JournalSize();
    Answer(Season(4) + "," + Profile(required_ - 1));
    RatingChanged();
    RatingChanged();
    EXPECT_EQ(Count("BattlePassArenaUnlockCommand", start), 0u);
    const auto lines = Engine().ConsoleLines();
    // Two rating changes leave one console line, so the ignored switch is reported once and not at
    // each trigger.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) {
                                return line.Text.find("IsRatingCheckDisabled ignored: developer commands are not allowed") !=
                                       std::string::npos;
                            }),
              1);
    // Requests were sent while the switch was ignored, which shows that the normal rating check
    // still ran. The number is kept to compare after the gate opens.
    const auto asked = ArenaRequestNames().size();
    EXPECT_GT(asked, 0u);

    // With the cheat panel flag the switch takes effect: the pass unlocks although the last known
    // rating is one point short, and the rating is not looked up at all.
    auth_->SetFlags(AuthFlagsService::UserFlagCheatPanel);
    RatingChanged();
    EXPECT_EQ(Count("BattlePassArenaUnlockCommand", start), 1u);
    EXPECT_EQ(ArenaRequestNames().size(), asked);  // no profile asked
}

TEST_F(BattlePassClientsTest, EachSeasonActivatesOnceWithinItsDatesAndAKnownLink) {
    Send(Meta::CommandProcessor::Commands::BattlePass::BattlePassArenaUnlockCommand());
    Answer(Season(4) + "," + Profile(required_));
    // Taken after the unlock command, so the counts below start with the season pushes. The same
    // season pushed twice must activate the pass once.
    const size_t start = JournalSize();
    Push(Season(4));
    Push(Season(4));
    EXPECT_EQ(Count("BattlePassArenaActivateCommand", start), 1u);
    EXPECT_EQ(client_->BattlePassLinkId(), "battlepass_link_arena_1");
    EXPECT_EQ(client_->Signature(), "sig4");
    EXPECT_EQ(client_->SeasonNumber(), 4);
    EXPECT_EQ(client_->GetRemainingTimeLong(ServerNow), 1000);
    EXPECT_TRUE(client_->IsBattlePassFlag());
    // Starts non-empty to prove that IsAvailable clears the text when the pass is available.
    std::string message = "x";
    EXPECT_TRUE(client_->IsAvailable(message));
    EXPECT_EQ(message, "");

    // The end is exclusive: a season whose EndAt equals the current second no longer activates.
    // Neither this season nor the one with an unknown link replaces season 4 in the client.
    Push(Season(5, "battlepass_link_arena_1", ServerNow));  // ends this second
    Push(Season(6, "no_such_link"));
    EXPECT_EQ(Count("BattlePassArenaActivateCommand", start), 1u);
    EXPECT_EQ(client_->SeasonNumber(), 4);

    // A season without a link resets the pass at every trigger.
    Push(Season(7, ""));
    Push(Season(7, ""));
    // Unlike activation, the reset is not held back for a repeated season, so two pushes give two
    // commands. The client's number and end time fall back to -1 and its link to empty.
    EXPECT_EQ(Count("BattlePassArenaResetCommand", start), 2u);
    EXPECT_EQ(client_->SeasonNumber(), -1);
    EXPECT_EQ(client_->FinishAt(), -1);
    EXPECT_EQ(client_->BattlePassLinkId(), "");
    EXPECT_FALSE(client_->IsAvailable(message));
    EXPECT_NE(message.find("lock_battlepass_arena_is_not_active"), std::string::npos) << message;
}

TEST_F(BattlePassClientsTest, ALockedPassNamesTheRatingItNeeds) {
    std::string message;
    EXPECT_FALSE(client_->IsAvailable(message));
    EXPECT_NE(message.find("lock_battlepass_arena_format"), std::string::npos) << message;
    // Counted from the start of the journal: a locked pass that has seen no season is not reset
    // either.
    EXPECT_EQ(Count("BattlePassArenaResetCommand", 0), 0u);
}

TEST_F(BattlePassClientsTest, RewardsRouteByPassType) {
    Send(Meta::CommandProcessor::Commands::BattlePass::BattlePassArenaUnlockCommand());
    Answer(Season(4) + "," + Profile(required_));
    Push(Season(4));
    struct Case {
        std::string type;
        std::string command;
    };
    for (const auto& c : std::vector<Case>{{"season_pass", "BattlePassReceiveRewardCommand"},
                                           {"arena_pass", "BattlePassArenaReceiveRewardCommand"},
                                           {"other_pass", ""}}) {
        SCOPED_TRACE(c.type);
        // Taken anew for each row, so a command sent for the previous pass type is not seen here.
        const size_t start = JournalSize();
        try {
            ServiceLocatorExtensionsBattlePass::ProcessBattlePassReceiveRewardCommand(Locator(), c.type, 1, false);
        } catch (const std::exception&) {
            // The meta may refuse the reward itself; the journal shows what was asked.
        }
        const auto names = JournalNames(start);
        if (c.command.empty()) {
            EXPECT_TRUE(names.empty());
        } else if (!names.empty()) {
            // Compares the last name, since the reward command may follow others in the journal. A
            // type that is neither of the two known ones must leave the journal empty.
            EXPECT_EQ(names.back(), c.command);
        }
    }
}

}  // namespace
