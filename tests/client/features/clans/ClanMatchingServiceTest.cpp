// The recommended clan list kept for an hour whatever the region, its failures and the tick;
// and clan search, which always asks.

#include "client/features/clans/ClanMatchingService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/features/clans/ClanSearchService.h"

namespace ClanTesting {
namespace {

using Client::ClanList;
using Client::ClanMatchingService;
using Client::ClanSearchService;

// Drives the recommended clan list and the clan search against scripted replies and a clock that a
// test moves by hand. The list service holds one result, a list or a failure, until a deadline
// that its tick watches; when the tick drops it, listChanged rises and the next call asks the
// server again. The search service holds nothing for later calls. Both are created and initialized
// here directly, and their results are turned into short strings for comparison.
std::string List(const std::string& name, const std::vector<std::string>& ids) {
    std::string clans;
    for (const auto& id : ids) {
        clans += (clans.empty() ? "" : ",") + std::string(R"({"ClanId":")") + id + R"(","MembersCount":5,"Rating":10})";
    }
    return "{\"" + name + "\":{\"Clans\":[" + clans + "]}}";
}
std::string Matching(const std::vector<std::string>& ids) { return List("ClanMatchingResponse", ids); }
std::string Search(const std::vector<std::string>& ids) { return List("ClanSearchResponse", ids); }

// A result always begins with a bracket, so [a,b] for two clans and [] for none. The tests tell a
// list from a failure text by that first character.
std::string Ids(const ClanList& list) {
    std::string out;
    for (const auto& entry : *list) out += (out.empty() ? "" : ",") + entry.ClanId.value_or("?");
    return "[" + out + "]";
}

class ClanMatchingServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        matching_ = std::make_shared<ClanMatchingService>();
        matching_->Initialize(Locator());
        search_ = std::make_shared<ClanSearchService>();
        search_->Initialize(Locator());
        RunFrames(1);  // the tick entry runs from the frame after its registration
    }
    void TearDown() override {
        matching_.reset();
        search_.reset();
        ClanFixture::TearDown();
    }
    std::string Get(const std::string& region) {
        auto call = matching_->GetClanList(region);
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : Ids(call.Result());
    }
    std::string Find(const std::string& query) {
        auto call = search_->SearchClans(query);
        RunUntilDone(call);
        const auto failure = Failure(call);
        return failure ? Seen(failure) : Ids(call.Result());
    }

    std::shared_ptr<ClanMatchingService> matching_;
    std::shared_ptr<ClanSearchService> search_;
};

TEST_F(ClanMatchingServiceTest, TheListIsServedForAnyRegionWithinItsHour) {
    Answer(Matching({"a", "b"}));
    EXPECT_EQ(Get("EU"), "[a,b]");
    // The deadline is tested to the second: at 3599 and 3600 the list is still held, and at 3601
    // the tick drops it. The call for US in between gets the list that was loaded for EU.
    Step(3599);
    EXPECT_EQ(Get("US"), "[a,b]");
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{R"({"ClanMatching":{"RegionId":"EU"}})"});
    EXPECT_EQ(Seeds(), std::vector<std::string>{"u-4242"});
    EXPECT_EQ(events_.listChanged, 0);

    // Dropped once its hour is past, with the event; the next call asks again.
    Step(1);
    EXPECT_EQ(events_.listChanged, 0);
    Step(1);
    EXPECT_EQ(events_.listChanged, 1);
    Answer(Matching({"c"}));
    EXPECT_EQ(Get("US"), "[c]");
    EXPECT_EQ(ClanRequests().back(), R"({"ClanMatching":{"RegionId":"US"}})");
}

TEST_F(ClanMatchingServiceTest, AFailureIsServedForFiveSecondsThenTheTickAnnouncesItsEnd) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"no list", "NoServerResponseException: Clan List Exception (c404)"},
        {"refused batch", ""},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        // The last step of the previous case raised this counter, so it starts from zero for each
        // case.
        events_.listChanged = 0;
        if (name == "no list") {
            Answer("");
        } else {
            server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
        }
        const size_t sent = ClanRequests().size();
        const std::string failed = Get("EU");
        if (!expected.empty()) {
            EXPECT_EQ(failed, expected);
        }
        // The text of a refused batch is not fixed here, so the check is just that the result is
        // not a list.
        EXPECT_NE(failed.rfind('[', 0), 0u) << failed;
        // After exactly five seconds the same failure is still served, without a second request.
        // The sixth second lets the tick drop it and announce that asking again is worthwhile.
        Step(5);
        EXPECT_EQ(Get("EU"), failed);
        EXPECT_EQ(ClanRequests().size(), sent + 1);
        EXPECT_EQ(events_.listChanged, 0);
        Step(1);
        EXPECT_EQ(events_.listChanged, 1);
    }
    Answer(Matching({"a"}));
    EXPECT_EQ(Get("EU"), "[a]");
}

TEST_F(ClanMatchingServiceTest, AnUnaskedListIsHeldAndAnnounced) {
    Answer(Matching({"x"}));
    OtherClanBatch();
    // Nobody had called for a list, so its arrival is announced, unlike the answer to a caller's
    // own request in the first test.
    EXPECT_EQ(events_.listChanged, 1);
    EXPECT_EQ(Get("EU"), "[x]");
    // A newer one replaces it, announced again.
    Answer(Matching({"y"}));
    OtherClanBatch();
    EXPECT_EQ(events_.listChanged, 2);
    EXPECT_EQ(Get("EU"), "[y]");
    EXPECT_EQ(ClanRequests().size(), 2u);  // the two other batches only
}

TEST_F(ClanMatchingServiceTest, ARequestDroppedWhileItRunsFailsWithTheMatchingError) {
    // The reserve is an hour; a list held meanwhile by another reply is what the callers get.
    Answer("");
    auto sender = matching_->GetClanList("EU");
    auto waiter = matching_->GetClanList("EU");
    // Both calls are still waiting when the clock passes the reserve of 3600 seconds, so the tick
    // drops what they wait for. They then end with c522, not with the c404 that an empty reply
    // gives when the request was not dropped.
    Step(3601);
    EXPECT_EQ(events_.listChanged, 1);
    RunUntilDone(sender);
    RunUntilDone(waiter);
    EXPECT_EQ(Seen(Failure(sender)), "InternalLogicErrorException: Clan Matching Error (c522)");
    EXPECT_EQ(Seen(Failure(waiter)), "InternalLogicErrorException: Clan Matching Error (c522)");
}

TEST_F(ClanMatchingServiceTest, TearDownStopsTheTickAndANewInstanceRegistersItsOwn) {
    Answer("");
    Get("EU");
    matching_->TearDown();
    // The failure held since Get would have been announced after six seconds. Ten pass without an
    // event, so the tick entry ended with TearDown.
    Step(10);
    EXPECT_EQ(events_.listChanged, 0);
    auto next = std::make_shared<ClanMatchingService>();
    next->Initialize(Locator());
    RunFrames(2);
    // The new instance registers its tick while the old object still exists. If the old entry were
    // still there, the console would show this error.
    for (const auto& line : ConsoleErrors()) {
        EXPECT_EQ(line.find("entry with same key is alive"), std::string::npos) << line;
    }
    auto call = next->GetClanList("EU");
    RunUntilDone(call);
    Step(6);
    // Exactly one event comes, from the new instance; the old one, though not destroyed, adds
    // none.
    EXPECT_EQ(events_.listChanged, 1);
}

TEST_F(ClanMatchingServiceTest, EverySearchAsksAndAnEmptyReplyFails) {
    AnswerInTurn({Search({"a"}), Search({"b", "c"}), ""});
    EXPECT_EQ(Find("al"), "[a]");
    // The same query gives a different result the second time, so the first was not reused.
    EXPECT_EQ(Find("al"), "[b,c]");
    EXPECT_EQ(Find("zz"), "NoServerResponseException: Clan Search Exception (c404)");
    EXPECT_EQ(ClanRequests(), (std::vector<std::string>{R"({"ClanSearch":{"Query":"al"}})",
                                                        R"({"ClanSearch":{"Query":"al"}})",
                                                        R"({"ClanSearch":{"Query":"zz"}})"}));
    server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
    EXPECT_NE(Find("x").rfind('[', 0), 0u);
}

TEST_F(ClanMatchingServiceTest, OverlappingSearchesShareTheLatestResult) {
    Answer(Search({"n"}));
    auto older = search_->SearchClans("o");
    // The newer search starts before the older has ended. Two requests are counted, so it neither
    // joins nor cancels the one already running.
    auto newer = search_->SearchClans("n");
    RunUntilDone(older);
    RunUntilDone(newer);
    EXPECT_EQ(Ids(older.Result()), "[n]");
    EXPECT_EQ(Ids(newer.Result()), "[n]");
    EXPECT_EQ(ClanRequests().size(), 2u);
}

}  // namespace
}  // namespace ClanTesting
