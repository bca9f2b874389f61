// The clan chest: the chest state cached per last claim, the claim through the client command
// processor, the day's wait after a claim in another clan, the chest points, and no claim
// token or signed claim in any log line.

#include "client/features/clans/ClanChestService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "meta/economy/ClanChestManager.h"
#include "records/economy/ClanChestManagerSaveData.h"
#include "support/UnsignedToken.h"

namespace ClanTesting {
namespace {

using namespace Client;
using ChestSave = Meta::Managers::SaveData::Clan::ClanChestManagerSaveData;

// The first read of a player without a claim: no clan id is sent as null, and the missing chest id
// as -1.
const std::string FirstChestRequest = R"({"ClanGetChest":{"LastClaimedClanId":null,"LastClaimedChestId":-1}})";
// A recognizable text, so that the log test can search for it in everything shown.
const std::string ClaimToken = "claim-7f3a9c";

// Wraps responses into a complete body for the server routes, which are given whole bodies. Answer
// takes the bare responses instead.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

std::string Chest(int chestId) {
    return R"({"ClanGetChestResponse":{"ChestId":)" + std::to_string(chestId) + R"(,"ClaimToken":")" + ClaimToken +
           R"(","StartPoints":0,"EndPoints":500,"ConfigChestKey":"chest_troops_small"}})";
}

// The payload carries the clan and chest being claimed. The clan id reaches the client only
// through this token, so the saved last claim shows that it was read from here.
std::string SignedClaim(const std::string& clanId, int chestId) {
    return TestSupport::UnsignedToken(R"({"clanId":")" + clanId + R"(","chestId":)" + std::to_string(chestId) +
                                      R"(,"chestConfigKey":"chest_heroes"})");
}

std::string Claimed(const std::string& signedClaim) {
    return R"({"ClanClaimChestResponse":{"ClanChestJournalClaimToken":")" + signedClaim + R"(","ChestId":"3"}})";
}

// Resolves the chest service from the meta container and counts what it announces on the bus. The
// helpers turn a finished call into text, so success and failure compare in one line.
class ClanChestServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        meta_->Register<ClanMyClanService>();
        meta_->Register<ClanChestPointsService>();
        meta_->Register<ClanChestService>();
        service_ = meta_->GetInstance<ClanChestService>();
        auto& bus = ServiceBus::Instance();
        // The bus is a shared instance that outlives the test, so each subscription needs the
        // matching Unsubscribe in TearDown. Otherwise a later event would call into a destroyed
        // fixture.
        bus.Subscribe<EventClanChestChanged>(this, &ClanChestServiceTest::OnChanged);
        bus.Subscribe<EventClanChestPointsChanged>(this, &ClanChestServiceTest::OnPoints);
        RunFrames(1);
    }
    void TearDown() override {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventClanChestChanged>(this, &ClanChestServiceTest::OnChanged);
        bus.Unsubscribe<EventClanChestPointsChanged>(this, &ClanChestServiceTest::OnPoints);
        service_.reset();
        ClanFixture::TearDown();
    }
    void OnChanged(const EventClanChestChanged&) { ++changed_; }
    void OnPoints(const EventClanChestPointsChanged& event) { points_.push_back(event.Points); }

    // Without arguments this asks as a player who has never claimed. The result is read only when
    // there is no failure, since reading it after one would throw.
    std::string Load(std::optional<std::string> clanId = std::nullopt, int32_t chestId = -1) {
        auto call = service_->GetChest(std::move(clanId), chestId);
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : "chest " + std::to_string(call.Result().ChestId);
    }
    // Gives "none" for a claim that went through, and the exception's type and text otherwise.
    std::string Claim(const std::string& token = ClaimToken) {
        auto call = service_->ClaimChest(token);
        RunUntilDone(call);
        return Seen(Failure(call));
    }
    size_t RequestsOf(const std::string& name) const {
        size_t count = 0;
        // rfind with position 0 tests only the start of the request, and the closing quote is part
        // of the prefix, so a longer name that begins the same way isn't counted.
        for (const auto& request : ClanRequests()) count += request.rfind("{\"" + name + "\"", 0) == 0 ? 1 : 0;
        return count;
    }
    // Every console line of the test, and the texts of the popups asked for.
    std::string EverythingShown() const {
        std::string all;
        for (const auto& line : engine_->ConsoleLines()) all += line.Text + "\n";
        for (const auto& activation : UIManager::Instance()->Activations()) {
            // Activations with another kind of setup give null here and add no text.
            if (const auto* setup = activation.SetupAs<UISetupPopupException>()) {
                all += setup->WindowCaption + "\n" + setup->WindowDescription + "\n";
                for (const auto& code : setup->Codes) all += code + "\n";
            }
        }
        return all;
    }

    std::shared_ptr<ClanChestService> service_;
    int changed_ = 0;
    std::vector<int64_t> points_;
};

TEST_F(ClanChestServiceTest, CallersWithOneKeyShareOneRequestAndAChestIsKeptWithoutDeadline) {
    Answer(Chest(3));
    // Both calls are made before a frame runs, with the same key, so one request has to serve both
    // and the change is announced once.
    auto first = service_->GetChest(std::nullopt, -1);
    auto second = service_->GetChest(std::nullopt, -1);
    RunUntilDone(first);
    RunUntilDone(second);
    EXPECT_EQ(first.Result().ChestId, 3);
    EXPECT_EQ(second.Result().ClaimToken, ClaimToken);
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{FirstChestRequest});
    EXPECT_EQ(changed_, 1);
    // A successful chest has no expiry: even this much later it comes from the cache, with no new
    // request or announcement.
    Step(100000);
    EXPECT_EQ(Load(), "chest 3");
    EXPECT_EQ(RequestsOf("ClanGetChest"), 1u);
    EXPECT_EQ(changed_, 1);
    // Another key is another entry.
    EXPECT_EQ(Load(std::string("A"), 2), "chest 3");
    EXPECT_EQ(ClanRequests().back(), R"({"ClanGetChest":{"LastClaimedClanId":"A","LastClaimedChestId":2}})");
}

TEST_F(ClanChestServiceTest, AFailureIsAnsweredForFiveSecondsThenTheTickRemovesIt) {
    const struct {
        const char* name;
        std::string responses;
        std::string seen;
    } cases[] = {
        {"an error answer", R"({"ClanGetChestErrorResponse":{"Code":7}})",
         "ClanGetChestException: Clan Get Chest Exception (c6cc07)"},
        {"no answer", "", "InternalLogicErrorException: Clan Get Chest Error (c524)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.responses);
        const size_t before = RequestsOf("ClanGetChest");
        EXPECT_EQ(Load(), c.seen);
        // After five seconds the failure is still answered from the cache, so the request count
        // has grown by only one over two loads.
        Step(5);
        EXPECT_EQ(Load(), c.seen);
        EXPECT_EQ(RequestsOf("ClanGetChest"), before + 1);
        // Zeroed just before the sixth second, so the 1 below can only come from the tick that
        // removes the failed entry.
        changed_ = 0;
        Step(1);
        EXPECT_EQ(changed_, 1);
    }
    Answer(Chest(4));
    // With the failed entry gone, the same key asks the server again and gets the new chest.
    EXPECT_EQ(Load(), "chest 4");
}

TEST_F(ClanChestServiceTest, AnEntryStillInFlightAfterTheReserveIsCancelledAndRemoved) {
    Answer(Chest(3));
    auto call = service_->GetChest(std::nullopt, -1);
    // No result has been taken up yet when the clock jumps, so the tick finds the entry unfinished
    // after 31 seconds, cancels it and announces the removal.
    Step(31);
    EXPECT_EQ(changed_, 1);
    RunUntilDone(call);
    EXPECT_EQ(Seen(Failure(call)), "OperationCanceledException: The operation was canceled.");
    EXPECT_EQ(Load(), "chest 3");
    // The cancelled call's request counts as well, and the load after it needs a second one
    // because no entry was left.
    EXPECT_EQ(RequestsOf("ClanGetChest"), 2u);
}

TEST_F(ClanChestServiceTest, AClanChangeOrAClaimEmptiesTheCache) {
    const std::vector<std::pair<std::string, std::function<void()>>> invalidations{
        {"my clan changed", [] { ServiceBus::Instance().Publish(EventClanMyClanChanged()); }},
        {"chest claimed", [] { ServiceBus::Instance().Publish(Meta::BusEvents::EventClanChestClaimed()); }},
    };
    Answer(Chest(3));
    EXPECT_EQ(Load(), "chest 3");
    size_t requests = 1;
    // Each event must empty the cache at once: changed_ is checked before any frame runs, and the
    // next load has to add exactly one request.
    for (const auto& [name, invalidate] : invalidations) {
        SCOPED_TRACE(name);
        changed_ = 0;
        invalidate();
        EXPECT_EQ(changed_, 1);
        EXPECT_EQ(Load(), "chest 3");
        EXPECT_EQ(RequestsOf("ClanGetChest"), ++requests);
    }
}

TEST_F(ClanChestServiceTest, AClaimJournalsTheSignedClaimAndEmptiesTheChestCache) {
    const std::string signedClaim = SignedClaim("A", 3);
    // Chest and claim requests get separate routes, because the test loads, claims and loads
    // again, and one fixed answer couldn't serve both.
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanGetChest")", {.Body = Reply(Chest(3))});
    server_.RouteWhenBodyHas("POST", "/clan", R"("ClanClaimChest")", {.Body = Reply(Claimed(signedClaim))});
    EXPECT_EQ(Load(), "chest 3");
    // Remembers where the journal stands, so that only commands added by the claim are compared.
    const size_t journal = JournalSize();
    changed_ = 0;
    EXPECT_EQ(Claim(), "none");
    EXPECT_FALSE(service_->IsClaimInProcess());
    EXPECT_EQ(ClanRequests().back(), R"({"ClanClaimChest":{"ClaimToken":")" + ClaimToken + R"("}})");
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"ClanClaimChestCommand"});
    // The command stores the signed claim from the server's answer, not the claim token the client
    // sent.
    EXPECT_NE(journal_->GetJournal().back()->CommandData.find(signedClaim), std::string::npos);
    EXPECT_EQ(Section<ChestSave>().LastClaimedClanId, "A");
    EXPECT_EQ(changed_, 1);
    // The next read asks with the new last claim.
    EXPECT_EQ(Load(std::string("A"), 3), "chest 3");
    EXPECT_EQ(ClanRequests().back(), R"({"ClanGetChest":{"LastClaimedClanId":"A","LastClaimedChestId":3}})");
}

TEST_F(ClanChestServiceTest, ClaimFailures) {
    const std::string signedClaim = SignedClaim("A", 3);
    const struct {
        const char* name;
        std::string responses;
        std::string seen;
    } cases[] = {
        {"a refusal beside a claim answer", R"({"ClanClaimChestErrorResponse":{"Code":5}},)" + Claimed(signedClaim),
         "ClanClaimChestException: Error claiming clan chest ***:UserNotMatched (c605)"},
        {"no claim answer", "", "Exception: No claim clan chest response"},
    };
    const size_t journal = JournalSize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer(c.responses);
        EXPECT_EQ(Claim(), c.seen);
    }
    // Neither failure may leave a command in the journal.
    EXPECT_EQ(JournalSize(), journal);
}

TEST_F(ClanChestServiceTest, ASecondClaimWhileOneRunsFailsAtOnce) {
    Answer(Claimed(SignedClaim("A", 3)));
    auto first = service_->ClaimChest(ClaimToken);
    // The flag is already set when ClaimChest returns, before any frame, and that is what lets the
    // next call be refused.
    EXPECT_TRUE(service_->IsClaimInProcess());
    auto second = service_->ClaimChest(ClaimToken);
    // The second call must come back already failed, without a frame being run. It sends nothing,
    // so only one request is counted at the end.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(Seen(Failure(second)), "InvalidOperationException: A clan chest claim is already in process");
    RunUntilDone(first);
    EXPECT_EQ(Seen(Failure(first)), "none");
    EXPECT_FALSE(service_->IsClaimInProcess());
    EXPECT_EQ(RequestsOf("ClanClaimChest"), 1u);
}

TEST_F(ClanChestServiceTest, TheMetaCooldownRefusalIsTheClaimsFailure) {
    auto& save = Section<ChestSave>();
    // The last claim was in clan B ten seconds ago and the new one is for clan A, so the day's
    // wait applies. The server accepts the claim, but the meta rule refuses it, and the saved
    // claim stays B.
    save.LastClaimedClanId = "B";
    save.LastClaimedChestTimestamp = cloud_->Timestamp() - 10;
    Answer(Claimed(SignedClaim("A", 3)));
    EXPECT_EQ(Claim(), "GameLogicMetaException: Chest cooldown");
    EXPECT_EQ(save.LastClaimedClanId, "B");
}

TEST_F(ClanChestServiceTest, NeitherTokenReachesALogLineOrAPopup) {
    const std::string signedClaim = SignedClaim("A", 3);
    // Sends the first failure on to a popup, so that popup texts are searched along with the
    // console lines.
    ClanExceptionHandler handler(
        [](const std::exception_ptr& e, const std::string& description, const std::vector<std::string>& codes) {
            ClanErrorHandlerService::ShowErrorPopup(e, description, codes);
        },
        true);
    // Refused by the server, refused by the meta rules, then accepted.
    Answer(R"({"ClanClaimChestErrorResponse":{"Code":4}})");
    auto refused = service_->ClaimChest(ClaimToken);
    RunUntilDone(refused);
    ExceptionExtensionHandle::Handle(Failure(refused), handler);
    auto& save = Section<ChestSave>();
    save.LastClaimedClanId = "B";
    save.LastClaimedChestTimestamp = cloud_->Timestamp() - 10;
    Answer(Claimed(signedClaim));
    auto cooled = service_->ClaimChest(ClaimToken);
    RunUntilDone(cooled);
    // The second failure takes the other way out, printed to the console without a popup.
    ClanErrorHandlerService::PrintException(Failure(cooled), "claim", {});
    // Without a last clan there is no wait, so the third claim goes through and its signed claim
    // passes the whole path.
    save.LastClaimedClanId.reset();
    EXPECT_EQ(Claim(), "none");

    // The two checks for text that must be there come first: without them an empty capture would
    // let the two absence checks pass.
    const std::string shown = EverythingShown();
    EXPECT_NE(shown.find("ClanClaimChest"), std::string::npos);  // the transport's lines are there
    EXPECT_NE(shown.find("c604"), std::string::npos);
    EXPECT_EQ(shown.find(ClaimToken), std::string::npos);
    EXPECT_EQ(shown.find(signedClaim), std::string::npos);
}

TEST_F(ClanChestServiceTest, TheCooldownFollowsAClaimInAnotherClanForADay) {
    auto& save = Section<ChestSave>();
    Answer(R"({"ClanMyClanResponse":{"ClanId":"B"}})");
    // Any clan reply can name the player's clan, so this unrelated request is enough to put the
    // player in clan B.
    OtherClanBatch();
    const auto check = [this] {
        auto call = service_->CheckChestInCooldown();
        RunUntilDone(call);
        return call.Result();
    };
    // None, or the last claim in the player's own clan: no wait, no mark.
    EXPECT_FALSE(check());
    save.LastClaimedClanId = "B";
    save.LastClaimedChestTimestamp = cloud_->Timestamp() - 10;
    EXPECT_FALSE(check());
    EXPECT_EQ(service_->ChestCooldownTimestamp(), 0);

    // One second short of a day ago: the wait still holds and ends at claimedAt + 86400, which is
    // the current time plus 1.
    const int64_t claimedAt = cloud_->Timestamp() - 86399;
    save.LastClaimedClanId = "A";
    save.LastClaimedChestTimestamp = claimedAt;
    changed_ = 0;
    EXPECT_TRUE(check());
    EXPECT_EQ(service_->ChestCooldownTimestamp(), claimedAt + 86400);
    save.LastClaimedClanId = "B";
    EXPECT_FALSE(check());  // the mark stays until the tick
    EXPECT_EQ(service_->ChestCooldownTimestamp(), claimedAt + 86400);
    EXPECT_EQ(changed_, 0);
    // The clock reaches the stored end, so the tick clears the mark and announces it once.
    Step(1);
    EXPECT_EQ(service_->ChestCooldownTimestamp(), 0);
    EXPECT_EQ(changed_, 1);
    // Clan A is again another clan than the player's, but exactly 86400 seconds have passed, and
    // at that point the wait is over.
    save.LastClaimedClanId = "A";
    EXPECT_FALSE(check());  // at claim + 86400
}

TEST_F(ClanChestServiceTest, PointsFromAnyClanReplyAreAnnouncedWhenTheyChange) {
    auto& points = Get<ClanChestPointsService>();
    EXPECT_EQ(points.StoredPoints, 0);
    // The points come beside another answer in the same reply, and no chest request is needed for
    // them to be stored and announced.
    Answer(R"({"ClanChestPointsResponse":{"Points":250}},{"ClanMyClanResponse":{"ClanId":"B"}})");
    OtherClanBatch();
    EXPECT_EQ(points.StoredPoints, 250);
    EXPECT_EQ(points_, std::vector<int64_t>{250});
    // The same reply brings 250 again. As the value is unchanged, no second event follows.
    OtherClanBatch();
    EXPECT_EQ(points_, std::vector<int64_t>{250});
}

TEST_F(ClanChestServiceTest, TearDownStopsListeningAndFreesTheTimer) {
    service_->TearDown();
    // Either event would normally empty the cache and announce it, so a count of 0 shows that both
    // subscriptions are gone.
    ServiceBus::Instance().Publish(EventClanMyClanChanged());
    ServiceBus::Instance().Publish(Meta::BusEvents::EventClanChestClaimed());
    EXPECT_EQ(changed_, 0);
    RunFrames(1);
    auto next = std::make_shared<ClanChestService>();
    next->Initialize(Locator());
    RunFrames(1);
    Answer("");
    auto call = next->GetChest(std::nullopt, -1);
    RunUntilDone(call);
    // The empty answer leaves a failed entry, which the new service's tick removes after its five
    // seconds. The one announcement shows that its timer runs.
    Step(6);
    EXPECT_EQ(changed_, 1);
    // This service was made by hand and not resolved from the container, so the test ends it
    // itself.
    next->TearDown();
}

}  // namespace
}  // namespace ClanTesting
