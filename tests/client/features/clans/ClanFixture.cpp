/*
 * Connects the clan request manager to a loopback server and gives tests the means to script its
 * answers, read back what was sent and move the clock. SetUp builds on the base fixture, and
 * TearDown undoes its steps before handing over to the base. Answers are set before the calls that
 * need them; requests and seeds are then read from the server's record.
 */
#include "ClanFixture.h"

#include "client/ui/framework/UIManager.h"

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/net/requests/ClanRequests.h"
#include "client/util/Localization.h"

namespace ClanTesting {
namespace {

// The envelope of a successful batch; an empty argument gives a valid reply with an empty response
// list.
std::string Reply(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

}  // namespace

FixtureTexts::~FixtureTexts() = default;

// Uses the aliasing constructor with an empty owner: the pointer is usable but owns nothing and
// deletes nothing, so the manager must outlive every copy handed out.
std::shared_ptr<Model::Configs::IConfigManager> FixtureTexts::ConfigManager() const {
    return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), manager_);
}

void ClanFixture::SetUp() {
    ClientMetaFixture::SetUp();
    Client::Localization::SetProcessSource(&texts_);
    clan_ = std::make_shared<Client::Net::ClanServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    clan_->Initialize(Locator());
    // Points clan traffic at the /clan path, the one that the answers and both request readers
    // below work with.
    clan_->SetToken(server_.Url("/clan"), "tok");
    meta_->Register<Client::Net::ClanServerRequestManager>(clan_);
    // A default answer without responses, so a request made before the test sets its own still
    // gets a well-formed reply.
    Answer("");
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<Client::EventClanMyClanChanged>(&events_, &ClanEventCounts::OnMyClan);
    bus.Subscribe<Client::EventClanListChanged>(&events_, &ClanEventCounts::OnList);
    // The popup remembered by an earlier test does not carry over.
    Client::ClanErrorHandlerService::OnExceptionPopupClosed();
}

void ClanFixture::TearDown() {
    // A popup a test opened finishes loading, so its view does not outlive the engine.
    RunFrames(2);
    Client::UIManager::Instance()->CloseAllPopups();
    RunFrames(1);
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<Client::EventClanMyClanChanged>(&events_, &ClanEventCounts::OnMyClan);
    bus.Unsubscribe<Client::EventClanListChanged>(&events_, &ClanEventCounts::OnList);
    Client::ClanErrorHandlerService::OnExceptionPopupClosed();
    clan_.reset();
    Client::Localization::SetProcessSource(nullptr);
    ClientMetaFixture::TearDown();
}

void ClanFixture::Answer(const std::string& responses) {
    server_.Route("POST", "/clan", {.Body = Reply(responses)});
}

// Each element becomes a complete reply for one request, in the order given, unlike Answer, which
// sets a single reply.
void ClanFixture::AnswerInTurn(const std::vector<std::string>& responses) {
    std::vector<StandIns::LoopbackServer::Reply> replies;
    for (const auto& item : responses) replies.push_back({.Body = Reply(item)});
    server_.RouteInTurn("POST", "/clan", std::move(replies));
}

// Flattens the batches: a POST that carries two requests adds two entries, so the size can exceed
// the number of calls to the server.
std::vector<std::string> ClanFixture::ClanRequests() const {
    std::vector<std::string> out;
    for (const auto& request : server_.Requests()) {
        if (request.Path != "/clan") continue;
        const auto batch = boost::json::parse(request.Body).as_object();
        for (const auto& item : batch.at("Requests").as_array()) out.push_back(boost::json::serialize(item));
    }
    return out;
}

std::vector<std::string> ClanFixture::Seeds() const {
    std::vector<std::string> out;
    for (const auto& request : server_.Requests()) {
        if (request.Path != "/clan") continue;
        std::string seed = "<none>";
        for (const auto& [key, value] : request.Headers) {
            if (key == "X-Balancer-Seed") seed = value;
        }
        out.push_back(seed);
    }
    return out;
}

// Sends a join for a different clan straight through the request manager, bypassing the join
// service, and waits for it to finish.
void ClanFixture::OtherClanBatch() {
    auto batch = clan_->RequestAsync(std::string("c-other"), {Client::Net::NetClanJoin{"c-other"}});
    RunUntilDone(batch);
}

// Sets the clock again from its present reading: at 1000, Step(60) initializes it with 1060. The
// frame that follows lets the running services see the new time.
void ClanFixture::Step(int64_t seconds) {
    cloud_->Initialize(cloud_->NotRewoundTimestamp() + seconds);
    RunFrames(1);
}

int64_t ClanFixture::Now() const { return cloud_->NotRewoundTimestamp(); }

}  // namespace ClanTesting
