// The boss battle's token and its journaled finish over a loopback game server: one request
// per set-up, the answers with and without a waiter, the cap on the reported damage, the
// server's signed result during the flush, and the failures each way.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossFinishBattleManager.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/persistence/journal/JournalContainer.h"

namespace BossTesting {
namespace {

using Client::Boss::BossFinishBattleManager;
using Client::Boss::BossStartBattleManager;

const std::string Token = R"({"BossStartBattleResponse":{"Token":"tok-1"}})";
const std::string Limit = R"({"BossBattleLimitError":{}})";
const std::string Finished =
    R"({"BossFinishBattleResponse":{"BossConfigKey":"ash_golem_tier_2","Damage":40000,"Timestamp":1768024900,"Signature":"sig"}})";

// Both pointers below are borrowed from the meta container and are refreshed for each test. None
// of the calls made through them completes by itself: a test scripts the answer, starts the call,
// then runs frames until it is done.
class BossBattleManagersTest : public BossFixture {
protected:
    // The base SetUp registers the two managers, so Get can be called only after it.
    void SetUp() override {
        BossFixture::SetUp();
        start_ = &Get<BossStartBattleManager>();
        finish_ = &Get<BossFinishBattleManager>();
        RunFrames(1);
    }

    // The next journal flush is confirmed, with these answers beside it.
    void AnswerFlush(const std::string& answers) {
        // Above every id: the service confirms what it sent.
        const std::string confirmed = R"({"JournalSynchronizeResponse":{"ProcessedId":1000000}})";
        // The answer serves one flush only, so a second finish in the same test needs a new
        // AnswerFlush. With empty answers the comma must go too, or the Responses array would not
        // be valid JSON; the flush is then confirmed but carries no battle result.
        AnswerTo("JournalSynchronize", answers.empty() ? confirmed : answers + "," + confirmed, 1);
    }

    // Token, season 6 and duration 120 are fixed here and do not come from start_, so a test may
    // report a finish without starting a battle first.
    Client::Tasks::Task<Client::Net::NetBossFinishBattleResult> Finish(int32_t damage,
                                                                      const std::string& bossId = "ash_golem") {
        return finish_->FinishBattle("tok-1", bossId, damage, 6, 120);
    }

    BossStartBattleManager* start_ = nullptr;
    BossFinishBattleManager* finish_ = nullptr;
};

// The second start is made before a frame runs, so it joins the request in flight. The route
// answers without limit, so a second request would succeed as well; only the count of 1 proves the
// sharing. Season 99 gets the held token for the same reason: the manager does not key it by
// season.
TEST_F(BossBattleManagersTest, TwoStartsShareOneRequestAndTheTokenServesAnySeasonForAnHour) {
    AnswerTo("BossStartBattle", Token);
    auto first = start_->StartBattle(6);
    auto second = start_->StartBattle(6);
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(Sent("BossStartBattle"), 1u);
    EXPECT_EQ(Requests().back(), R"({"BossStartBattle":{"SeasonNumber":6}})");
    EXPECT_EQ(first.Result(), "tok-1");
    // Exact equality works because the server clock stands still between calls to Step.
    EXPECT_EQ(start_->KeepUntil(), Now() + 3600);
    auto other = start_->StartBattle(99);
    RunUntilDone(other);
    EXPECT_EQ(other.Result(), "tok-1");
    EXPECT_EQ(Sent("BossStartBattle"), 1u);
    EXPECT_TRUE(events_.empty());
}

TEST_F(BossBattleManagersTest, ABattleLimitFailsAWaitingStartSilentlyAndIsAnnouncedWhenUnasked) {
    AnswerTo("BossStartBattle", Limit);
    auto call = start_->StartBattle(6);
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call),
              "BossBattleLimitException: Exception of type 'Client.BossBattleLimitException' was thrown.");
    EXPECT_TRUE(events_.empty());

    Step(6);  // the tick drops the failure, which is announced too
    // The drop has just recorded its own events; without this clear they would stand before the
    // two that Publish must cause.
    events_.clear();
    Publish(Limit);
    EXPECT_EQ(events_, (std::vector<std::string>{"token", "progress"}));
}

// The scripted route would still answer tok-1, so receiving tok-2 shows that the last start was
// served from the held token and not by a new request. Unlike a battle limit, a new token
// announces no progress event.
TEST_F(BossBattleManagersTest, AnUnaskedTokenReplacesTheHeldOneWithTheEvent) {
    AnswerTo("BossStartBattle", Token);
    auto call = start_->StartBattle(6);
    RunUntilDone(call);
    Publish(R"({"BossStartBattleResponse":{"Token":"tok-2"}})");
    EXPECT_EQ(events_, (std::vector<std::string>{"token"}));
    auto next = start_->StartBattle(6);
    RunUntilDone(next);
    EXPECT_EQ(next.Result(), "tok-2");
}

// No answer is scripted, so the fixture's default reply with an empty response list arrives, which
// gives c404. In the second half Expire comes before the reply is handled, and the waiter gets
// c507 instead.
TEST_F(BossBattleManagersTest, AStartWithoutAnswerOrDroppedWhileItRunsFails) {
    auto silent = start_->StartBattle(6);
    RunUntilDone(silent);
    EXPECT_EQ(Outcome(silent), "NoServerResponseException: Boss Start Battle Exception (c404)");

    // Moves past the time the first failure is held; otherwise the next start would be served that
    // failure.
    Step(6);
    auto dropped = start_->StartBattle(6);
    start_->Expire();
    RunUntilDone(dropped);
    EXPECT_EQ(Outcome(dropped), "InternalLogicErrorException: Can't start battle (c507)");
}

TEST_F(BossBattleManagersTest, AFinishIsJournaledCappedAndAnsweredDuringTheFlush) {
    AnswerTo("BossStartBattle", Token);
    auto token = start_->StartBattle(6);
    RunUntilDone(token);
    // Leaves only what the finish itself causes for the event check below.
    events_.clear();

    power_->Power = 0;  // the first cap: 40000
    AnswerFlush(Finished);
    // 55000 is reported, but with power 0 the journal record below carries 40000: the cap is
    // applied before the command is written.
    auto call = Finish(55000);
    RunUntilDone(call);
    ASSERT_EQ(Outcome(call), "ok");
    EXPECT_EQ(call.Result().Signature, "sig");
    EXPECT_EQ(call.Result().Timestamp, 1768024900);
    EXPECT_EQ(SentCommands("BossFinishBattleCommand"),
              (std::vector<std::string>{
                  R"({"Token":"tok-1","BossId":"ash_golem","SeasonNumber":6,"Damage":40000,"Duration":120})"}));
    // Neither the token nor the signature reaches a log line.
    for (const auto& line : Engine().ConsoleLines()) {
        EXPECT_EQ(line.Text.find("tok-1"), std::string::npos) << line.Text;
        // The quotes are part of the search, so that ordinary words containing sig do not match.
        EXPECT_EQ(line.Text.find("\"sig\""), std::string::npos) << line.Text;
    }
    // The answer went to the waiter; the token was dropped after the flush.
    EXPECT_EQ(events_, (std::vector<std::string>{"token"}));
    // While a token is held this is a time in the future, Now() + 3600 after a fresh answer; once
    // it is dropped no positive time is left.
    EXPECT_FALSE(start_->KeepUntil() > 0);

    // The next tick drops the result: a new report is journaled again.
    RunFrames(1);
    AnswerFlush(Finished);
    auto again = Finish(100);
    RunUntilDone(again);
    EXPECT_EQ(Outcome(again), "ok");
    // SentCommands looks through every batch since SetUp, so 2 means one record for each finish.
    EXPECT_EQ(SentCommands("BossFinishBattleCommand").size(), 2u);
}

TEST_F(BossBattleManagersTest, AFlushWithoutAnswerFailsAndANewFinishWorksFiveSecondsLater) {
    AnswerFlush("");
    auto call = Finish(100);
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call), "NoServerResponseException: Boss Finish Battle Exception (c404)");
    EXPECT_EQ(finish_->KeepUntil(), Now() + 5);

    // Comes within the five seconds, so it gets the held failure back.
    auto served = Finish(100);
    RunUntilDone(served);
    EXPECT_EQ(Outcome(served), Outcome(call));
    // The failure is kept until Now() + 5; six seconds put the clock one past that, and the frame
    // inside Step drops it.
    Step(6);
    AnswerFlush(Finished);
    auto later = Finish(100);
    RunUntilDone(later);
    EXPECT_EQ(Outcome(later), "ok");

}

// The server sends its code as text: "42" is shown as s42, while "x1" is no number and becomes s0.
TEST_F(BossBattleManagersTest, AFailedFinishAnswerCarriesTheServersCode) {
    AnswerFlush(R"({"BossFinishBattleFailedResponse":{"Code":"42","Message":"late"}})");
    auto call = Finish(100);
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call), "OnFailedResponseException: OnFailedResponseException: late (s42)");
    // Both outcomes are accepted here: no event, or a single token event.
    EXPECT_TRUE(events_.empty() || events_ == std::vector<std::string>{"token"});

    Step(6);
    // Nobody waits for this answer, so the manager holds it, and the following Finish receives it
    // as its own outcome.
    Publish(R"({"BossFinishBattleFailedResponse":{"Code":"x1","Message":"odd"}})");
    auto held = Finish(100);
    RunUntilDone(held);
    EXPECT_EQ(Outcome(held), "OnFailedResponseException: OnFailedResponseException: odd (s0)");
}

// Expire runs before the flush is answered. The flush would have ended in c404 for want of a
// result, so c500 shows that the drop decides. The joined call shares the same fate.
TEST_F(BossBattleManagersTest, AFinishDroppedWhileItsFlushRunsFailsAsDropped) {
    AnswerFlush("");
    auto call = Finish(100);
    auto joined = Finish(100);
    finish_->Expire();
    RunUntilDone(call);
    RunUntilDone(joined);
    EXPECT_EQ(Outcome(call), "InternalLogicErrorException: Can't finish battle (c500)");
    EXPECT_EQ(Outcome(joined), Outcome(call));
}

// The finish fails before a command reaches the server, yet the failure is held for five seconds
// like one that came from a flush.
TEST_F(BossBattleManagersTest, AnUnknownBossFailsTheFinishAndTheFailureIsServed) {
    auto call = Finish(100, "no_such_boss");
    RunUntilDone(call);
    EXPECT_NE(Outcome(call), "ok");
    EXPECT_EQ(finish_->KeepUntil(), Now() + 5);
    EXPECT_TRUE(SentCommands("BossFinishBattleCommand").empty());
    EXPECT_EQ(FirstCommandData("BossFinishBattleCommand"), "");
}

}  // namespace
}  // namespace BossTesting

namespace BossTesting {
namespace {

// The kraken's caps are taken out of the game data, so it has no threshold at all.
class BossWithoutCapsTest : public BossBattleManagersTest {
protected:
    // The table must be replaced before the base SetUp, so that the meta starts with the changed
    // data. If the file cannot be read, the text is empty, parse throws and the test fails here.
    void SetUp() override {
        std::ifstream file(EMBER_SOURCE_DIR "/data/configs/common/bossDamageThresholdNested.json");
        std::stringstream text;
        text << file.rdbuf();
        auto rows = boost::json::parse(text.str()).as_object();
        std::vector<std::string> kraken;
        for (const auto& row : rows) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (std::string(row.key()).rfind("mire_kraken", 0) == 0) kraken.emplace_back(row.key());
        }
        // The keys were gathered first because erasing inside the loop over rows would disturb the
        // iteration.
        for (const auto& key : kraken) rows.erase(key);
        config_.SetTable("bossDamageThresholdNested", boost::json::serialize(rows));
        BossBattleManagersTest::SetUp();
    }
};

// Even a damage of 100 counts as above the limit when the boss has no threshold. The refusal comes
// before the journal is flushed, hence no synchronize request.
TEST_F(BossWithoutCapsTest, TheProcessorRefusesTheFinishAndTheFailureIsServedFiveSeconds) {
    auto call = Finish(100, "mire_kraken");
    RunUntilDone(call);
    EXPECT_EQ(Outcome(call), "GameLogicMetaException: Boss 'mire_kraken' battle damage is above limit");
    EXPECT_EQ(finish_->KeepUntil(), Now() + 5);
    EXPECT_EQ(Sent("JournalSynchronize"), 0u);
}

}  // namespace
}  // namespace BossTesting
