// The journal synchronisation against a loopback game API: passes one second apart, trimming
// by the confirmed index, the four terminal error replies, the failures that a later pass
// retries, cancellation, and what never reaches a log line.

#include "client/persistence/sync/JournalSaveService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/core/MetricsWrapper.h"

#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/EngineTaskPump.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "platform/Analytics.h"
#include "platform/PlatformSettings.h"
#include "records/core/JournalRecord.h"
#include "services/ServiceLocatorCore.h"
#include "support/AnalyticsFields.h"
#include "support/HeadlessEngineFixture.h"
#include "standins/LoopbackServer.h"

namespace Client {
namespace {

using namespace std::chrono_literals;
using Meta::Journal::JournalRecord;
using Reply = StandIns::LoopbackServer::Reply;
using Tasks::Task;
using ConsoleKind = Platform::HeadlessEngine::ConsoleKind;

// Drives a JournalSaveService through frames of a headless engine against a real loopback HTTP
// server, and checks what is sent, what stays in the journal and how the returned tasks end. Wire
// builds the journal, its save section, the request manager and the service around one locator.
// Add puts records in, a route on the server sets the reply, RunUntil steps frames until a
// condition holds, and Sent and Ids read back both ends. The server lives for the whole test while
// Wire may run again for each case. The batch is already fixed when Sync returns, so a route
// belongs before the call.
std::string Replying(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}
// Processed(11) gives
// {"ResponseCode":200,"Responses":[{"JournalSynchronizeResponse":{"ProcessedId":11}}]}, which
// confirms the records up to and including id 11.
std::string Processed(int64_t id) {
    return Replying(R"({"JournalSynchronizeResponse":{"ProcessedId":)" + std::to_string(id) + "}}");
}

class JournalSaveServiceTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // Events reach the SDK only once consent is given.
        Client::MetricsWrapper::Instance().SetConsent(std::make_shared<Client::FixedAnalyticsConsent>(
            Client::IAnalyticsConsent::Answer::Given));
        Platform::PlatformSettings settings;
        settings.WebMode = Platform::WebRequestMode::Free;
        InstallEngine(settings);
        pump_ = std::make_unique<Tasks::EngineTaskPump>(engine_);
        // Wire installs its own recorder and drops the return value, so the earlier analytics
        // object has to be caught here, before the first Wire. Caught later, it would be a
        // recorder of this test, and TearDown would put that back.
        previousAnalytics_ = Platform::Analytics::Install(nullptr);

        Wire();
    }
    void TearDown() override {
        Client::MetricsWrapper::Instance().Reset();
        // The pump was built on the fixture's engine, so it goes before the base class does its
        // own teardown.
        pump_.reset();
        Platform::Analytics::Install(previousAnalytics_);
        HeadlessEngineFixture::TearDown();
    }

    // Fresh services over a fresh journal; the server's earlier requests are not counted.
    void Wire() {
        provider_ = std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
        locator_ = std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        journal_ = std::make_shared<JournalContainer>();
        service_ = std::make_shared<JournalSaveService>();
        analytics_ = std::make_shared<Platform::RecordingAnalytics>();
        Platform::Analytics::Install(analytics_);
        // Sent starts reading at this index, so a test that wires once per case sees the requests
        // of the current case and not those of the cases before.
        requestsBefore_ = server_.Requests().size();
        auto section = std::make_unique<JournalContainerSaveData>();
        // The provider takes ownership on the next line, so the plain pointer is read out first.
        // It is good only as long as the provider keeps the section.
        section_ = section.get();
        provider_->Add(std::move(section));
        locator_->Register<Meta::Managers::SaveData::ISaveDataProvider>(provider_);
        locator_->Register<JournalContainer>(journal_);
        locator_->Register<Net::ServerRequestSynchronizationContext>();
        auto authInfo = std::make_shared<Net::AuthInfoManager>();
        authInfo->SetUserId("u-1");
        locator_->Register<Net::AuthInfoManager>(authInfo);
        game_ = std::make_shared<Net::GameServerRequestManager>(
            Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
        locator_->Register<Net::GameServerRequestManager>(game_);
        locator_->Register<JournalSaveService>(service_);
        ASSERT_EQ(locator_->GetInstance<JournalSaveService>(), service_);
        // The Initialize calls are handed the locator, so the registrations above are finished
        // before the first of them runs.
        journal_->Initialize(*locator_);
        game_->Initialize(*locator_);
        service_->Initialize(*locator_);
        // Sent filters on this same /game path; the two have to change together.
        game_->SetToken(server_.Url("/game"), "tok");
    }

    void Add(std::initializer_list<int64_t> ids) {
        for (const int64_t id : ids) {
            journal_->AddToJournal(std::make_shared<const JournalRecord>(id, 1000 + id, "Cmd", "{}"));
        }
    }
    std::vector<int64_t> Ids() const {
        std::vector<int64_t> ids;
        for (const auto& record : journal_->CopyJournal()) {
            ids.push_back(record->Id);
        }
        return ids;
    }
    // The record ids of each "JournalSynchronize" request the server received.
    std::vector<std::vector<int64_t>> Sent() const {
        std::vector<std::vector<int64_t>> sent;
        const auto requests = server_.Requests();
        for (size_t i = requestsBefore_; i < requests.size(); ++i) {
            const auto& request = requests[i];
            if (request.Path != "/game")
                continue;
            const auto batch = boost::json::parse(request.Body).as_object();
            std::vector<int64_t> ids;
            // The journal command is taken from the first entry of the body's Requests array, and
            // at() throws if a member is missing, which fails the test. Two bodies holding 10, 11,
            // 12 and then 12 come back as {{10, 11, 12}, {12}}.
            const auto& member = batch.at("Requests").as_array().at(0).as_object();
            for (const auto& record : member.at("JournalSynchronize").as_object().at("Journal").as_array()) {
                ids.push_back(record.as_object().at("Id").to_number<int64_t>());
            }
            sent.push_back(ids);
        }
        return sent;
    }
    // Two clocks run here. The one-millisecond sleep gives the server real time to answer, while
    // dt is the engine time of a frame. The limit of 5000 rounds is therefore at least 5 seconds
    // of real time, and 100 seconds of engine time at the default 0.02. The condition is tested
    // before the first frame, so one that already holds runs none.
    void RunUntil(const std::function<bool()>& done, double dt = 0.02) {
        for (int i = 0; i < 5000 && !done(); ++i) {
            std::this_thread::sleep_for(1ms);
            RunFrames(1, dt);
        }
        ASSERT_TRUE(done());
    }
    std::vector<std::string> Console(ConsoleKind kind) {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines()) {
            if (line.Kind == kind)
                out.push_back(line.Text);
        }
        return out;
    }
    // Returns the address of the exception object itself, not of a copy, so callers can compare
    // identity; it must not be used once the last holder of that object is gone. A success and a
    // failure of another type both give null.
    template <class E>
    static const E* Failure(const Task<bool>& task) {
        try {
            task.Result();
        } catch (const E& e) {
            return &e;
        } catch (...) {
        }
        return nullptr;
    }

    // Declared first and so destroyed last: the server outlives the services below that talk to
    // it.
    StandIns::LoopbackServer server_;
    std::unique_ptr<Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Platform::RecordingAnalytics> analytics_ =
        std::make_shared<Platform::RecordingAnalytics>();
    std::shared_ptr<Platform::IAnalytics> previousAnalytics_;
    size_t requestsBefore_ = 0;
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> provider_ =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    JournalContainerSaveData* section_ = nullptr;
    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_ =
        std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
    std::shared_ptr<JournalContainer> journal_ = std::make_shared<JournalContainer>();
    std::shared_ptr<Net::GameServerRequestManager> game_;
    std::shared_ptr<JournalSaveService> service_ = std::make_shared<JournalSaveService>();
};

TEST_F(JournalSaveServiceTest, AnEmptyJournalCompletesWithoutARequest) {
    const auto flush = service_->Flush();
    EXPECT_TRUE(flush.IsCompletedSuccessfully());
    const auto sync = service_->Sync();
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    // Sixty frames of 0.1 make six seconds, room for several passes one second apart, so a pass
    // that did send something would show up here.
    RunFrames(60, 0.1);
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(JournalSaveServiceTest, AConfirmedFrontIsDroppedAndFlushWaitsForTheRestOneSecondLater) {
    Add({10, 11, 12});
    server_.Route("POST", "/game", {.Body = Processed(11)});
    // The flush waits for 12, the last record at the time of the call. The reply confirms 11, so
    // 10 and 11 go while 12 keeps the task open.
    const auto flush = service_->Flush();
    RunUntil([&] { return Ids() == std::vector<int64_t>{12}; });
    EXPECT_FALSE(flush.IsCompleted());
    EXPECT_EQ(section_->Journal.size(), 1U);  // the section's own list

    // The new reply has to be in place before the second pass. Another confirmation of 11 would
    // leave 12 in the journal and the flush waiting.
    server_.Route("POST", "/game", {.Body = Processed(12)});
    RunFrames(9, 0.1);  // under a second of real time: no second pass yet
    EXPECT_EQ(Sent().size(), 1U);
    RunUntil([&] { return flush.IsCompleted(); }, 0.1);
    EXPECT_TRUE(flush.IsCompletedSuccessfully());
    EXPECT_EQ(Sent(), (std::vector<std::vector<int64_t>>{{10, 11, 12}, {12}}));
    EXPECT_TRUE(Ids().empty());
}

TEST_F(JournalSaveServiceTest, ARecordAddedDuringAnExchangeIsNeitherSentNorRemoved) {
    Add({10, 11});
    server_.Route("POST", "/game", {.Body = Processed(11), .Delay = 150ms});
    // No frame runs between Sync and the next Add, so the batch must be fixed at 10 and 11 by the
    // time Sync returns. The delayed reply keeps the exchange open while 12 arrives.
    const auto sync = service_->Sync();
    Add({12});
    RunUntil([&] { return sync.IsCompleted(); });
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(Sent(), (std::vector<std::vector<int64_t>>{{10, 11}}));
    EXPECT_EQ(Ids(), std::vector<int64_t>{12});
}

TEST_F(JournalSaveServiceTest, AConfirmedIndexBeyondWhatWasSentKeepsTheUnsentRecords) {
    Add({10, 11});
    // The server claims 99 although 11 was the last id sent. Trimming by 99 would also drop 12,
    // which has not left the client, so the confirmation counts only up to 11 and the excess
    // becomes a warning.
    server_.Route("POST", "/game", {.Body = Processed(99), .Delay = 100ms});
    const auto sync = service_->Sync();
    Add({12});
    RunUntil([&] { return sync.IsCompleted(); });
    EXPECT_TRUE(sync.IsCompletedSuccessfully());
    EXPECT_EQ(Ids(), std::vector<int64_t>{12});
    EXPECT_THAT(Console(ConsoleKind::Warning),
                testing::Contains(testing::HasSubstr(
                    "JournalSynchronizeResponse ProcessedId 99 is above the last record sent 11")));
}

TEST_F(JournalSaveServiceTest, AReplyAfterTheServicesWentTouchesNothingAndTheRequestEndsCancelled) {
    Add({10, 11});
    server_.Route("POST", "/game", {.Body = Processed(11), .Held = true});
    const auto sync = service_->Sync();
    // The request has to reach the server before the services go, or there would be no open
    // exchange to end.
    RunUntil([&] { return Sent().size() == 1U; });
    // The save sections go with their owner; the container outlives them, as a locator's
    // user may keep it.
    service_.reset();
    // The locator holds the service and the provider too, so the fixture's own pointers and the
    // locator must all be let go before those objects can be destroyed.
    locator_.reset();
    provider_.reset();
    // The section belonged to the provider, so this plain pointer would dangle from here on.
    section_ = nullptr;
    server_.ReleaseHeld();
    RunUntil([&] { return sync.IsCompleted(); });
    EXPECT_TRUE(sync.IsCanceled());
}

// Responses holds comma-separated entries that are spliced into the reply's Responses array. LogId
// is empty where the error carries none, and Text is a part that both the console error and the
// analytics message must contain.
struct ErrorCase {
    const char* Name;
    std::string Responses;
    const char* Code;
    const char* LogId;
    const char* Text;
};

TEST_F(JournalSaveServiceTest, EachJournalErrorIsTerminalForTheRun) {
    // The last two cases carry two errors with the one that must win placed second, which shows
    // that rank decides and not position. An execute error after an invalid command still gives
    // j102, and a desync after an invalid record still gives j100.
    const std::vector<ErrorCase> cases{
        {"desync", R"({"JournalDesyncResponse":{"LogId":"L1","ExpectedHash":3,"Hash":4}})", "j100", "L1",
         "NetJournalDesyncResponse: LogId:L1 ExpectedHash:3 Hash:4"},
        {"execute error", R"({"JournalExecuteErrorResponse":{"LogId":"L2"}})", "j102", "L2",
         "NetJournalExecuteErrorResponse LogId:L2"},
        {"invalid command", R"({"JournalInvalidCommandResponse":{"CommandName":"Bad"}})", "j104", "", "Bad"},
        {"invalid record", R"({"JournalInvalidRecordResponse":{"ExpectedRecordId":5,"RecordId":7}})", "j103",
         "", "7"},
        {"execute error before invalid command",
         R"({"JournalInvalidCommandResponse":{"CommandName":"Bad"},"JournalExecuteErrorResponse":{"LogId":"L3"}})",
         "j102", "L3", "NetJournalExecuteErrorResponse LogId:L3"},
        {"desync before invalid record",
         R"({"JournalInvalidRecordResponse":{"ExpectedRecordId":1,"RecordId":2}},)"
         R"({"JournalDesyncResponse":{"LogId":"L4","ExpectedHash":1,"Hash":2}})",
         "j100", "L4", "NetJournalDesyncResponse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A terminal error stays with the service that met it, so each case needs a new one. The
        // new recorder also lets the count of events start from zero.
        Wire();
        Add({1, 2});
        // The reply also confirms id 2 in its last entry. Both records must still be there
        // afterwards, because an error outweighs a confirmation that comes with it.
        server_.Route(
            "POST", "/game",
            {.Body = Replying(c.Responses + R"(,{"JournalSynchronizeResponse":{"ProcessedId":2}})")});
        const auto sync = service_->Sync();
        RunUntil([&] { return sync.IsCompleted(); });
        const auto* error = Failure<Net::Exceptions::DesyncException>(sync);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->PublicErrorCode(), c.Code);
        EXPECT_EQ(error->LogId(), c.LogId);
        EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 2}));

        const auto errors = Console(ConsoleKind::Error);
        EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(c.Text)));
        const auto events = analytics_->Events();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_EQ(events[0].Name, "desync");
        ASSERT_EQ(TestSupport::CallerFields(events[0]).size(), 1U);
        EXPECT_EQ(TestSupport::CallerFields(events[0])[0].first, "message");
        EXPECT_THAT(TestSupport::CallerFields(events[0])[0].second.value_or(""), testing::HasSubstr(c.Text));

        // The very same exception object, at once, for every later request; nothing is sent.
        ASSERT_TRUE(service_->GlobalException());
        const auto later = service_->Sync();
        const auto flush = service_->Flush();
        ASSERT_TRUE(later.IsCompleted());
        ASSERT_TRUE(flush.IsCompleted());
        // Addresses are compared, not contents. The first task is still in scope and holds its
        // exception, so equal pointers prove one shared object and not two that look alike.
        EXPECT_EQ(Failure<Net::Exceptions::DesyncException>(later), error);
        EXPECT_EQ(Failure<Net::Exceptions::DesyncException>(flush), error);
        // Three seconds of frames would show a further pass; the single request counted is the one
        // that failed.
        RunFrames(30, 0.1);
        EXPECT_EQ(Sent().size(), 1U);
    }
}

TEST_F(JournalSaveServiceTest, AFailedExchangeRemovesNothingAndALaterSyncSendsAgain) {
    // Code selects the check below. c404 stands with a reply that lacks the journal answer, and an
    // empty string with the error envelope, where just the exception type is checked. The rest are
    // network failures: w500 for status 500, w0 for the dropped connection.
    const struct {
        const char* Name;
        Reply Failing;
        const char* Code;
    } cases[] = {
        {"no journal response", {.Body = Replying(R"({"NewMailResponse":{"Count":1}})")}, "c404"},
        {"no responses at all", {.Body = R"({"ResponseCode":200})"}, "c404"},
        {"HTTP 500", {.Status = 500, .Body = "busy"}, "w500"},
        {"dropped connection", {.DropConnection = true}, "w0"},
        {"error envelope",
         {.Status = 555, .Body = R"({"ResponseCode":555,"Error":"busy","LogId":"L9"})"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Wire();
        Add({1, 2});
        server_.Route("POST", "/game", c.Failing);
        const auto sync = service_->Sync();
        RunUntil([&] { return sync.IsCompleted(); });
        ASSERT_TRUE(sync.IsFaulted());
        if (std::string(c.Code) == "c404") {
            const auto* error = Failure<NoServerResponseException>(sync);
            ASSERT_NE(error, nullptr);
            EXPECT_STREQ(error->what(), "Invalid NetJournalSynchronizeResult");
            EXPECT_EQ(error->PublicErrorCode(), c.Code);
        } else if (std::string(c.Code).empty()) {
            EXPECT_NE(Failure<ServerResponseException>(sync), nullptr);
        } else {
            const auto* error = Failure<NetworkException>(sync);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->PublicErrorCode(), c.Code);
        }
        // A stored global exception would make the next Sync fail at once, so its absence is what
        // allows the second attempt below.
        EXPECT_FALSE(service_->GlobalException());
        EXPECT_EQ(Ids(), (std::vector<int64_t>{1, 2}));
        EXPECT_TRUE(analytics_->Events().empty());

        server_.Route("POST", "/game", {.Body = Processed(2)});
        const auto again = service_->Sync();
        RunUntil([&] { return again.IsCompleted(); });
        EXPECT_TRUE(again.IsCompletedSuccessfully());
        // One failed request and one repeated by the second Sync; a third would mean that the
        // service had resent without being asked.
        EXPECT_EQ(Sent().size(), 2U);
        EXPECT_TRUE(Ids().empty());
    }
}

TEST_F(JournalSaveServiceTest, RequestsMadeDuringAPassWaitForTheNext) {
    Add({1});
    server_.Route("POST", "/game", {.Body = Processed(1), .Delay = 100ms});
    const auto first = service_->Sync();
    Add({2});
    const auto second = service_->Flush();  // target 2, enqueued while the first exchange runs
    // The first exchange carries record 1 alone. Its end completes the first task but not the
    // flush, whose target is 2.
    RunUntil([&] { return first.IsCompleted(); });
    EXPECT_FALSE(second.IsCompleted());
    server_.Route("POST", "/game", {.Body = Processed(2)});
    RunUntil([&] { return second.IsCompleted(); }, 0.1);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Sent(), (std::vector<std::vector<int64_t>>{{1}, {2}}));
}

TEST_F(JournalSaveServiceTest, ASyncWhileAPassRunsWaitsForTheNextPassEvenWhenTheJournalIsEmpty) {
    Add({1});
    server_.Route("POST", "/game", {.Body = Processed(1), .Delay = 100ms});
    const auto first = service_->Sync();
    // Removing record 1 by hand empties the journal while its exchange is still open. On an idle
    // service an empty journal completes Sync at once; here the second call has to wait for a pass
    // that starts after it.
    journal_->RemoveRecords(1);
    const auto second = service_->Sync();
    EXPECT_FALSE(second.IsCompleted());
    RunUntil([&] { return first.IsCompleted(); });
    EXPECT_FALSE(second.IsCompleted());
    RunUntil([&] { return second.IsCompleted(); }, 0.1);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // The second pass finds nothing to send and completes its task without a request, so one batch
    // is all the server sees.
    EXPECT_EQ(Sent(), (std::vector<std::vector<int64_t>>{{1}}));
}

TEST_F(JournalSaveServiceTest, ACancelledRequestEndsCancelledAndIsDropped) {
    Add({1, 2});
    // This route confirms 1 and never 2, so the flush cannot finish by itself. If the cancelled
    // request stayed pending, passes would go on and the count at the end would exceed two.
    server_.Route("POST", "/game", {.Body = Processed(1)});
    Tasks::CancellationTokenSource source;
    const auto flush = service_->Flush(source.Token());
    RunUntil([&] { return Ids() == std::vector<int64_t>{2}; });
    source.Cancel();
    // No frame runs after Cancel, so the task must end within that call and not at the next pass.
    EXPECT_TRUE(flush.IsCanceled());
    // The next pass still holds it in its snapshot; at its end it is dropped, and with nothing
    // left pending no further pass runs.
    RunFrames(40, 0.1);
    // Frames advance engine time without waiting for the network. The pause lets the reply to the
    // second batch arrive, and the next four seconds of frames process it and would reveal a third
    // pass.
    std::this_thread::sleep_for(50ms);
    RunFrames(40, 0.1);
    EXPECT_EQ(Sent().size(), 2U);
}

TEST_F(JournalSaveServiceTest, SecretsInCommandDataReachNoLogLine) {
    journal_->AddToJournal(std::make_shared<const JournalRecord>(
        1, 5, "ClaimClanChest", R"({"ClaimToken":"ct-secret-81","Signature":"sig-secret-82"})"));
    server_.Route("POST", "/game", {.Body = Processed(1)});
    const auto sync = service_->Sync();
    RunUntil([&] { return sync.IsCompleted(); });
    ASSERT_TRUE(sync.IsCompletedSuccessfully());
    ASSERT_EQ(Sent().size(), 1U);
    EXPECT_THAT(server_.Requests().back().Body,
                testing::HasSubstr("ct-secret-81"));  // the server does get it
    // Guards the loop against passing on silence: if no request line had been logged, finding no
    // secret would prove nothing.
    bool sawRequestLine = false;
    for (const auto& line : Engine().ConsoleLines()) {
        sawRequestLine |= line.Text.find("Request") != std::string::npos;
        EXPECT_EQ(line.Text.find("ct-secret-81"), std::string::npos) << line.Text;
        EXPECT_EQ(line.Text.find("sig-secret-82"), std::string::npos) << line.Text;
    }
    EXPECT_TRUE(sawRequestLine);
}

}  // namespace
}  // namespace Client
