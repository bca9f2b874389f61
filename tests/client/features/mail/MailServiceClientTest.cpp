// The mail client against the loopback game server: when it fetches, how readers share a
// request, the cache order, expiry, local gathered marks, the badge, and letters without wrapper.

#include "client/features/mail/MailServiceClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailFixture.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BossEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/MailEvents.h"
#include "client/features/mail/MailReminderSource.h"
#include "client/net/responses/MailResponses.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/MailEvents.h"
#include "meta/modes/PvpRewardManager.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "meta/progression/RaceEvents.h"

namespace MailTesting {
namespace {

using FeatureTesting::ServerNow;

// Without a reward the rewardCurrency key is left out altogether rather than sent empty; such a
// letter adds nothing to the reward count.
std::string Standard(const std::string& id, int64_t expireAt, bool withReward = true, bool gathered = false) {
    return R"({"mailId":")" + id + R"(","createAt":1,"expireAt":)" + std::to_string(expireAt) +
           R"(,"isRewardGathered":)" + (gathered ? "true" : "false") +
           (withReward ? R"(,"rewardCurrency":{"gold":5})" : "") + R"(,"text":"Hello","header":"News"})";
}
// Carries no text, header or gathered flag, so tests can see what the client answers when those
// are absent.
std::string Tournament(const std::string& id) {
    return R"({"mailId":")" + id + R"(","expireAt":4000000000,"rewardCurrency":{"gems":1},"place":2})";
}
// The season number is what links the letter to an entry of the boss reward history; the flag is
// the letter's own claim.
std::string Boss(const std::string& id, int32_t season = 3, bool gathered = false) {
    return R"({"mailId":")" + id + R"(","letterExpireAt":4000000000,"isRewardGathered":)" +
           (gathered ? "true" : "false") + R"(,"rewardCurrency":{"gold":9},"seasonNumber":)" + std::to_string(season) +
           R"(,"place":4,"bossId":"ash_golem","seasonStartAt":1767225600})";
}
// The season key links the letter to the arena reward history. The season number is 4 in every
// letter made here, so only the key tells two of them apart.
std::string Arena(const std::string& id, const std::string& seasonKey = "s-4", bool gathered = false) {
    return R"({"mailId":")" + id + R"(","letterExpireAt":4000000000,"isRewardGathered":)" +
           (gathered ? "true" : "false") + R"(,"rankReward":{"a":7},"pointsReward":{"a":3,"b":1},"seasonNumber":4,)" +
           R"("leagueId":"league_bronze","place":12,"seasonKey":")" + seasonKey + R"(","seasonStartAt":1767225600})";
}
std::string Race(const std::string& id) {
    return R"({"mailId":")" + id + R"(","letterExpireAt":4000000000,"placeLocal":2,"placeGlobal":30,)" +
           R"("raceConfigId":"race_temple","raceId":"r-1","globalLeagueRewardId":"g1"})";
}
// Takes the raw members of the reply, already joined by commas. An empty string gives a valid
// reply with no lists in it.
std::string List(const std::string& members) { return R"({"MailListResponse":{)" + members + "}}"; }

std::vector<std::string> Ids(const std::vector<Client::MailDataPtr>& letters) {
    std::vector<std::string> ids;
    for (const auto& letter : letters) ids.push_back(letter->DataMailId());
    return ids;
}

class MailServiceClientTest : public MailFixture {
protected:
    // Counts from the start of the test and skips other request names, so expected values in the
    // tests are running totals, not differences.
    size_t MailListRequests() const {
        size_t count = 0;
        for (const auto& name : RequestNames()) count += name == "MailList" ? 1 : 0;
        return count;
    }
    // Starts the read and runs frames until it ends. Result rethrows a failed fetch, so this suits
    // only reads that are expected to succeed.
    std::vector<Client::MailDataPtr> Read(bool isForce) {
        auto task = Mail().GetMailsAsync(isForce);
        RunUntilDone(task);
        return task.Result();
    }
};

TEST_F(MailServiceClientTest, NothingIsFetchedBeforeGameLoadedAndForcedReadsShareOneRequest) {
    AnswerGame(List(R"("StandardLetters":[)" + Standard("m1", 4000000000) + "]"));
    // Before the game is loaded, an unforced read answers from the empty cache and sends nothing.
    EXPECT_TRUE(Read(false).empty());
    EXPECT_EQ(MailListRequests(), 0u);

    Client::ServiceBus::Instance().Publish(Client::EventGameLoaded());
    Settle();
    EXPECT_EQ(MailListRequests(), 1u);
    EXPECT_EQ(Ids(Mail().Cache()), std::vector<std::string>{"m1"});
    EXPECT_EQ(cacheChanged_, 1);

    // Both reads start before a frame runs, so the second finds the first one's request still
    // under way and waits on it. The total is 2: one from loading, one shared.
    auto first = Mail().GetMailsAsync(true);
    auto second = Mail().GetMailsAsync(true);
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(MailListRequests(), 2u);
    EXPECT_EQ(Ids(first.Result()), Ids(second.Result()));
    // A non-forced read with nothing announced stays local.
    Read(false);
    EXPECT_EQ(MailListRequests(), 2u);
}

// A season that ends brings its reward letter, so the list is fetched again in the background.
TEST_F(MailServiceClientTest, AnArenaOrBossSeasonExpiryFetchesTheListAgain) {
    AnswerGame(List(R"("StandardLetters":[)" + Standard("m1", 4000000000) + "]"));
    Mail();  // made and listening
    // No read is asked for here; the event by itself has to cause the request.
    Client::ServiceBus::Instance().Publish(Client::EventPvpSeasonExpired("s", 4));
    Settle();
    EXPECT_EQ(MailListRequests(), 1u);
    Client::ServiceBus::Instance().Publish(Client::EventBossSeasonExpired());
    Settle();
    EXPECT_EQ(MailListRequests(), 2u);
}

TEST_F(MailServiceClientTest, ANewMailAnnouncementRaisesTheBadgeAndTheNextReadFetchesAndResetsIt) {
    AnswerGame(List(R"("StandardLetters":[)" + Standard("m1", 4000000000) + "]"));
    // A forced read fetches even though the game-loaded event was never published.
    Read(true);
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 1);

    Client::ServiceBus::Instance().Publish(Client::Net::NetNewMailResponse(3));
    // The badge adds the announced letters to the gatherable ones in the cache: 1 + 3 = 4.
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 4);
    // The announcement makes even an unforced read go to the server. Once the list has arrived the
    // announced 3 are dropped, leaving the one cached reward.
    Read(false);
    EXPECT_EQ(MailListRequests(), 2u);
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 1);

    // A race change also makes the next read fetch.
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventRaceChanged({"r-1"}));
    // Third request in all: the forced read, the one after the announcement, and this one.
    Read(false);
    EXPECT_EQ(MailListRequests(), 3u);
}

TEST_F(MailServiceClientTest, TheMailBadgeCountsRewardsToGatherAndNewLetters) {
    // The badge source gets its services through the locator, so the locator needs the meta as its
    // parent first. The inner scope destroys the badge before the parent is taken away again.
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    {
        Client::MailReminderSource badge;
        int raised = 0;
        badge.Updated().Subscribe([&raised] { ++raised; });
        EXPECT_EQ(badge.Get(), Client::ReminderData::EmptyInstance);
        // Two letters but one reward: m2 has nothing to gather, so the counter shows 1.
        AnswerGame(List(R"("StandardLetters":[)" + Standard("m1", 4000000000) + "," +
                        Standard("m2", 4000000000, false) + "]"));
        Read(true);
        // A lower bound, since the test does not fix how many times one fetch raises the signal;
        // only that it does.
        EXPECT_GE(raised, 1);
        EXPECT_EQ(badge.Get(), Client::ReminderData::CreateCounter(1));
        const int before = raised;
        Client::ServiceBus::Instance().Publish(Client::Net::NetNewMailResponse(2));
        EXPECT_GT(raised, before);
        // One reward to gather plus two announced letters.
        EXPECT_EQ(badge.Get(), Client::ReminderData::CreateCounter(3));
    }
    Client::ServiceLocator::Instance().SetParent(nullptr);
}

TEST_F(MailServiceClientTest, AFailedFetchReachesEveryWaiterAndChangesNothing) {
    AnswerGame(List(R"("StandardLetters":[)" + Standard("m1", 4000000000) + "]"));
    Read(true);
    Client::ServiceBus::Instance().Publish(Client::Net::NetNewMailResponse(2));
    const int changes = cacheChanged_;

    // An empty answer makes the next fetch fail.
    AnswerGame("");
    // The pending announcement forces this unforced read to fetch, and the forced one joins it.
    // That is why the total below is 2 and both tasks carry the same failure.
    auto first = Mail().GetMailsAsync(false);
    auto second = Mail().GetMailsAsync(true);
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(MailListRequests(), 2u);
    for (const auto* task : {&first, &second}) {
        try {
            task->Result();
            ADD_FAILURE() << "no failure";
        } catch (const Ember::Exception& e) {
            EXPECT_STREQ(e.what(), "No events after NetGetMailList");
        }
    }
    EXPECT_EQ(Ids(Mail().Cache()), std::vector<std::string>{"m1"});
    // The failed fetch leaves the announced count alone: 1 cached reward + 2 announced = 3. The
    // announcement is still pending too, which is why the unforced read further down sends a
    // request.
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 3);
    EXPECT_EQ(cacheChanged_, changes);
    // The next read that needs a request sends a new one.
    AnswerGame(List(R"("StandardLetters":[])"));
    // A reply with an empty list is a success, unlike the empty answer before it, and it clears
    // the cache.
    EXPECT_TRUE(Read(false).empty());
    EXPECT_EQ(MailListRequests(), 3u);
}

TEST_F(MailServiceClientTest, TheCacheHoldsStandardBossTournamentArenaRaceAndSkipsAbsentLists) {
    struct Case {
        std::string label, members;
        std::vector<std::string> order;
    };
    // The members are given in another order than the expected one, so a cache that merely
    // followed the reply would fail.
    const std::vector<Case> cases{
        {"boss, tournament, standard",
         R"("BossLetters":[)" + Boss("b1") + R"(],"TournamentLetters":[)" + Tournament("t1") +
             R"(],"StandardLetters":[)" + Standard("s1", 4000000000) + "," + Standard("s2", 4000000000) + "]",
         {"s1", "s2", "b1", "t1"}},
        {"race, arena, standard",
         R"("RaceLetters":[)" + Race("r1") + R"(],"ArenaLetters":[)" + Arena("a1") + R"(],"StandardLetters":[)" +
             Standard("s1", 4000000000) + "]",
         {"s1", "a1", "r1"}},
        {"none", "", {}},
    };
    // The cases share one client, so each fetch has to replace the letters of the case before. The
    // last one, with no lists at all, must end empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        AnswerGame(List(c.members));
        EXPECT_EQ(Ids(Read(true)), c.order);
    }
}

TEST_F(MailServiceClientTest, LettersGoOnceTheServerTimeIsPastTheirExpiry) {
    const int64_t now = ServerNow;
    // Three letters around the boundary: one second past, exactly at, and 100 seconds ahead of the
    // clock.
    AnswerGame(List(R"("StandardLetters":[)" + Standard("old", now - 1) + "," + Standard("now", now) + "," +
                    Standard("later", now + 100) + "]"));
    Read(true);
    const int changes = cacheChanged_;
    SetNow(now);
    Mail().UpdateExpired();
    // The comparison is strict: a letter whose expiry equals the server time stays for now.
    EXPECT_EQ(Ids(Mail().Cache()), (std::vector<std::string>{"now", "later"}));
    EXPECT_EQ(cacheChanged_, changes + 1);
    Mail().UpdateExpired();
    // A pass that removes nothing raises no change, so listeners are not woken on each tick.
    EXPECT_EQ(cacheChanged_, changes + 1);

    // The repeating unscaled tick does the same every 3 s.
    SetNow(now + 50);
    RunFrames(2, 1.6);
    // At now + 50 the letter that stood on the boundary is past its expiry, while the one at now +
    // 100 is not.
    EXPECT_EQ(Ids(Mail().Cache()), std::vector<std::string>{"later"});
}

TEST_F(MailServiceClientTest, GatheredMarksLastUntilTheNextFetchAndRemovalDropsTheLetter) {
    AnswerGame(List(R"("StandardLetters":[)" + Standard("s1", 4000000000) + "," + Standard("s2", 4000000000) + "]"));
    Read(true);
    EXPECT_FALSE(Mail().IsRewardGathered("s1"));
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 2);

    auto& bus = Client::ServiceBus::Instance();
    // The event stands in for the meta's own gather command. The mark is set within the publish;
    // no frame is run in between.
    bus.Publish(Meta::BusEvents::EventMailRewardGathered("s1"));
    EXPECT_TRUE(Mail().IsRewardGathered("s1"));
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 1);
    bus.Publish(Meta::BusEvents::EventMailRemoved("s2"));
    EXPECT_EQ(Ids(Mail().Cache()), std::vector<std::string>{"s1"});
    // An id no longer cached offers nothing to gather.
    EXPECT_TRUE(Mail().IsRewardGathered("s2"));

    // The server's reply still calls s1 ungathered, and a fetched list replaces the local marks,
    // so the letter can be gathered again.
    Read(true);
    EXPECT_FALSE(Mail().IsRewardGathered("s1"));
}

TEST_F(MailServiceClientTest, StandardAndTournamentLettersAnswerWithoutAWrapper) {
    // s1 arrives already gathered by its own flag, while t1 has no flag and counts as open, so the
    // badge count is 1.
    AnswerGame(List(R"("StandardLetters":[)" + Standard("s1", 4000000000, true, true) + R"(],"TournamentLetters":[)" +
                    Tournament("t1") + "]"));
    Read(true);
    const auto standard = Mail().GetMailFromCache("s1");
    const auto tournament = Mail().GetMailFromCache("t1");
    ASSERT_TRUE(standard && tournament);
    EXPECT_EQ(Mail().GetMailWithAvailableRewardsCount(), 1);
    EXPECT_TRUE(Mail().IsRewardGathered("s1"));
    EXPECT_FALSE(Mail().IsRewardGathered("t1"));
    EXPECT_EQ(Mail().GetMailHeader(*standard), "News");
    EXPECT_EQ(Mail().GetMailText(*standard), std::vector<std::string>{"Hello"});
    EXPECT_EQ(Mail().GetMailHeader(*tournament), "");
    // Absent text gives one empty entry, not an empty list.
    EXPECT_EQ(Mail().GetMailText(*tournament), std::vector<std::string>{""});
    try {
        // These letters have no data type that a wrapper serves, so asking for one throws. The
        // client has to read their header, text and state directly, as checked above.
        Wrappers().GetWrapper(*standard);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "MailDataType.None in not supported");
    }
}

TEST_F(MailServiceClientTest, SeasonLettersFollowTheRewardHistoriesOrTheirOwnFlag) {
    // The arena history gets one season with 10 gold still to take and one created with no rewards
    // at all, which leaves nothing to gather and so counts as done.
    auto& pvp = Get<Meta::Managers::PvpRewardManager>();
    Meta::Managers::PvpRewardManager::RewardMap league;
    league.Add("gold", 10);
    pvp.CreateRewardEntryIfAvailable("s-open", 4, 1, 2, 12, 50, "league_bronze", 10, league, {});
    pvp.CreateRewardEntryIfAvailable("s-done", 3, 1, 2, 12, 50, "league_bronze", 10, {}, {});
    auto& boss = Get<Meta::Managers::BossRewardsManager>();
    // Boss seasons 3 and 5 both get an entry, and only season 5 has its reward applied.
    boss.CreateRewardEntryIfAvailable(3, 1, 2, 4, std::nullopt);
    boss.CreateRewardEntryIfAvailable(5, 1, 2, 4, std::nullopt);
    boss.ApplySeasonReward(5, Meta::Economy::CurrencyChangeInfo());
    // Where a history entry exists, the letter's flag says the opposite of it: a-open claims
    // gathered, a-done does not. The result therefore shows which of the two was used.
    AnswerGame(List(R"("ArenaLetters":[)" + Arena("a-open", "s-open", true) + "," + Arena("a-done", "s-done") + "," +
                    Arena("a-none", "s-none", true) + R"(],"BossLetters":[)" + Boss("b-open", 3, true) + "," +
                    Boss("b-done", 5) + "," + Boss("b-none", 8, true) + "]"));
    Read(true);
    struct Case {
        std::string id;
        bool gathered;
    };
    // With an entry, the history decides. Without one, as for season key s-none and boss season 8,
    // the letter's own flag stands.
    for (const auto& c : std::vector<Case>{{"a-open", false}, {"a-done", true}, {"a-none", true},
                                           {"b-open", false}, {"b-done", true}, {"b-none", true}}) {
        EXPECT_EQ(Mail().IsRewardGathered(c.id), c.gathered) << c.id;
    }
    // The local mark holds over the history.
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventMailRewardGathered("a-open"));
    // The same letter read as open a moment ago; its history entry has not changed, only the local
    // mark.
    EXPECT_TRUE(Mail().IsRewardGathered("a-open"));
}

}  // namespace
}  // namespace MailTesting
