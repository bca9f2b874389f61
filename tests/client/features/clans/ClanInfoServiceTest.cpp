// Clan infos filled by every info answer, loaded by id and emptied by a failed chat start.

#include "client/features/clans/ClanInfoService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanFixture.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"

namespace ClanTesting {
namespace {

using Client::ClanInfoService;

// Checks a cache of clan infos through the service that loads it, with the server's replies
// scripted as JSON by the two builders here. An info answer fills one shared map, a not-found
// answer takes a clan out of it, and callers hold that same map, so a later change shows in a
// result they got earlier. The tests therefore keep the first returned pointer and look through it
// again after another batch or a chat event.
std::string Info(const std::string& id, const std::string& name) {
    return R"({"ClanInfoResponse":{"ClanId":")" + id + R"(","Name":")" + name +
           R"(","Description":"d","Avatar":3,"AvatarColor":4,"HashCode":"h","RegionId":"EU"}})";
}
std::string NotFound(const std::string& id) { return R"({"ClanNotFoundResponse":{"ClanId":")" + id + R"("}})"; }

class ClanInfoServiceTest : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        service_ = std::make_shared<ClanInfoService>();
        service_->Initialize(Locator());
    }
    void TearDown() override {
        // The service goes first, because it was initialized with Locator() while the base fixture
        // was up.
        service_.reset();
        ClanFixture::TearDown();
    }
    std::shared_ptr<const Client::ClanInfoMap> Infos(std::vector<std::string> ids) {
        auto call = service_->GetClanInfos(std::move(ids));
        RunUntilDone(call);
        return call.Result();
    }
    static std::vector<std::string> Names(const Client::ClanInfoMap& infos) {
        std::vector<std::string> out;
        for (const auto& [id, info] : infos) out.push_back(id + "=" + info.Name.value_or("?"));
        return out;
    }

    std::shared_ptr<ClanInfoService> service_;
};

TEST_F(ClanInfoServiceTest, TheWholeCacheIsHandedOutAsALiveView) {
    Answer(Info("a", "Alpha") + "," + Info("b", "Beta"));
    const auto infos = Infos({"a", "b"});
    EXPECT_EQ(ClanRequests(), std::vector<std::string>{R"({"ClanInfo":{"ClanIds":["a","b"]}})"});
    EXPECT_EQ(Seeds(), std::vector<std::string>{"u-4242"});
    EXPECT_EQ(Names(*infos), (std::vector<std::string>{"a=Alpha", "b=Beta"}));
    const auto loaded = service_->GetLoadedInfo("a");
    EXPECT_TRUE(loaded.first);
    EXPECT_EQ(loaded.second.Avatar, 3);
    EXPECT_EQ(loaded.second.RegionId, "EU");

    // An info answer to any clan batch is stored, and shows through the view handed out.
    Answer(Info("c", "Gamma"));
    OtherClanBatch();
    EXPECT_EQ(Names(*infos), (std::vector<std::string>{"a=Alpha", "b=Beta", "c=Gamma"}));
    // An empty list answers the cache at once.
    const size_t sent = ClanRequests().size();
    // Comparing the raw pointers shows that this is the same map object, not a copy with equal
    // contents.
    EXPECT_EQ(Infos({}).get(), infos.get());
    EXPECT_EQ(ClanRequests().size(), sent);
}

TEST_F(ClanInfoServiceTest, ABlankIdIsLoggedAndStillSent) {
    // One id is good and the other is empty or white space. The blank one does not hold back the
    // request: each round adds one request and one console error.
    for (const std::string blank : {"", " \t"}) {
        SCOPED_TRACE("[" + blank + "]");
        const size_t sent = ClanRequests().size();
        const size_t logged = ConsoleErrors().size();
        Infos({"a", blank});
        EXPECT_EQ(ClanRequests().size(), sent + 1);
        ASSERT_EQ(ConsoleErrors().size(), logged + 1);
        EXPECT_NE(ConsoleErrors().back().find("Clan Empty Info Request"), std::string::npos);
        EXPECT_NE(ConsoleErrors().back().find("clanIds"), std::string::npos) << ConsoleErrors().back();
    }
}

TEST_F(ClanInfoServiceTest, GetOrLoadSendsOnlyForAnUnknownClanAndFailsWhenItIsNotFound) {
    Answer(Info("a", "Alpha"));
    auto first = service_->GetOrLoadInfo("a");
    RunUntilDone(first);
    EXPECT_EQ(first.Result().Name, "Alpha");
    auto again = service_->GetOrLoadInfo("a");
    RunUntilDone(again);
    EXPECT_EQ(again.Result().Name, "Alpha");
    EXPECT_EQ(ClanRequests().size(), 1u);

    // The call asks for z, but the reply names a as well. Answers are applied by the clan id they
    // carry, whether or not the running call asked for it.
    Answer(NotFound("a") + "," + NotFound("z"));
    auto missing = service_->GetOrLoadInfo("z");
    RunUntilDone(missing);
    EXPECT_EQ(Seen(Failure(missing)), "KeyNotFoundException: The given key 'z' was not present in the dictionary.");
    // The not-found answer also removed the clan held before.
    EXPECT_FALSE(service_->GetLoadedInfo("a").first);
    EXPECT_FALSE(service_->GetLoadedInfo("z").first);
}

TEST_F(ClanInfoServiceTest, OnlyAFailedChatStartEmptiesTheCache) {
    Answer(Info("a", "Alpha"));
    const auto infos = Infos({"a"});
    auto& bus = Client::ServiceBus::Instance();
    bus.Publish(Client::EventClanChatStartupStatusChanged(true));
    // A successful start leaves the map as it was. The failed one clears it in place, which is why
    // infos, fetched before, then reads as empty.
    EXPECT_EQ(infos->size(), 1u);
    bus.Publish(Client::EventClanChatStartupStatusChanged(false));
    EXPECT_TRUE(infos->empty());
    EXPECT_FALSE(service_->GetLoadedInfo("a").first);
}

TEST_F(ClanInfoServiceTest, ARequestFailureIsPassedOn) {
    // The batch itself fails with status 500 here, so there is no response object to read and the
    // error has to reach the caller through the task.
    server_.Route("POST", "/clan", {.Status = 500, .Body = "down"});
    auto call = service_->GetClanInfos({"a"});
    RunUntilDone(call);
    EXPECT_NE(Failure(call), nullptr);
}

}  // namespace
}  // namespace ClanTesting
