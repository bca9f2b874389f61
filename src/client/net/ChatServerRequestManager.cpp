/*
 * Talks to the chat server by GET requests: one startup call, and polls for messages after a given
 * sequence number. SetToken has to come first, since both calls build their request from the
 * stored address and token. Each call sends, waits frame by frame on the main scheduler, checks
 * the outcome, then parses the text and publishes the record on the ServiceBus, so results reach
 * subscribers and not the caller. The member messageCancellationTokenSource_ both stops a running
 * poll and marks that one is running.
 */
#include "client/net/ChatServerRequestManager.h"

#include <boost/json.hpp>

#include <utility>

#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/errors/CredentialMasking.h"
#include "client/net/EngineWebRequestExtension.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/ResponseReader.h"
#include "client/net/responses/ChatResponses.h"
#include "platform/Engine.h"

namespace Client::Net {
namespace {

const std::string kRequestLine = "<color=#ff0000>[Chat API raw]</color> <color=#00ff00>Request: </color>";
const std::string kResponseLine = "<color=#ff0000>[Chat API raw]</color> <color=#0000ff>Response: </color> ";

// Aborts an unfinished transfer and lets go of the web request on every way out.
class TransferGuard {
public:
    // Keeps a reference to the caller's pointer, not a copy, so it must be declared after that
    // variable and be destroyed before it.
    explicit TransferGuard(std::shared_ptr<Platform::WebRequest>& request) : request_(request) {}
    ~TransferGuard() {
        // A finished transfer is only released; Abort is for leaving early, by cancellation or an
        // exception.
        if (request_ && !request_->IsDone()) {
            request_->Abort();
        }
        request_.reset();
    }
    TransferGuard(const TransferGuard&) = delete;
    TransferGuard& operator=(const TransferGuard&) = delete;

private:
    std::shared_ptr<Platform::WebRequest>& request_;
};

// Turns any result but Success into a NetworkException with the address, error text and response
// code.
void ThrowIfFailed(const Platform::WebRequest& request) {
    if (request.Result() != Platform::WebRequestResult::Success) {
        throw NetworkException(FailedWebRequest{request.Url(), request.Error(), request.ResponseCode()});
    }
}

// A failure in reading or in publishing comes out as one ServerResponseInvalidException, with the
// reply text and the original exception attached.
template <class T>
void ConvertAndPublish(const boost::json::value& reply, const std::string& text, const char* requestText) {
    std::optional<T> record;
    try {
        record.emplace(Reader::Read<T>(reply));
        ServiceBus::Instance().Publish(*record);
    } catch (...) {
        throw ServerResponseInvalidException("Can't parse chat server response", requestText, text,
                                             std::current_exception());
    }
}

}  // namespace

ChatServerRequestManager::ChatServerRequestManager(ServiceAddressPolicy addressPolicy)
    : addressPolicy_(std::move(addressPolicy)) {}

void ChatServerRequestManager::SetToken(const std::string& url, const std::string& token) {
    // Checked before either field changes, so an address for which Check throws leaves the
    // previous address and token in place together.
    addressPolicy_.Check(url);
    url_ = url;
    token_ = token;
}

std::shared_ptr<Platform::WebRequest> ChatServerRequestManager::SetupEngineWebRequest(
    int32_t timeout, const std::string& path) const {
    if (url_.empty()) {
        throw Ember::InvalidOperationException("No endpoint set");
    }
    // The path is appended as it is, with no separator added between the two.
    auto request = std::make_shared<Platform::WebRequest>("GET", url_ + path);
    request->SetTimeout(timeout);
    // The token travels in a header, so the request lines logged below, made of url_ and path, do
    // not include it.
    request->SetRequestHeader("X-HandshakeAuthorization", token_);
    return request;
}

Tasks::Task<void> ChatServerRequestManager::Startup() {
    return Startup(Tasks::CancellationToken::None());
}

Tasks::Task<void> ChatServerRequestManager::Startup(Tasks::CancellationToken cancellation) {
    auto request = SetupEngineWebRequest(StartupTimeoutSeconds, StartupUrl);
    TransferGuard guard(request);
    Platform::Engine::Current()->Log(kRequestLine + url_ + StartupUrl);
    request->Send();
    // Completion is tested before cancellation, so a transfer that is already done is still
    // processed. Cancelling earlier throws, and guard aborts the transfer; a message poll ends
    // quietly instead.
    while (!request->IsDone()) {
        if (cancellation.IsCancellationRequested()) {
            throw Ember::TaskCanceledException();
        }
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
    // Gets the first look at the outcome; ThrowIfFailed then stops any unsuccessful result that
    // got past it, so only a successful reply is parsed.
    EngineWebRequestExtension::CheckResponseResult(*request, url_ + StartupUrl);
    ThrowIfFailed(*request);
    ParseStartupResponse(request->Text());
}

Tasks::Task<void> ChatServerRequestManager::RunMessageListening(Tasks::CancellationToken cancellation,
                                                                int64_t sequence, int32_t cooldown) {
    // One poll at a time: a second call completes at once, and its token, sequence and cooldown
    // have no effect.
    if (messageCancellationTokenSource_) {
        co_return;
    }
    // Linked to the caller's token, so the poll stops when either that token or the member source
    // is cancelled.
    auto source = std::make_shared<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource({cancellation}));
    messageCancellationTokenSource_ = source;
    // Whatever ends the poll (a failure before its transfer included), its guard goes with it.
    struct ClearGuard {
        ChatServerRequestManager& owner;
        std::shared_ptr<Tasks::CancellationTokenSource> source;
        ~ClearGuard() {
            // Compares identity because the member may already belong to another poll. The inner
            // call clears the member and then publishes; if a new poll is started before this
            // frame ends, the member holds that poll's source, which must be left alone.
            if (owner.messageCancellationTokenSource_ == source) {
                source->Dispose();
                owner.messageCancellationTokenSource_.reset();
            }
        }
    } clear{*this, source};
    co_await RunMessageListening(sequence, cooldown);
}

// Relies on the overload above having set the member source. The cooldown serves as the timeout of
// the request.
Tasks::Task<void> ChatServerRequestManager::RunMessageListening(int64_t sequence, int32_t cooldown) {
    const std::string path = std::string(ReadUrl) + SequenceKey + std::to_string(sequence);
    auto request = SetupEngineWebRequest(cooldown, path);
    TransferGuard guard(request);
    Platform::Engine::Current()->Log(kRequestLine + url_ + path);
    request->Send();
    while (!request->IsDone()) {
        // A source cleared elsewhere during the wait also means stop; guard then aborts the
        // transfer.
        if (!messageCancellationTokenSource_) {
            co_return;
        }
        if (messageCancellationTokenSource_->IsCancellationRequested()) {
            // Cleared here too, so a cancelled poll does not block the next one.
            messageCancellationTokenSource_->Dispose();
            messageCancellationTokenSource_.reset();
            co_return;
        }
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
    // Cleared before the outcome is read, so the next poll may start whatever it is.
    if (messageCancellationTokenSource_) {
        messageCancellationTokenSource_->Dispose();
        messageCancellationTokenSource_.reset();
    }
    EngineWebRequestExtension::CheckResponseResult(*request, url_ + ReadUrl);
    ThrowIfFailed(*request);
    ParseMessageResponse(request->Text());
}

// Logs before parsing, so a reply that cannot be read still leaves a trace.
boost::json::value ChatServerRequestManager::ParseResponseText(const std::string& text) {
    // Replies carry pushed records with claim tokens and signatures: masked like the transport's.
    Platform::Engine::Current()->Log(kResponseLine + DescribeReply(text));
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(text, error);
    // Valid JSON of another type, such as "[]", sets no error and is refused by the second test.
    // The request text is left empty because both calls share this method.
    if (error || !parsed.is_object()) {
        const std::string why = error ? error.message() : std::string("the reply is not a JSON object");
        throw ServerResponseInvalidException("Can't parse server response", "", text,
                                             std::make_exception_ptr(Ember::FormatException(why)));
    }
    return parsed;
}

void ChatServerRequestManager::ParseStartupResponse(const std::string& text) {
    const auto reply = ParseResponseText(text);
    // The text goes along just for the exception; the label tells which call the reply belonged
    // to.
    ConvertAndPublish<NetChatStartupResponse>(reply, text, "Chat startup");
}

void ChatServerRequestManager::ParseMessageResponse(const std::string& text) {
    const auto reply = ParseResponseText(text);
    ConvertAndPublish<NetChatMessageResponse>(reply, text, "Chat message");
}

}  // namespace Client::Net
