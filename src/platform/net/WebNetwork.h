#pragma once
// One engine's transfers. WebRequest::Send starts them here; the frame's network step
// (HeadlessEngine::RunFrame, after the Network hooks) hands them back finished, each with one
// trace line "<method> <address> <status> (<n> bytes)". Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/WebRequestMode.h"

namespace Platform {

class FrameClock;
class TraceLog;
class WebRequest;
struct WebTransfer;

// One lock-step transfer answered in the process (see WebNetwork::SetInProcessTransport).
struct InProcessExchange {
    std::string Method;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
    long Status = 0;
    std::vector<std::pair<std::string, std::string>> ResponseHeaders;
    std::string ResponseBody;
};

class WebNetwork : public std::enable_shared_from_this<WebNetwork> {
public:
    // Set by a test on a forked copy of a run, whose loopback servers' threads stayed in the
    // parent: every lock-step transfer goes to it instead of a socket. It fills the reply and
    // returns true, or returns false for a connection that fails. Empty: the network again.
    using InProcessTransport = std::function<bool(InProcessExchange&)>;
    static void SetInProcessTransport(InProcessTransport transport);

    // Header names whose values never reach a trace line or an error text.
    static const std::vector<std::string>& BuiltInSecretHeaders();

    // secretHeaders adds to the built-in ones. Make it with std::make_shared.
    WebNetwork(WebRequestMode mode, std::vector<std::string> secretHeaders, TraceLog& trace, const FrameClock& clock);
    ~WebNetwork();
    WebNetwork(const WebNetwork&) = delete;
    WebNetwork& operator=(const WebNetwork&) = delete;

    WebRequestMode Mode() const { return mode_; }
    bool IsSecretHeader(std::string_view name) const;
    // The frame's network step. Lock-step: every transfer started since the last step runs
    // to its end now. Free: the transfers the network thread has finished are handed back.
    void RunStep();
    // Transfers started and not yet handed back.
    size_t InFlight() const { return entries_.size(); }

private:
    friend class WebRequest;

    // A released request is abandoned: its transfer stops and nothing is handed back.
    struct Entry {
        std::weak_ptr<WebRequest> Request;
        std::shared_ptr<WebTransfer> Transfer;
    };

    void Start(WebRequest& request);
    void Abort(WebRequest& request);
    void RunLockStep(std::vector<Entry> batch);
    void Finish(WebRequest& request, WebTransfer& transfer);
    void Done(WebRequest& request);
    void NetworkThread();

    WebRequestMode mode_;
    std::vector<std::string> secretHeaders_;
    TraceLog& trace_;
    const FrameClock& clock_;
    std::vector<Entry> entries_;  // in start order
    // Free mode: the inbound and finished queues are all the network thread shares, under lock_.
    std::mutex lock_;
    std::vector<std::shared_ptr<WebTransfer>> inbound_;
    std::vector<std::shared_ptr<WebTransfer>> finished_;
    bool stopping_ = false;
    void* multi_ = nullptr;  // the network thread's multi handle (CURLM*)
    std::thread thread_;
};

}  // namespace Platform
