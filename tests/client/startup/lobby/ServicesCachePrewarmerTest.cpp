/*
 * Runs the cache prewarmer against a scripted server and checks which requests it sends, in which
 * order and how far apart. A test first scripts the replies by request name through Clan and Game,
 * then calls Run, which creates the prewarmer, steps the frames and turns the server's request log
 * into Call records. Names drops the frames so that the order can be compared as a plain list,
 * while the frames themselves give the gaps. Routes have to be in place before Run, because the
 * prewarmer starts there. Failures are read back from the console through PrewarmErrors.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../features/clans/ClanFixture.h"
#include "client/core/IArmyPowerCache.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/startup/ServicesCachePrewarmer.h"
#include "client/ui/framework/UIManager.h"

namespace {

// The text goes into the array as it is, so a caller with several responses has to separate them
// with commas. Reply("") gives a successful answer with an empty Responses array.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }

// The id "A" comes back in InfoA and MembersA, so the replies describe one and the same clan.
const std::string MyClanA = R"({"ClanMyClanResponse":{"ClanId":"A"}})";
const std::string NoClan = R"({"ClanNotInClanResponse":{}})";
const std::string InfoA =
    R"({"ClanInfoResponse":{"ClanId":"A","Name":"Alpha","Description":"d","Avatar":3,"AvatarColor":4,"HashCode":"h","RegionId":"EU"}})";
const std::string HistoryA = R"({"ClanChatHistoryResponse":{"Messages":[]}})";
const std::string MembersA =
    R"({"ClanMembersResponse":{"ClanId":"A","Members":[{"UserId":"u-4242","RoleId":"owner"}]}})";
const std::string ChestA =
    R"({"ClanGetChestResponse":{"ChestId":1,"ClaimToken":"t","StartPoints":0,"EndPoints":500,"ConfigChestKey":"chest_troops_small"}})";
const std::string Season6 =
    R"({"BossSeasonInfoResponse":{"BossId":"ash_golem","SeasonNumber":6,"StartAt":1,"FinishAt":1868024800,"Status":"Running"}})";
// Carries no season fields; after this answer the run is expected to stop before BossProgress and
// to log one error line.
const std::string SeasonUnavailable = R"({"BossSeasonUnavailableResponse":{}})";
const std::string Progress6 =
    R"({"BossProgressResponse":{"Damage":5,"Place":3,"Attempts":1,"MaxAttempts":5,"AttemptsResetAt":1868024800}})";

// A constant zero in place of the real power cache, so that its value cannot vary between tests.
class NoPower final : public Client::IArmyPowerCache {
public:
    int32_t GetCachedPower() override { return 0; }
};

// One request as the servers saw it: its name and the frame in which it arrived.
struct Call {
    std::string name;
    // Index in Run's own loop, starting at 0, not the engine's frame counter. Requests noticed
    // after the same step share it.
    int frame;
};

class ServicesCachePrewarmerTest : public ClanTesting::ClanFixture {
protected:
    // Registers the services but not the prewarmer itself: Run does that, which leaves a test time
    // to script its routes.
    void SetUp() override {
        ClanFixture::SetUp();
        meta_->Register<Client::IArmyPowerCache>(std::make_shared<NoPower>());
        meta_->Register<Client::JournalSaveService>();
        meta_->Register<Client::ClanMyClanService>();
        meta_->Register<Client::ClanInfoService>();
        meta_->Register<Client::ClanChatHistoryService>();
        meta_->Register<Client::ClanMembersService>();
        meta_->Register<Client::ClanChestPointsService>();
        meta_->Register<Client::ClanChestService>();
        meta_->Register<Client::Boss::BossSeasonManager>();
        meta_->Register<Client::Boss::BossSeasonProgressManager>();
        // Fallback for /game posts that no Game route picks out: a success with nothing in it.
        // /clan gets no such fallback here, so a test scripts the clan requests it expects.
        server_.Route("POST", "/game", {.Body = Reply("")});
    }

    // The route is chosen by finding the request's name in the posted body, so the name has to be
    // spelled as the client sends it.
    void Clan(const std::string& request, const std::string& responses) {
        server_.RouteWhenBodyHas("POST", "/clan", request, {.Body = Reply(responses)});
    }
    void Game(const std::string& request, const std::string& responses) {
        server_.RouteWhenBodyHas("POST", "/game", request, {.Body = Reply(responses)});
    }

    // Starts the prewarmer and runs frames, noting each request as it arrives.
    std::vector<Call> Run(int frames = 80) {
        std::vector<Call> calls;
        // Requests() hands back the whole log on each pass; this index marks the first entry not
        // yet noted, so no request is counted twice.
        size_t seen = 0;
        meta_->Register<Client::ServicesCachePrewarmer>();
        // Asking for the instance is what brings the prewarmer to life; the pointer itself is of
        // no use here, hence the cast to void.
        static_cast<void>(meta_->GetInstance<Client::ServicesCachePrewarmer>());
        for (int frame = 0; frame < frames; ++frame) {
            // One frame at a time, because the log is read after each step: a larger step would
            // give requests from different frames the same number.
            RunFrames(1);
            const auto requests = server_.Requests();
            for (; seen < requests.size(); ++seen) {
                // A body that is not JSON, or has no "Requests" array, throws here and fails the
                // test instead of passing as a missing call.
                const auto batch = boost::json::parse(requests[seen].Body).as_object();
                for (const auto& item : batch.at("Requests").as_array()) {
                    // The key of each item is the request's name. A post that batches two requests
                    // therefore gives two calls with the same frame, and the gap of 0 between them
                    // would fail the pause checks.
                    for (const auto& member : item.as_object()) calls.push_back({std::string(member.key()), frame});
                }
            }
        }
        return calls;
    }

    // Keeps order and duplicates, so comparing the list with the expected one also catches an
    // extra or a repeated request.
    static std::vector<std::string> Names(const std::vector<Call>& calls) {
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(call.name);
        return names;
    }

    // Counts lines, not occurrences: the comparison adds 1 for a line that holds the text and 0
    // otherwise.
    size_t PrewarmErrors() const {
        size_t count = 0;
        for (const auto& line : ConsoleErrors()) count += line.find("Services Cache Prewarm Exception") != std::string::npos;
        return count;
    }

};

TEST_F(ServicesCachePrewarmerTest, AFullRunMakesTheSevenCallsInOrderEachAPauseAfterTheLast) {
    Clan("ClanMyClan", MyClanA);
    Clan("ClanInfo", InfoA);
    Clan("ClanChatHistory", HistoryA);
    Clan("ClanMembers", MembersA);
    Clan("ClanGetChest", ChestA);
    Game("BossSeasonInfo", Season6);
    Game("BossProgress", Progress6);
    // Seven calls have six pauses of at least five frames, 30 frames in total, so the default of
    // 80 leaves room for the answers and for noticing an eighth call.
    const auto calls = Run();
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"ClanMyClan", "ClanInfo", "ClanChatHistory", "ClanMembers",
                                                      "ClanGetChest", "BossSeasonInfo", "BossProgress"}));
    // A frame is 20 ms: a call a pause after the previous one's answer comes five frames later.
    for (size_t i = 1; i < calls.size(); ++i) {
        SCOPED_TRACE(calls[i].name);
        // A lower bound, since the pause counts from the answer, which may itself come some frames
        // after the request.
        EXPECT_GE(calls[i].frame - calls[i - 1].frame, 5);
    }
    EXPECT_EQ(PrewarmErrors(), 0u);
}

TEST_F(ServicesCachePrewarmerTest, APlayerWithoutAClanMakesOneClanCallThenTheBossPrewarm) {
    Clan("ClanMyClan", NoClan);
    Game("BossSeasonInfo", Season6);
    Game("BossProgress", Progress6);
    const auto calls = Run();
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"ClanMyClan", "BossSeasonInfo", "BossProgress"}));
    // The list check above does not stop the test when it fails, so the size is asserted before
    // calls[1] is read.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_GE(calls[1].frame - calls[0].frame, 5);
}

TEST_F(ServicesCachePrewarmerTest, AFailedMyClanRequestIsOneErrorLineAndTheBossPrewarmStillRuns) {
    // Fails by status and by body alike: "down" is not JSON.
    server_.RouteWhenBodyHas("POST", "/clan", "ClanMyClan", {.Status = 500, .Body = "down"});
    Game("BossSeasonInfo", Season6);
    Game("BossProgress", Progress6);
    const auto calls = Run();
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"ClanMyClan", "BossSeasonInfo", "BossProgress"}));
    EXPECT_EQ(PrewarmErrors(), 1u);
    // The failure stays in the console: no window was activated for the player.
    EXPECT_TRUE(Client::UIManager::Instance()->Activations().empty());
}

TEST_F(ServicesCachePrewarmerTest, AnUnavailableSeasonSendsNoProgressRequest) {
    Clan("ClanMyClan", NoClan);
    Game("BossSeasonInfo", SeasonUnavailable);
    const auto calls = Run();
    // BossProgress has no route of its own here, yet if it were sent it would still reach the
    // server and show up in this list.
    EXPECT_EQ(Names(calls), (std::vector<std::string>{"ClanMyClan", "BossSeasonInfo"}));
    // One line for the whole run, in which neither a clan nor a season was found.
    EXPECT_EQ(PrewarmErrors(), 1u);
}

}  // namespace
