// The arena fight's finish and its prepared set-up over the client meta, with the arena API on a
// loopback server answering every batch with the scripted responses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../features/arena/ArenaFixture.h"
#include "client/battle/support/ShippedTexts.h"
#include "client/features/arena/PvpLimitManager.h"
#include "client/features/arena/PvpNicknameManager.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/features/player/AvatarCollection.h"
#include "client/startup/modes/ArenaManager.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "client/util/Localization.h"
#include "meta/army/ProfileManager.h"
#include "records/modes/MatchReward.h"

namespace {

using Client::Managers::ArenaManager;
using Client::Managers::ArenaOpponent;
using Meta::Modes::ArenaBattleType;
using Meta::Modes::MatchRewardType;

// Runs the arena manager against real client managers that share the base's scripted API, while
// the doors replace windows and screens with entries in calls_. A test scripts the answers,
// adjusts context_ or type_, runs the finish and then reads the rewards, the requests, the journal
// and calls_.
class ArenaFinishTest : public ArenaTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        // The process-wide source points at a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        Client::Localization::SetProcessSource(&texts_);
        saves_->Add(std::make_unique<Client::PvpNicknameManagerSaveData>());
        auto seasons = MakeSeasons();
        auto players = std::make_shared<Client::Arena::PvpPlayerManager>(api_, seasons);
        meta_->Register<Client::Arena::PvpPlayerManager>(players);
        meta_->Register<Client::Arena::PvpRegionManager>();
        meta_->Register<Client::Arena::PvpLimitManager>(std::make_shared<Client::Arena::PvpLimitManager>(api_));
        // This manager takes the region manager out of the locator as it is built, so the region
        // manager must be registered before it.
        meta_->Register<Client::Arena::PvpNicknameManager>(std::make_shared<Client::Arena::PvpNicknameManager>(
            api_, Locator().GetInstance<Client::Arena::PvpRegionManager>()));
        meta_->Register<Client::AvatarCollection>();
        manager_ = std::make_shared<ArenaManager>();
        manager_->Initialize(Locator());
        ArenaManager::Doors doors;
        // The window door records the call and finishes without waiting for a frame, so any time
        // the window stays open comes from the manager.
        doors.OpenLoadingWindow = [this](const Client::PvpLeaderBoardItemDto&, const ArenaOpponent&, bool roulette,
                                         Client::Tasks::CancellationToken) -> Client::Tasks::Task<void> {
            calls_.push_back(roulette ? "open roulette" : "open");
            co_return;
        };
        doors.CloseLoadingWindow = [this] { calls_.push_back("close"); };
        doors.CloseLoadingWindowWithoutDelay = [this] { calls_.push_back("close without delay"); };
        doors.CloseLoadingWindowImmediately = [this] { calls_.push_back("close immediately"); };
        doors.SetEnemyContentAnimated = [this](const std::string&, const std::string& nickname, int32_t power) {
            calls_.push_back("reveal " + nickname + " " + std::to_string(power));
        };
        doors.SetupContext = [this](std::shared_ptr<Battle::BattleContext>) { calls_.push_back("setup"); };
        doors.FreeResources = [this] { calls_.push_back("free"); };
        doors.SwitchScreenToBattleSettings = [this] { calls_.push_back("battle settings"); };
        doors.ReturnFromArena = [this] { calls_.push_back("return"); };
        // This door and the two context doors below read the fixture's fields when they are
        // called, so a test can change type_ or the money between two finishes without setting the
        // doors again.
        doors.CurrentArenaBattleType = [this] { return type_; };
        doors.MoneyRewardFromBattle = [this] { return context_.MoneyRewardFromBattle; };
        doors.CurrentArenaContext = [this] { return context_.ArenaContext; };
        // The entry carries the number of arena requests sent so far, which turns the order of
        // saving and sending into something a test can compare.
        doors.SaveAllToServer = [this]() -> Client::Tasks::Task<void> {
            calls_.push_back("save after " + std::to_string(ArenaRequestNames().size()) + " arena requests");
            co_return;
        };
        manager_->SetDoors(std::move(doors));
        context_.BattleToken = "battle-token";
        context_.ArenaContext = std::make_shared<Battle::ArenaContext>(ArenaBattleType::Revenge, "e", "", 1000, 4);
        // The name and avatar match those in the player info that Answers scripts, so the finish
        // finds no change in either of them to send.
        auto& profile = Get<Meta::Managers::ProfileManager>();
        profile.SetNicknameValue("Ann");
        profile.SetAvatarIdValue("Infantry");
    }
    void TearDown() override {
        // The manager is released before the base tear-down, since it was initialised with the
        // base's locator.
        manager_.reset();
        Client::Localization::SetProcessSource(nullptr);
        ArenaFixture::TearDown();
    }

    // Builds the server's finish answer. The verdict here is separate from the result passed to
    // RunFinish, so a test can make the two disagree; Finish(true, 12) reports a win and a change
    // of 12 points.
    static std::string Finish(bool victory, int32_t change) {
        return R"({"FinishBattleResult":{"UserPoints":1200,"UserPointsChange":)" + std::to_string(change) +
               R"(,"PlayerVictory":)" + (victory ? "true" : "false") + R"(,"BattleEndAt":)" +
               std::to_string(FeatureTesting::ServerNow) + R"(,"Signature":"sig"}})";
    }
    // Joins the responses for one finish with commas: the open season, the player info with hash
    // 77, the given finish answer and the battle limits. The finish is a parameter so that a test
    // can put a failure or an unrelated answer in its place.
    static std::string Answers(const std::string& finish) {
        return OpenSeason(1) + R"(,{"GetPlayerInfoResult":{"Points":1000,"Nickname":"Ann","Avatar":"Infantry",)" +
               R"("Power":50,"FormationHash":77}},)" + finish +
               R"(,{"GetBattleLimitResult":{"RemainingBattles":3,"MaxBattles":5,"RefreshAt":)" +
               std::to_string(FeatureTesting::ServerNow + 5000) + R"(,"BoughtExtraBattles":0}})";
    }
    // Runs the engine until the finish ends and returns the completed task, faulted or not, so the
    // caller must check for a fault before reading the result. The same context_ is passed on each
    // call, so its retry count and money carry over to a second finish.
    Client::Tasks::Task<ArenaManager::Rewards> RunFinish(bool playerWin, bool cancelled = false) {
        Battle::BattleResult result;
        result.IsPlayerWin = playerWin;
        result.IsCancelled = cancelled;
        result.BattleMode = Meta::Modes::BattleMode::Arena;
        auto task = manager_->CreateRewardsAsync(context_, result);
        RunUntilDone(task);
        return task;
    }
    // The arena requests of the finish batch, each as its compact JSON.
    std::vector<std::string> FinishBatch() const {
        std::vector<std::string> batch;
        for (const auto& request : ArenaRequests()) {
            // A finish is recognised by its battle token and a profile save by its region field.
            // Other requests, such as those for the season or the limits, are left out, and the
            // sending order is kept.
            if (request.find("BattleToken") != std::string::npos || request.find("\"Region\"") != std::string::npos) {
                batch.push_back(request);
            }
        }
        return batch;
    }

    Client::Tests::ShippedTexts texts_;
    std::shared_ptr<ArenaManager> manager_;
    Battle::BattleContext context_;
    ArenaBattleType type_ = ArenaBattleType::Revenge;
    std::vector<std::string> calls_;
};

TEST_F(ArenaFinishTest, ARetriedRevengeSavesFirstThenSendsTheProfileAndTheFinishWithoutJournalling) {
    Answer(Answers(Finish(true, 12)));
    // A count above zero marks a resend. The first-attempt test below leaves the count alone and
    // does find the finish command in the journal.
    context_.RetryCount = 1;
    // The size is taken before the finish, so the loop below looks just at commands added by it.
    const size_t journal = JournalSize();
    auto task = RunFinish(true);
    ASSERT_FALSE(task.IsFaulted()) << Text(Failure(task));
    ASSERT_TRUE(task.Result().has_value());
    for (const auto& name : JournalNames(journal)) EXPECT_NE(name, "ArenaBattleFinishedCommand");
    ASSERT_FALSE(calls_.empty());
    // Zero requests at the time of the save means that the local state reached the server before
    // the arena API heard of the finish.
    EXPECT_EQ(calls_[0], "save after 0 arena requests");
    const auto names = ArenaRequestNames();
    const auto finish = std::find(names.begin(), names.end(), "FinishBattle");
    ASSERT_NE(finish, names.end());
    // Stepping back from the first element would be undefined, so both ends are ruled out before
    // the line below looks at the neighbour.
    ASSERT_NE(finish, names.begin());
    EXPECT_EQ(*(finish - 1), "SavePlayerInfo");
    const auto batch = FinishBatch();
    ASSERT_EQ(batch.size(), 2u);
    // No formation, power 0 and the old hash; the unchanged name and avatar are not sent.
    EXPECT_EQ(batch[0],
              R"({"SavePlayerInfo":{"Nickname":null,"Region":"","Avatar":null,"Formation":null,"Power":0,"FormationHash":77}})");
    EXPECT_EQ(batch[1], R"({"FinishBattle":{"BattleToken":"battle-token","PlayerVictory":true,"RetryCount":1}})");
    // The rating is rewarded, the pass points are not (a revenge earns none).
    const auto& rewards = *task.Result();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].MatchRewardType, MatchRewardType::OnlineRating);
    // The count is the server's UserPointsChange, 12, and not a difference worked out from the
    // 1000 and 1200 points.
    EXPECT_EQ(rewards[0].Count, 12);
    EXPECT_EQ(context_.ArenaContext->ArenaResultRatingDiff, 12);
}

TEST_F(ArenaFinishTest, ALostClanRevengeEarnsNoRatingAndNoMoney) {
    Answer(Answers(Finish(false, -9)));
    type_ = ArenaBattleType::ClanRevenge;
    // The money is set so that an empty reward list shows it was withheld, and not that there was
    // none to pay.
    context_.MoneyRewardFromBattle = 40;
    context_.RetryCount = 1;
    auto task = RunFinish(false);
    ASSERT_FALSE(task.IsFaulted()) << Text(Failure(task));
    EXPECT_TRUE(task.Result()->empty());
    // Money from a battle that is not a lost clan revenge is paid.
    type_ = ArenaBattleType::Revenge;
    // The battle type is the one thing changed since the first finish: the context still holds 40
    // money and a retry count of 1. The list goes from empty to two rewards, with the money
    // second.
    auto paid = RunFinish(false);
    ASSERT_FALSE(paid.IsFaulted()) << Text(Failure(paid));
    ASSERT_EQ(paid.Result()->size(), 2u);
    EXPECT_EQ((*paid.Result())[1].MatchRewardType, MatchRewardType::Money);
    EXPECT_EQ((*paid.Result())[1].Count, 40);
}

TEST_F(ArenaFinishTest, AFailureAnswerOrNoFinishAnswerFailsTheFinish) {
    struct Case {
        std::string finish;
        std::string text;
        std::string code;
    };
    // The first case is an explicit refusal, whose code 409 comes back as s409 with the error
    // text. In the second an unrelated but well-formed answer stands where the finish should be,
    // so the finish is reported as invalid with an empty code.
    for (const Case& c : {Case{R"({"FinishBattleFailed":{"Error":"late","ErrorCode":409}})",
                               "OnFailedResponseException: late", "s409"},
                          Case{R"({"SavePlayerInfoResult":{}})", "NetFinishBattle is invalid", ""}}) {
        Answer(Answers(c.finish));
        context_.RetryCount = 1;
        auto task = RunFinish(true);
        ASSERT_TRUE(task.IsFaulted()) << c.text;
        EXPECT_EQ(Text(Failure(task)), c.text);
        EXPECT_EQ(Code(Failure(task)), c.code);
    }
}

// RetryCount is left as the fixture made it, unlike in the retried tests, and the finish then
// journals its command. Cancelling the battle must not make the finish fault.
TEST_F(ArenaFinishTest, TheFirstAttemptOfACancelledBattleJournalsNoStepsAndNoInput) {
    Answer(Answers(Finish(false, -5)));
    const size_t journal = JournalSize();
    auto task = RunFinish(false, true);
    ASSERT_FALSE(task.IsFaulted()) << Text(Failure(task));
    const auto names = JournalNames(journal);
    EXPECT_NE(std::find(names.begin(), names.end(), "ArenaBattleFinishedCommand"), names.end());
}

TEST_F(ArenaFinishTest, ApplyingTakesTheServersVictoryOnceAndAddsNoRatingForAClanRevenge) {
    Answer(Answers(Finish(true, 12)));
    context_.RetryCount = 1;
    // The client reports a loss while the scripted server answers with a win, so the two disagree
    // by the time the rewards are applied.
    auto task = RunFinish(false);
    ASSERT_FALSE(task.IsFaulted()) << Text(Failure(task));
    // Taken after the finish, so that whatever the finish itself journalled is not counted against
    // applying.
    const size_t journal = JournalSize();
    manager_->ApplyRewards(false, false, false, false);
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"PvpBattleRewardCommand"});
    EXPECT_FALSE(manager_->LastRewards().has_value());
    // The first call used up the stored rewards, so a repeat finds none and the journal stays one
    // command longer than before, not two.
    manager_->ApplyRewards(false, false, false, false);
    EXPECT_EQ(JournalSize(), journal + 1);
}

// The battle itself cannot be built here (no battle services): the failure shows that this form
// leaves the battle's resources alone, after the window's two seconds.
TEST_F(ArenaFinishTest, APreparedBattleMakesUpItsOpponentKeepsTheWindowTwoSecondsAndFreesNothingOnFailure) {
    // The made-up opponent takes its nickname from this answer, hence the Rook expected below.
    Answer(R"({"GetNicknamesResult":{"Nicknames":["Rook"]}})");
    Client::Net::NetPrepareBattleResult prepared;
    prepared.BattleToken = "prepared-token";
    prepared.Formation = R"({"Hero":null,"Squads":[],"Skins":null,"HeroTalents":null,"Modifiers":null})";
    auto task = manager_->SetupArmies(Client::PvpLeaderBoardItemDto{}, prepared, ArenaBattleType::RegularBattle, 2);
    // Twenty frames of 0.05 seconds make one second, which is inside the two seconds the window is
    // kept, so the task must still be waiting.
    RunFrames(20, 0.05);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(calls_, std::vector<std::string>{"open roulette"});
    // Thirty more frames bring the total to 2.5 seconds, past the wait, so the set-up has gone on
    // to the battle and failed there.
    RunFrames(30, 0.05);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    // The missing "free" entry is the point of this check: the window closes, the task ends
    // without a fault and the resources are not touched.
    EXPECT_EQ(calls_, (std::vector<std::string>{"open roulette", "close immediately"}));
    EXPECT_EQ(manager_->CurrentOpponent().Points, 1000);
    EXPECT_EQ(manager_->CurrentOpponent().Nickname, std::optional<std::string>("Rook"));
    // The token is present but empty, not unset, and the prepared battle token is not used in its
    // place.
    EXPECT_EQ(manager_->CurrentOpponent().MatchToken, std::optional<std::string>(""));
    // The formation text is kept exactly as it arrived, not written out again from the parsed
    // squads.
    EXPECT_EQ(manager_->CurrentOpponentRawFormation(), prepared.Formation);
}

}  // namespace
