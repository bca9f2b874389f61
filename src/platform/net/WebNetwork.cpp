/*
 * Carries web requests over libcurl and reports their ends from RunStep. In Free mode Start passes
 * a transfer through inbound_ to a network thread, which returns it through finished_; lock_
 * guards both lists, and RunStep finishes what has arrived. In LockStep mode there is no thread:
 * Start only notes the request, and RunStep carries the whole batch to its end before returning.
 * Requests are held weakly and may vanish meanwhile, while transfers are shared. The normal ends
 * meet in Finish, and Done closes aborted requests as well.
 */
#include "platform/net/WebNetwork.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

#include "base/Format.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebTransfer.h"
#include "platform/time/FrameClock.h"
#include "platform/time/LockStepWork.h"
#include "platform/trace/Trace.h"

namespace Platform {
namespace {

// curl's global set-up is not thread-safe and belongs once to the process.
void GlobalInit() {
    // A function-local static is initialised once even when several threads arrive together; later
    // calls only read it.
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}

// Returns a view into the caller's text, so it is valid only as long as that text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

size_t OnBody(char* data, size_t size, size_t count, void* self) {
    static_cast<WebTransfer*>(self)->responseBody.append(data, size * count);
    // Any count other than the one given makes curl end the transfer with CURLE_WRITE_ERROR.
    return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    // curl passes a header line with its line ending and no terminating zero, hence the explicit
    // length and the trim. The blank line that ends the headers has no colon and is skipped.
    const std::string_view line = Trim(std::string_view(data, size * count));
    if (line.starts_with("HTTP/")) {
        transfer.responseHeaders.clear();  // a new reply (after a redirect): only the last one counts
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Copied into strings, because curl's buffer is only valid during this call. Splitting at
        // the first colon keeps later ones in the value.
        transfer.responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                              std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int OnProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    // The total is 0 while the size is unknown; the progress then keeps its last value and no
    // division by zero occurs.
    if (downTotal > 0) {
        transfer.downloadProgress = static_cast<float>(downNow) / static_cast<float>(downTotal);
    }
    if (upTotal > 0) {
        transfer.uploadProgress = static_cast<float>(upNow) / static_cast<float>(upTotal);
    }
    // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK; this is how Abort reaches
    // a running transfer.
    return transfer.aborted ? 1 : 0;
}

void ReplaceAll(std::string& text, const std::string& value, std::string_view with) {
    // An empty value is found at every position, so the loop would not end.
    if (value.empty()) {
        return;
    }
    // The search goes on behind the inserted text, so a value that occurs in the replacement is
    // not replaced again and again.
    for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + with.size())) {
        text.replace(at, value.size(), with);
    }
}

WebNetwork::InProcessTransport& InProcess() {
    // One transport shared by every WebNetwork in the process; while it tests false, RunLockStep
    // uses curl.
    static WebNetwork::InProcessTransport transport;
    return transport;
}

}  // namespace

void WebNetwork::SetInProcessTransport(InProcessTransport transport) { InProcess() = std::move(transport); }

// The handle goes before the header list it refers to. It must already be out of its multi handle,
// which both transfer loops see to.
WebTransfer::~WebTransfer() {
    if (easy != nullptr) {
        curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headerList);
}

// Gives curl pointers to this object and its members, so the transfer must stay in place with its
// body unchanged until curl is done with it. False means that there is no handle, and the caller
// must set the code itself.
bool WebTransfer::Prepare() {
    easy = curl_easy_init();
    if (easy == nullptr) {
        return false;
    }
    // Leads from a finished easy handle back to its transfer in both message loops.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Set for the first address and for redirects alike, so a reply cannot lead the transfer to
    // another scheme such as file.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding this curl can decode
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout));
    // With a limit of 0 redirects are not followed, so a 302 is itself the final reply and Finish
    // turns it into a ProtocolError.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, redirectLimit > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(redirectLimit));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Progress calls are off by default; without this line OnProgress would not run and an abort
    // would go unnoticed.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // Every other method is sent as a POST with its name replaced, so PUT or DELETE carries
        // the body in the same way.
        if (method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl does not copy these bytes. The explicit size below lets the body contain zero
        // bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    }
    for (const auto& [name, value] : headers) {
        // "Name;" is curl's way to send a header with an empty value.
        headerList = curl_slist_append(headerList, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    headerList = curl_slist_append(headerList, "Expect:");  // no 100-continue round trip
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    return true;
}

void WebTransfer::Complete(CURLcode result) {
    code = result;
    // Stays 0 when no reply arrived, so it is read after failures too.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
}

const std::vector<std::string>& WebNetwork::BuiltInSecretHeaders() {
    static const std::vector<std::string> names{"Authorization", "X-HandshakeAuthorization"};
    return names;
}

WebNetwork::WebNetwork(WebRequestMode mode, std::vector<std::string> secretHeaders, TraceLog& trace,
                       const FrameClock& clock)
    : mode_(mode), secretHeaders_(std::move(secretHeaders)), trace_(trace), clock_(clock) {
    // Must come before curl_multi_init and before the thread starts.
    GlobalInit();
    for (const auto& name : BuiltInSecretHeaders()) {
        secretHeaders_.push_back(name);
    }
    if (mode_ == WebRequestMode::Free) {
        multi_ = curl_multi_init();
        // Started last, since the thread uses multi_ and the lists at once.
        thread_ = std::thread([this] { NetworkThread(); });
    }
}

WebNetwork::~WebNetwork() {
    // Only Free mode started a thread, so only then is there a multi handle to clean up.
    if (thread_.joinable()) {
        {
            std::lock_guard lock(lock_);
            stopping_ = true;
        }
        // Ends the thread's poll early. The multi handle may go only after the join, because the
        // thread uses it until then.
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
        thread_.join();
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
    }
}

bool WebNetwork::IsSecretHeader(std::string_view name) const {
    // HTTP header names do not depend on case, so "authorization" matches as well.
    return std::any_of(secretHeaders_.begin(), secretHeaders_.end(),
                       [&](const std::string& secret) { return EqualsIgnoringCase(secret, name); });
}

// Copies what the transfer needs out of the request, so the network thread never touches a
// WebRequest, which may change or vanish meanwhile.
void WebNetwork::Start(WebRequest& request) {
    auto transfer = std::make_shared<WebTransfer>();
    transfer->method = request.method_;
    transfer->url = request.url_;
    transfer->headers = request.requestHeaders_;
    transfer->body = request.body_;
    transfer->timeout = request.timeout_;
    transfer->redirectLimit = request.redirectLimit_;
    for (const auto& [name, value] : request.requestHeaders_) {
        // Values are registered before the transfer is queued, and so before any error or trace
        // line about it. Empty ones hold nothing to hide.
        if (IsSecretHeader(name) && !value.empty()) {
            request.secrets_.push_back(value);
            trace_.AddSecret(value);
        }
    }
    // Needs this WebNetwork to be owned by a shared_ptr; otherwise the weak pointer is empty.
    request.network_ = weak_from_this();
    request.transfer_ = transfer;
    // The entry keeps its own share of the transfer, by which RunStep later finds the request.
    entries_.push_back({request.weak_from_this(), transfer});
    if (mode_ == WebRequestMode::Free) {
        {
            std::lock_guard lock(lock_);
            inbound_.push_back(std::move(transfer));
        }
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

// Ends the request at once without waiting for curl. The flag stops the transfer at its next
// progress call, and since Done removes the entry, RunStep skips the transfer when it comes back.
void WebNetwork::Abort(WebRequest& request) {
    // A request that has already ended has no transfer any more.
    if (request.transfer_) {
        request.transfer_->aborted = true;
    }
    request.result_ = WebRequestResult::ConnectionError;
    request.status_ = 0;
    request.error_ = "Request aborted";
    Done(request);
}

void WebNetwork::RunStep() {
    if (mode_ == WebRequestMode::LockStep) {
        // What is started from here on (nothing can be during the step) waits for the next one.
        RunLockStep(std::move(entries_));
        entries_.clear();
        return;
    }
    std::vector<std::shared_ptr<WebTransfer>> finished;
    {
        std::lock_guard lock(lock_);
        // Swapping keeps the lock short; the network thread can add to the list while the requests
        // are being finished.
        finished.swap(finished_);
    }
    for (const auto& transfer : finished) {
        const auto it = std::find_if(entries_.begin(), entries_.end(),
                                     [&](const Entry& entry) { return entry.Transfer == transfer; });
        if (it == entries_.end()) {
            continue;  // aborted earlier
        }
        // The strong reference keeps the request alive through Finish; it is null when the client
        // has let go of the request.
        const auto request = it->Request.lock();
        // Erased before Finish, whose call to Done erases from entries_ too and could make the
        // iterator invalid.
        entries_.erase(it);
        if (request) {
            Finish(*request, *transfer);
        }
    }
}

void WebNetwork::RunLockStep(std::vector<Entry> batch) {
    // Requests nobody holds any more are not sent at all.
    std::erase_if(batch, [](const Entry& entry) { return entry.Request.expired(); });
    if (batch.empty()) {
        return;
    }
    if (const auto& transport = InProcess()) {
        for (const auto& entry : batch) {
            auto& transfer = *entry.Transfer;
            InProcessExchange exchange{transfer.method, transfer.url, transfer.headers, transfer.body, 0, {}, {}};
            // A refusal takes the same path as a failed connection, so Finish reports a
            // ConnectionError with status 0.
            if (transport(exchange)) {
                transfer.code = CURLE_OK;
                transfer.status = exchange.Status;
                transfer.responseHeaders = std::move(exchange.ResponseHeaders);
                transfer.responseBody = std::move(exchange.ResponseBody);
            } else {
                transfer.code = CURLE_COULDNT_CONNECT;
            }
            if (const auto request = entry.Request.lock()) {
                Finish(*request, transfer);
            }
        }
        return;
    }
    // The transfers themselves are a device's transfer thread's; their ends are the frame's.
    std::optional<LockStepWork::Scope> onTransferThread(std::in_place);
    CURLM* multi = curl_multi_init();
    for (const auto& entry : batch) {
        if (entry.Transfer->Prepare()) {
            curl_multi_add_handle(multi, entry.Transfer->easy);
        } else {
            // No message will come for a transfer without a handle, so its result is set here.
            entry.Transfer->code = CURLE_OUT_OF_MEMORY;
        }
    }
    int running = 0;
    do {
        // Does not block: it moves each transfer as far as it can go now and counts those still
        // running.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                WebTransfer* transfer = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
                transfer->Complete(message->data.result);
            }
        }
        if (running > 0) {
            // Sleeps until a socket is ready, for at most 100 ms, instead of spinning.
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
    } while (running > 0);
    for (const auto& entry : batch) {
        if (entry.Transfer->easy != nullptr) {
            // Handles must leave the multi handle before it is cleaned up; the transfers free them
            // later.
            curl_multi_remove_handle(multi, entry.Transfer->easy);
        }
    }
    curl_multi_cleanup(multi);
    // Ends the scope before the Finish calls, so these run outside it.
    onTransferThread.reset();
    // In start order, so the trace is the same on every run.
    for (const auto& entry : batch) {
        if (const auto request = entry.Request.lock()) {
            Finish(*request, *entry.Transfer);
        }
    }
}

// Each pass takes in new transfers, lets curl work, hands back the finished ones and then sleeps.
// The running list belongs to this thread alone and keeps its transfers alive while curl holds
// pointers to them.
void WebNetwork::NetworkThread() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::shared_ptr<WebTransfer>> running;
    // Passes one transfer to RunStep. The iterator is invalid afterwards, and the transfer must no
    // longer be in the multi handle.
    auto hand = [&](std::vector<std::shared_ptr<WebTransfer>>::iterator it) {
        std::lock_guard lock(lock_);
        finished_.push_back(std::move(*it));
        running.erase(it);
    };
    for (;;) {
        std::vector<std::shared_ptr<WebTransfer>> inbound;
        {
            std::lock_guard lock(lock_);
            if (stopping_) {
                break;
            }
            inbound.swap(inbound_);
        }
        for (auto& transfer : inbound) {
            // Moving the shared pointer leaves the transfer at its address, so the pointers that
            // Prepare gives to curl survive growth of the vector.
            running.push_back(std::move(transfer));
            if (running.back()->Prepare()) {
                curl_multi_add_handle(multi, running.back()->easy);
            } else {
                running.back()->code = CURLE_OUT_OF_MEMORY;
                hand(running.end() - 1);
            }
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            WebTransfer* done = nullptr;
            // Read out first, because removing the handle makes the message invalid.
            CURL* easy = message->easy_handle;
            const CURLcode result = message->data.result;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &done);
            done->Complete(result);
            // Must come before hand: RunStep may then drop the last reference, and the handle
            // would be destroyed while still attached.
            curl_multi_remove_handle(multi, easy);
            const auto it =
                std::find_if(running.begin(), running.end(), [&](const auto& transfer) { return transfer.get() == done; });
            if (it != running.end()) {
                hand(it);
            }
        }
        // Also returns on curl_multi_wakeup, so a new transfer or a stop is seen without waiting
        // out the 100 ms.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    // Transfers cut off by the stop are detached before the list destroys them; they do not reach
    // finished_.
    for (const auto& transfer : running) {
        curl_multi_remove_handle(multi, transfer->easy);
    }
}

// Turns curl's code and the HTTP status into the request's result, error text and reply, in both
// modes.
void WebNetwork::Finish(WebRequest& request, WebTransfer& transfer) {
    const int64_t status = transfer.status;
    // curl's own buffer describes this particular failure; the general text for the code stands in
    // when it is empty.
    const std::string detail =
        transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer) : std::string(curl_easy_strerror(transfer.code));
    switch (transfer.code) {
        case CURLE_OK:
            request.status_ = status;
            // 204 is a Success and 404 a ProtocolError, but both keep their headers and body
            // below.
            if (status >= 200 && status < 300) {
                request.result_ = WebRequestResult::Success;
            } else {
                request.result_ = WebRequestResult::ProtocolError;
                request.error_ = Ember::Format("HTTP status {0}", status);
            }
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            request.status_ = status;
            request.result_ = WebRequestResult::ProtocolError;
            request.error_ = Ember::Format("More than {0} redirects", transfer.redirectLimit);
            break;
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WRITE_ERROR:
            request.status_ = status;
            request.result_ = WebRequestResult::DataProcessingError;
            request.error_ = "The reply could not be decoded: " + detail;
            break;
        case CURLE_OPERATION_TIMEDOUT:
            request.result_ = WebRequestResult::ConnectionError;
            request.error_ = Ember::Format("Request timed out after {0} s", transfer.timeout);
            break;
        case CURLE_ABORTED_BY_CALLBACK:
            request.result_ = WebRequestResult::ConnectionError;
            request.error_ = "Request aborted";
            break;
        default:
            request.result_ = WebRequestResult::ConnectionError;
            request.error_ = "Connection failed: " + detail;
            break;
    }
    if (request.result_ == WebRequestResult::ConnectionError) {
        request.status_ = 0;  // no reply came, whatever curl saw of one
    } else {
        // Moved, since the transfer is not read again after this.
        request.responseHeaders_ = std::move(transfer.responseHeaders);
        request.responseBody_ = std::move(transfer.responseBody);
    }
    // Error texts may quote parts of the request, so secret values are masked before the client
    // can read them.
    for (const auto& secret : request.secrets_) {
        ReplaceAll(request.error_, secret, "***");
    }
    Done(request);
}

void WebNetwork::Done(WebRequest& request) {
    // Gives a line such as "GET <url> 200 (512 bytes)"; an aborted request shows status 0.
    trace_.Write(clock_.FrameCount(), "request",
                 Ember::Format("{0} {1} {2} ({3} bytes)", request.method_, request.url_, request.status_,
                               request.responseBody_.size()));
    request.transfer_.reset();
    // Matters for Abort, as RunStep has already taken its entries out. An expired entry yields
    // null here and is not matched.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.Request.lock().get() == &request; });
}

}  // namespace Platform
