// Web requests over libcurl against a loopback server on 127.0.0.1: what arrives, what comes
// back, every result kind, lock-step and free completion, and the trace.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Exceptions.h"
#include "platform/net/WebNetwork.h"
#include "platform/net/WebRequest.h"
#include "platform/time/Time.h"
#include "Probe.h"
#include "support/HeadlessEngineFixture.h"
#include "standins/LoopbackServer.h"

namespace PlatformTests {
namespace {

using namespace std::chrono_literals;
using Platform::WebRequest;
using Platform::WebRequestResult;
using Reply = StandIns::LoopbackServer::Reply;

class WebRequestTest : public TestSupport::HeadlessEngineFixture {
protected:
    // In lock-step mode one frame is enough. In free mode the transfer runs in real time, so a
    // millisecond of sleep per frame gives it about three seconds before the count runs out.
    void RunUntilDone(const WebRequest& request) {
        for (int i = 0; i < 3000 && !request.IsDone(); ++i) {
            if (Engine().Network().Mode() == Platform::WebRequestMode::Free) {
                std::this_thread::sleep_for(1ms);
            }
            RunFrames(1);
        }
        // A fatal assertion leaves just the function it stands in, which must return void. After a
        // failure here the calling test goes on, with the failure recorded.
        ASSERT_TRUE(request.IsDone());
    }
    // Returns the same request it was given, finished, so a test can build, send and inspect it in
    // one expression.
    std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
        request->Send();
        RunUntilDone(*request);
        return request;
    }
    std::vector<std::string> TraceTexts() {
        std::vector<std::string> texts;
        for (const auto& line : Engine().Trace().Lines()) {
            texts.push_back(line.ToString());
        }
        return texts;
    }

    // A fixture object is made for each test, so a test starts with a server of its own and an
    // empty request log. Within a test the log keeps growing, which the counts below rely on.
    StandIns::LoopbackServer server_;
};

TEST_F(WebRequestTest, AGetAndAPostArriveAsSentAndTheirRepliesReadBack) {
    // Routes are matched on the path alone: the request below carries a query and still reaches
    // this one. X-Seq is given twice to see how repeated reply headers are read.
    server_.Route("GET", "/data", {.Headers = {{"Retry-After", "7"}, {"X-Seq", "1"}, {"X-Seq", "2"}}, .Body = "hello"});
    server_.Route("POST", "/form", {.Status = 201, .Body = R"({"ok":true})", .ContentType = "application/json"});

    auto get = WebRequest::Get(server_.Url("/data?seq=3&x=a%20b"));
    // Setting a name again adds a second header and does not replace the first. The server is
    // later checked to have received both values in the order they were set, with another header
    // set between them.
    get->SetRequestHeader("X-Repeat", "first");
    get->SetRequestHeader("X-Other", "between");
    get->SetRequestHeader("X-Repeat", "second");
    Fetch(get);
    EXPECT_EQ(get->Result(), WebRequestResult::Success);
    EXPECT_EQ(get->ResponseCode(), 200);
    EXPECT_EQ(get->Text(), "hello");
    EXPECT_EQ(get->Data(), (std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}));
    // Names are looked up without regard to case, and a repeated name gives its first value. A
    // name that is not there gives no value, while the full list still holds both X-Seq entries.
    EXPECT_EQ(get->GetResponseHeader("retry-after"), "7");
    EXPECT_EQ(get->GetResponseHeader("X-SEQ"), "1");
    EXPECT_EQ(get->GetResponseHeader("Missing"), std::nullopt);
    EXPECT_EQ(std::count_if(get->ResponseHeaders().begin(), get->ResponseHeaders().end(),
                            [](const auto& h) { return h.first == "X-Seq"; }),
              2);
    EXPECT_TRUE(get->Error().empty());
    EXPECT_EQ(get->DownloadProgress(), 1.0f);

    // Covers the characters that form encoding can get wrong. The body expected below has the
    // space as %20 and not as a plus, & as %26, * as %2A, the two UTF-8 bytes as %C3%BC, and ~
    // left as it is.
    auto post = WebRequest::PostForm(server_.Url("/form"), {{"name", "Ash & Ember"}, {"lang", "en-us"}, {"e", "\xC3\xBC~*"}});
    Fetch(post);
    EXPECT_EQ(post->Result(), WebRequestResult::Success);
    EXPECT_EQ(post->ResponseCode(), 201);
    EXPECT_EQ(post->Text(), R"({"ok":true})");
    EXPECT_EQ(post->UploadProgress(), 1.0f);

    const auto seen = server_.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Method, "GET");
    EXPECT_EQ(seen[0].Path, "/data");
    // The query arrives exactly as it was written in the URL; %20 is neither decoded nor encoded
    // again.
    EXPECT_EQ(seen[0].Query, "seq=3&x=a%20b");
    std::vector<std::string> repeats;
    for (const auto& [name, value] : seen[0].Headers) {
        if (name == "X-Repeat") {
            repeats.push_back(value);
        }
    }
    EXPECT_EQ(repeats, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(seen[1].Method, "POST");
    EXPECT_EQ(seen[1].Body, "name=Ash%20%26%20Ember&lang=en-us&e=%C3%BC~%2A");
    const auto type = std::find_if(seen[1].Headers.begin(), seen[1].Headers.end(),
                                   [](const auto& h) { return Platform::EqualsIgnoringCase(h.first, "Content-Type"); });
    ASSERT_NE(type, seen[1].Headers.end());
    EXPECT_EQ(type->second, "application/x-www-form-urlencoded");
}

TEST_F(WebRequestTest, AnErrorStatusIsAProtocolErrorWithItsBodyReadable) {
    server_.Route("", "/fail", {.Status = 555, .Body = R"({"Error":"bad"})", .ContentType = "application/json"});
    // One path has a route and the other gets the server's own 404 reply. In both cases a complete
    // reply came back, so the status and the body stay readable even though the result is an
    // error.
    for (const auto& [path, status, body] :
         {std::tuple{"/fail", 555, R"({"Error":"bad"})"}, std::tuple{"/nowhere", 404, "no route"}}) {
        auto request = Fetch(WebRequest::Post(server_.Url(path), "{}", "application/json"));
        EXPECT_EQ(request->Result(), WebRequestResult::ProtocolError) << path;
        EXPECT_EQ(request->ResponseCode(), status);
        EXPECT_EQ(request->Error(), "HTTP status " + std::to_string(status));
        EXPECT_EQ(request->Text(), body);
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    server_.Route("GET", "/moved", {.Status = 302, .Headers = {{"Location", "/data"}}});
    server_.Route("GET", "/data", {.Body = "here"});
    server_.Route("GET", "/loop", {.Status = 302, .Headers = {{"Location", "/loop"}}});
    struct Case {
        const char* Path;
        int32_t Limit;
        WebRequestResult Result;
        int64_t Status;
        std::string Error;
        size_t Requests;  // the server saw, in all
    };
    // The request counts add up over the cases, because the server's log is not cleared. The first
    // case sends 1 request; the second sends 2, making 3; the loop sends its first request and
    // five redirected ones, making 9.
    for (const Case& c : {Case{"/moved", 0, WebRequestResult::ProtocolError, 302, "HTTP status 302", 1},
                          Case{"/moved", 5, WebRequestResult::Success, 200, "", 3},
                          Case{"/loop", 5, WebRequestResult::ProtocolError, 302, "More than 5 redirects", 9}}) {
        auto request = WebRequest::Get(server_.Url(c.Path));
        request->SetRedirectLimit(c.Limit);
        Fetch(request);
        EXPECT_EQ(request->Result(), c.Result) << c.Path << " " << c.Limit;
        EXPECT_EQ(request->ResponseCode(), c.Status);
        EXPECT_EQ(request->Error(), c.Error);
        EXPECT_EQ(server_.Requests().size(), c.Requests);
        // With a limit of 0 the redirect is not followed: the 302 itself is the outcome, and its
        // Location header can still be read.
        if (c.Limit == 0) {
            EXPECT_EQ(request->GetResponseHeader("location"), "/data");
        }
    }
}

TEST_F(WebRequestTest, TransfersThatGetNoUsableReplyAreConnectionOrDataErrors) {
    // Starts a second server just to learn a port, then lets it go at the end of the block.
    // Nothing should be listening there afterwards, so a connection to that port is refused.
    int closedPort = 0;
    {
        StandIns::LoopbackServer gone;
        closedPort = gone.Port();
    }
    server_.Route("GET", "/drop", {.DropConnection = true});
    // Answered only when the server stops: a time-out is all that can end the request.
    server_.Route("GET", "/slow", {.Body = "late", .Held = true});
    // The header promises gzip but the body is plain text, so the transfer succeeds and decoding
    // it fails.
    server_.Route("GET", "/garbled", {.Headers = {{"Content-Encoding", "gzip"}},
                                      .Body = "this is not gzip",
                                      .ContentType = "application/octet-stream"});

    auto refused = Fetch(WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    EXPECT_EQ(refused->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_TRUE(refused->Error().starts_with("Connection failed: ")) << refused->Error();

    auto dropped = Fetch(WebRequest::Get(server_.Url("/drop")));
    EXPECT_EQ(dropped->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(dropped->ResponseCode(), 0);  // though a status line came

    auto slow = WebRequest::Get(server_.Url("/slow"));
    // The limit is in seconds. It is what ends this request, since the route holds its reply back.
    slow->SetTimeout(1);
    const auto before = std::chrono::steady_clock::now();
    slow->Send();
    RunFrames(1);
    EXPECT_TRUE(slow->IsDone());  // lock-step: within the frame it was sent in
    // Not before its time-out (the transfer keeps its own clock), and well before the server
    // would answer, however busy the machine.
    EXPECT_GE(std::chrono::steady_clock::now() - before, 900ms);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
    EXPECT_EQ(slow->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(slow->ResponseCode(), 0);
    EXPECT_EQ(slow->Error(), "Request timed out after 1 s");

    auto garbled = Fetch(WebRequest::Get(server_.Url("/garbled")));
    EXPECT_EQ(garbled->Result(), WebRequestResult::DataProcessingError);
    // The status survives a decoding failure because the reply did arrive. The connection errors
    // above report 0 instead, even where a status line had been received.
    EXPECT_EQ(garbled->ResponseCode(), 200);
    EXPECT_TRUE(garbled->Error().starts_with("The reply could not be decoded")) << garbled->Error();

    // Taken before the aborted request is made, so the comparison further down shows that it added
    // nothing to the server's log.
    const size_t served = server_.Requests().size();
    auto aborted = WebRequest::Get(server_.Url("/slow"));
    aborted->Send();
    // Aborted before a frame has run, so the request is finished at once without a transfer. The
    // frame run afterwards must not replace its result or its error.
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(aborted->Error(), "Request aborted");
    RunFrames(1);
    EXPECT_EQ(aborted->Error(), "Request aborted");
    EXPECT_EQ(server_.Requests().size(), served);  // lock-step: it never left
    // The refused, dropped, slow and garbled requests took one frame each, so the frame number is
    // 4 when Abort records its line. The frame run after the abort does not change that.
    EXPECT_EQ(TraceTexts().back(), "[4] request: GET " + server_.Url("/slow") + " 0 (0 bytes)");
}

// A forked copy of a run has the loopback server's state but not its thread: its lock-step
// transfers go to the server on the calling thread, and must come back as they would over the
// socket, the request recorded the same.
TEST_F(WebRequestTest, LockStepInProcessRepliesAreTheSocketsReplies) {
    server_.Route("GET", "/data", {.Headers = {{"X-Seq", "1"}}, .Body = "hello"});
    server_.Route("POST", "/api", {.Status = 409, .Body = R"({"ResponseCode":409})", .ContentType = "application/json"});
    server_.Route("GET", "/drop", {.DropConnection = true});
    server_.Route("GET", "/held", {.Body = "late", .Held = true});
    // Holds what a caller can observe of a finished request. The defaulted comparison lets two
    // whole runs be checked against each other in one expectation.
    struct Seen {
        WebRequestResult Result;
        int64_t Code;
        std::string Body;
        std::optional<std::string> Seq;
        std::string Type;
        bool operator==(const Seen&) const = default;
    };
    // Sends the same requests in the same order on both runs, which the comparison by index below
    // depends on. The held route is added for the in-process run only: over the socket its reply
    // would not come until the server stops.
    const auto send = [&](bool held) {
        std::vector<Seen> seen;
        std::vector<std::shared_ptr<WebRequest>> requests = {
            WebRequest::Get(server_.Url("/data?seq=3&x=a%20b")), WebRequest::Post(server_.Url("/api"), "{\"a\":1}", "application/json"),
            WebRequest::Get(server_.Url("/drop")), WebRequest::Get(server_.Url("/none"))};
        if (held) requests.push_back(WebRequest::Get(server_.Url("/held")));
        for (const auto& request : requests) {
            Fetch(request);
            seen.push_back({request->Result(), request->ResponseCode(), request->Text(), request->GetResponseHeader("X-Seq"),
                            request->GetResponseHeader("Content-Type").value_or("")});
        }
        return seen;
    };
    const auto overSocket = send(false);
    const auto socketRequests = server_.Requests();
    // Returning false means that this function has not answered the exchange. It does so for a URL
    // outside this server and when the server gives no answer, as it may for the dropped
    // connection.
    Platform::WebNetwork::SetInProcessTransport([this](Platform::InProcessExchange& exchange) {
        const std::string head = "http://127.0.0.1:" + std::to_string(server_.Port());
        if (!exchange.Url.starts_with(head)) return false;
        auto* server = StandIns::LoopbackServer::OnPort(server_.Port());
        // Cutting the scheme, host and port off the front leaves the path with its query, which is
        // the form the server is given here.
        const auto answered = server->AnswerHere(exchange.Method, exchange.Url.substr(head.size()), exchange.Headers, exchange.Body);
        if (!answered) return false;
        exchange.Status = answered->Status;
        exchange.ResponseHeaders = answered->Headers;
        exchange.ResponseBody = answered->Body;
        return true;
    });
    auto here = send(true);
    // The transport is set through a static function and would outlast this test, while it holds a
    // pointer to the fixture. It is cleared before the first assertion, because a failed ASSERT
    // would leave the test at that point.
    Platform::WebNetwork::SetInProcessTransport({});
    // A held reply is not waited for: the copy has no one to release it.
    ASSERT_EQ(here.size(), overSocket.size() + 1);
    EXPECT_EQ(here.back(), (Seen{WebRequestResult::Success, 200, "late", std::nullopt, "text/plain"}));
    // The held reply has no counterpart in the socket run. With it removed, the two lists have the
    // same length and order.
    here.pop_back();
    EXPECT_EQ(here, overSocket);
    const auto requests = server_.Requests();
    // The log holds the socket run first, then the same requests in process, then the held one. So
    // with n socket requests the size is 2n + 1, and the partner of request i stands at n + i.
    ASSERT_EQ(requests.size(), 2 * socketRequests.size() + 1);
    for (size_t i = 0; i < socketRequests.size(); ++i) {
        const auto& socket = socketRequests[i];
        const auto& inProcess = requests[socketRequests.size() + i];
        EXPECT_EQ(inProcess.Method + " " + inProcess.Path + "?" + inProcess.Query + " " + inProcess.Body,
                  socket.Method + " " + socket.Path + "?" + socket.Query + " " + socket.Body);
    }
}

TEST_F(WebRequestTest, WhatCannotBeSentIsRefusedBeforeAnythingIsSent) {
    // The list mixes text without a scheme, schemes other than HTTP, a URL with no host and one
    // with a raw space in its path. They are refused by Send, not when the request is made.
    for (const std::string url : {"", "not a url", "ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1/x", "http://",
                                  "gopher://127.0.0.1:70/", "http://127.0.0.1/a b"}) {
        auto request = WebRequest::Get(url);
        // Caught by hand instead of with EXPECT_THROW because the message is checked as well: it
        // must quote the URL that was refused.
        try {
            request->Send();
            ADD_FAILURE() << url;
        } catch (const Ember::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find("'" + url + "'"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(request->IsSent());
    }
    // A colon or a line break would change how the header line is read. A value containing CR LF,
    // for example, would end its own line and begin another header. These are refused as soon as
    // the header is set.
    for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"", "x"}, {"X-A:", "x"}, {"X-A", "x\r\nX-Injected: 1"}, {"X-A\n", "x"}}) {
        EXPECT_THROW(WebRequest::Get(server_.Url("/"))->SetRequestHeader(name, value), Ember::ArgumentException);
    }
    // Two frames give anything wrongly queued the chance to go out before the server's log and the
    // trace are checked to be empty.
    RunFrames(2);
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(Engine().Trace().Lines().empty());
}

TEST_F(WebRequestTest, LockStepFinishesARequestBeforeTheNextFrameAndRepeatsItsTrace) {
    // The reply takes 150 ms of real time, so a lock-step frame has to wait for it. If it did not,
    // the request would still be unfinished at the start of the next frame.
    server_.Route("POST", "/api", {.Body = R"({"ResponseCode":200,"Responses":[],"Extra":"padding...."})",
                                   .ContentType = "application/json",
                                   .Delay = 150ms});
    server_.Route("GET", "/chat", {.Body = "[]", .ContentType = "application/json"});
    auto scripted = [&] {
        // A new engine starts the frame count and the trace afresh, which lets the second run give
        // the same lines as the first. The server is shared by both runs.
        InstallEngine(Platform::PlatformSettings{});
        std::vector<std::shared_ptr<WebRequest>> sent;
        std::vector<bool> doneAtFrameStart;
        auto input = Engine().AddFrameHook(Platform::FrameStep::Input, [&] {
            // Runs ahead of the sends in the same hook, so it looks at requests from earlier
            // frames and not at one that is about to be sent.
            for (const auto& request : sent) {
                doneAtFrameStart.push_back(request->IsDone());
            }
            const int32_t frame = Platform::Time::FrameCount();
            if (frame == 2 || frame == 4) {
                auto request = WebRequest::Post(server_.Url("/api"), "{}", "application/json");
                request->SetRequestHeader("Authorization", "Bearer sekrit");
                request->Send();
                sent.push_back(request);
            } else if (frame == 3) {
                sent.push_back(WebRequest::Get(server_.Url("/chat?seq=sekrit")));
                sent.back()->SetRequestHeader("X-HandshakeAuthorization", "sekrit");
                sent.back()->Send();
            }
        });
        RunFrames(6);
        // Requests are sent in frames 2, 3 and 4, so the hook sees one in frame 3, two in frame 4
        // and three in both frames 5 and 6: 1 + 2 + 3 + 3 = 9 checks, and the request must be done
        // in each.
        EXPECT_EQ(doneAtFrameStart, std::vector<bool>(9, true));
        return TraceTexts();
    };
    const auto first = scripted();
    EXPECT_EQ(first, scripted());
    const std::string api = server_.Url("/api");
    // The byte counts are the lengths of the reply bodies, 57 for the JSON object and 2 for the
    // empty array. The query value is masked and no request header is shown.
    EXPECT_EQ(first, (std::vector<std::string>{"[2] request: POST " + api + " 200 (57 bytes)",
                                               "[3] request: GET " + server_.Url("/chat?seq=***") + " 200 (2 bytes)",
                                               "[4] request: POST " + api + " 200 (57 bytes)"}));
}

TEST_F(WebRequestTest, LockStepRunsWhatIsSentAfterTheNetworkStepInTheNextFrame) {
    server_.Route("", "/hook", {});
    server_.Route("", "/destroyed", {});
    std::vector<std::shared_ptr<WebRequest>> sent;
    auto send = [&](const char* path) {
        sent.push_back(WebRequest::Get(server_.Url(path)));
        sent.back()->Send();
    };
    // A request sent from a hook on the network step itself is still carried out in that step, so
    // it finishes in frame 2.
    auto network = Engine().AddFrameHook(Platform::FrameStep::Network, [&] {
        if (Platform::Time::FrameCount() == 2) {
            send("/hook");
        }
    });
    auto& node = Engine().CreateNode("sender");
    auto probe = std::make_shared<Probe>("probe", std::make_shared<Log>());
    // Destroy is called from Update in frame 2, but OnDestroy runs later, once the network step
    // has passed. What it sends therefore waits for the network step of frame 3.
    probe->On("OnDestroy", [&] { send("/destroyed"); });
    probe->On("Update", [&] {
        if (Platform::Time::FrameCount() == 2) {
            Engine().Destroy(node);
        }
    });
    Engine().AddComponent(node, probe);
    RunFrames(2);
    // The order in the list confirms the order in the frame: the hook's request was sent first and
    // the one from OnDestroy second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0]->IsDone());
    EXPECT_FALSE(sent[1]->IsDone());
    RunFrames(1);
    EXPECT_TRUE(sent[1]->IsDone());
    EXPECT_EQ(TraceTexts(), (std::vector<std::string>{"[2] request: GET " + server_.Url("/hook") + " 200 (0 bytes)",
                                                      "[3] request: GET " + server_.Url("/destroyed") + " 200 (0 bytes)"}));
}

TEST_F(WebRequestTest, FreeModeHandsARequestBackOnlyAtANetworkStep) {
    Platform::PlatformSettings settings;
    settings.WebMode = Platform::WebRequestMode::Free;
    settings.SecretHeaders = {"X-Api-Key"};
    InstallEngine(settings);
    server_.Route("GET", "/slow", {.Body = "late", .Delay = 200ms});

    auto request = WebRequest::Get(server_.Url("/slow?key=abc123"));
    request->SetRequestHeader("X-Api-Key", "abc123");
    std::vector<std::pair<bool, bool>> seen;  // done at a frame's input step, at its render step
    // Adds one entry per frame, and the render hook fills in its second half. The input step has
    // to come first in the frame, or back() would refer to the entry of the frame before.
    auto input = Engine().AddFrameHook(Platform::FrameStep::Input, [&] { seen.emplace_back(request->IsDone(), false); });
    auto render = Engine().AddFrameHook(Platform::FrameStep::BeforeRender, [&] { seen.back().second = request->IsDone(); });
    RunFrames(1);
    request->Send();
    // The server waits 200 ms and a frame in free mode does not wait with it, so the request must
    // still be open after this one.
    RunFrames(1);
    EXPECT_FALSE(request->IsDone());
    RunUntilDone(*request);
    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->Text(), "late");
    // If a request could finish between the input and the render step, some frame would show two
    // different values. Equal pairs mean that its state changes outside that stretch of the frame.
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, seen[i].second) << "frame " << i + 1;
    }
    EXPECT_GT(seen.size(), 3u);
    // RunUntilDone stops after the frame in which the request finished, and there is one entry per
    // frame, so the number of entries is also the frame number in the trace.
    EXPECT_EQ(TraceTexts(), (std::vector<std::string>{"[" + std::to_string(seen.size()) + "] request: GET " +
                                                      server_.Url("/slow?key=***") + " 200 (4 bytes)"}));
}

TEST_F(WebRequestTest, FreeModeAbortEndsARunningRequestAndAReleasedOneIsAbandoned) {
    Platform::PlatformSettings settings;
    settings.WebMode = Platform::WebRequestMode::Free;
    InstallEngine(settings);
    server_.Route("GET", "/slow", {.Body = "late", .Held = true});

    auto aborted = WebRequest::Get(server_.Url("/slow"));
    aborted->SetRequestHeader("Authorization", "Bearer sekrit");
    aborted->Send();
    auto released = WebRequest::Get(server_.Url("/slow"));
    released->Send();
    // In free mode the transfers start without a frame being run. This waits, for about two
    // seconds at least, until both requests have reached the server, so that what follows acts on
    // running transfers.
    for (int i = 0; i < 2000 && server_.Requests().size() < 2; ++i) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(server_.Requests().size(), 2u);  // both are running
    RunFrames(1);
    // Finishes the request for its caller at once, although its transfer is under way and the
    // server has not replied. The code is 0 as for other connection errors.
    aborted->Abort();
    EXPECT_TRUE(aborted->IsDone());
    EXPECT_EQ(aborted->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(aborted->ResponseCode(), 0);
    EXPECT_EQ(aborted->Error(), "Request aborted");
    // Gives up the test's own reference without aborting. The network has to notice this and end
    // the transfer by itself, which the loop below waits for.
    released.reset();
    const auto before = std::chrono::steady_clock::now();
    // The loop may run longer than the 10 s allowed below, so a transfer that ends too late is
    // reported as a failure, and one that does not end cannot hang the test.
    while (Engine().Network().InFlight() > 0 && std::chrono::steady_clock::now() - before < 20s) {
        std::this_thread::sleep_for(1ms);
        RunFrames(1);
    }
    EXPECT_EQ(Engine().Network().InFlight(), 0u);
    // Not waiting for the server, which answers only when it stops.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
    // The aborted request leaves one line, with the number of the single frame run before Abort.
    // The abandoned one leaves none.
    EXPECT_EQ(TraceTexts(), (std::vector<std::string>{"[1] request: GET " + server_.Url("/slow") + " 0 (0 bytes)"}));
}

}  // namespace
}  // namespace PlatformTests
