/*
 * Turns a list of requests into one JSON envelope, posts it, waits for the transfer frame by frame
 * and reads the reply. RequestAsync builds the batch and hands it to the virtual sending step,
 * which prepares the web request, sends it and awaits AwaitTransfer; that in turn ends in
 * ParseResponseText. SetToken has to come before the first send, because preparing a request
 * without an address throws. The game client overrides the sending step to wait for the shared
 * slot and the setup step to add a header, while the waiting and parsing stay common to both
 * clients.
 */
#include "client/net/RequestManagers.h"

#include <any>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/errors/CredentialMasking.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/EngineWebRequestExtension.h"
#include "client/net/NetworkExceptions.h"
#include "platform/Engine.h"

namespace Client::Net {
namespace {

constexpr const char* kBlue = "#0000ff";
constexpr const char* kGreen = "#00ff00";
constexpr const char* kRed = "#ff0000";
const std::string kApiTag = "<color=#ff0000>[Server API]</color> ";

// The reason travels as a nested FormatException inside the thrown exception. The request text is
// masked here because it is the full body, auth token included, so callers pass it in raw.
[[noreturn]] void ThrowInvalidReply(const std::string& requestText, const std::string& replyText,
                                    const std::string& why) {
    throw ServerResponseInvalidException("Can't parse server response", MaskCredentials(requestText),
                                         replyText, std::make_exception_ptr(Ember::FormatException(why)));
}

// A string member, none when missing or null; another kind makes the reply unreadable.
std::optional<std::string> ReadOptionalString(const boost::json::object& reply, std::string_view name,
                                              const std::string& requestText, const std::string& replyText) {
    const auto* value = reply.if_contains(name);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        ThrowInvalidReply(requestText, replyText, "\"" + std::string(name) + "\" is not a string");
    }
    return std::string(value->get_string());
}

// A missing code reads as 0, which is not 200, so such a reply ends as a ServerResponseException
// and not as an unreadable one. A code that is present must be a JSON integer: null, "200" as text
// and 200.0 are each refused as an invalid reply.
int32_t ReadResponseCode(const boost::json::object& reply, const std::string& requestText,
                         const std::string& replyText) {
    const auto* value = reply.if_contains("ResponseCode");
    if (value == nullptr) {
        return 0;
    }
    if (value->is_int64() && value->get_int64() >= INT32_MIN && value->get_int64() <= INT32_MAX) {
        return static_cast<int32_t>(value->get_int64());
    }
    if (value->is_uint64() && value->get_uint64() <= INT32_MAX) {
        return static_cast<int32_t>(value->get_uint64());
    }
    ThrowInvalidReply(requestText, replyText, "\"ResponseCode\" is not a 32-bit integer");
}

// Frees the shared slot and lets go of the web request on every way out of a call.
class SlotGuard {
public:
    SlotGuard(std::shared_ptr<ServerRequestSynchronizationContext> context,
              std::shared_ptr<Platform::WebRequest> request)
        : context_(std::move(context)), request_(std::move(request)) {
        // Overwrites whatever the slot holds, so the caller must have seen it empty without
        // suspending in between.
        context_->CurrentRequest = request_;
    }
    ~SlotGuard() {
        // Clears the slot only while it still holds this guard's own request, so a request put
        // there by another call is left in place.
        if (context_->CurrentRequest == request_) {
            context_->CurrentRequest.reset();
        }
    }
    // A copy would free the slot when the first of the two guards went, with the transfer possibly
    // still running.
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;

private:
    std::shared_ptr<ServerRequestSynchronizationContext> context_;
    std::shared_ptr<Platform::WebRequest> request_;
};

}  // namespace

ServerRequestManager::ServerRequestManager(ServiceAddressPolicy addressPolicy)
    : addressPolicy_(std::move(addressPolicy)) {}

void ServerRequestManager::LogVerbose(const char* colour, const std::string& prefix,
                                      const std::string& text) {
    if (VerboseLogging) {
        Platform::Engine::Current()->Log(kApiTag + "<color=" + colour + ">" + prefix + ": </color>" + text);
    }
}

void ServerRequestManager::LogError(const std::string& text) {
    Platform::Engine::Current()->LogError(kApiTag + "<color=#ff0000>Error: </color>" + text);
}

void ServerRequestManager::SetToken(const std::string& url, const std::string& token) {
    addressPolicy_.Check(url);
    url_ = url;
    token_ = token;
}

// Wraps each supported request in an object with its command name as the one key. A supported
// request named "A" and an unsupported one give {"AuthToken": ..., "Requests": [{"A": ...}]}.
std::optional<boost::json::object> ServerRequestManager::CreateRequestDictionary(
    const std::vector<NetRequest>& requests) const {
    const CommandTable commands = SupportedCommands();
    boost::json::array list;
    for (const auto& request : requests) {
        // An unsupported request is logged and dropped while the rest of the batch still goes out;
        // the caller learns of it from the log alone.
        if (!commands.ContainsKey(request.Type())) {
            LogError("Request of [" + request.TypeName() + "] is not supported");
            continue;
        }
        const std::string& name = commands.Item(request.Type());
        LogVerbose(kBlue, "Command", name);
        boost::json::object member;
        member[name] = request.Json();
        list.push_back(std::move(member));
    }
    // Reached for an empty input as well as for one whose requests were all dropped.
    if (list.empty()) {
        return std::nullopt;
    }
    boost::json::object batch;
    // Inserted before the list because boost::json::object keeps insertion order, which is also
    // the order it is serialised in.
    batch["AuthToken"] = token_ ? boost::json::value(*token_) : boost::json::value(nullptr);
    batch["Requests"] = std::move(list);
    return batch;
}

Tasks::Task<RequestResult> ServerRequestManager::RequestAsync(std::vector<NetRequest> requests) {
    return RequestAsync(Tasks::CancellationToken::None(), std::move(requests));
}

// The parameters are taken by value so that they live in the coroutine's frame: requests is read
// again after the co_await, when a caller's reference could already dangle.
Tasks::Task<RequestResult> ServerRequestManager::RequestAsync(Tasks::CancellationToken cancellation,
                                                              std::vector<NetRequest> requests) {
    auto batch = CreateRequestDictionary(requests);
    if (!batch) {
        DummyResponse(requests);
        co_return RequestResult(true);
    }
    // An invalid result of the sending step is passed on as it is, never turned into success.
    RequestResult result = co_await RequestInternalAsync_EngineWebRequest(std::move(*batch), cancellation);
    if (!result.IsValid()) {
        DummyResponse(requests);
    }
    co_return result;
}

// requestText receives the exact body, unmasked; the masked form goes to the log alone. The same
// text is kept through the transfer so that an unreadable reply can be reported with its request.
void ServerRequestManager::SetupEngineWebRequest(Platform::WebRequest& request,
                                                 const boost::json::object& batch, std::string& requestText) {
    requestText = boost::json::serialize(batch);
    LogVerbose(kGreen, "Request", MaskCredentials(requestText));
    request.SetBody(requestText);
    request.SetTimeout(TimeoutSeconds);
    request.SetRequestHeader("Content-Type", "application/json");
}

std::shared_ptr<Platform::WebRequest> ServerRequestManager::CreateEngineWebRequest(
    const boost::json::object& batch, std::string& requestText) {
    // url_ stays empty until SetToken accepts an address. The test comes before the batch is
    // serialised or logged, so a failure here leaves no trace of a request.
    if (url_.empty()) {
        throw Ember::InvalidOperationException("No endpoint set");
    }
    auto request = std::make_shared<Platform::WebRequest>("POST", url_);
    // A virtual call, which is how the game client's extra header gets onto a request created
    // here.
    SetupEngineWebRequest(*request, batch, requestText);
    return request;
}

Tasks::Task<RequestResult> ServerRequestManager::RequestInternalAsync_EngineWebRequest(
    boost::json::object batch, Tasks::CancellationToken cancellation) {
    std::string requestText;
    auto request = CreateEngineWebRequest(batch, requestText);
    request->Send();
    co_return co_await AwaitTransfer(std::move(request), std::move(requestText), cancellation);
}

Tasks::Task<RequestResult> ServerRequestManager::AwaitTransfer(std::shared_ptr<Platform::WebRequest> request,
                                                               std::string requestText,
                                                               Tasks::CancellationToken cancellation) {
    // The coroutine can outlive the manager, so it watches lifetime_ through a weak pointer in its
    // own frame. The test after each resume must come before any member is used, ParseResponseText
    // included.
    const std::weak_ptr<int> lifetime = lifetime_;
    while (!request->IsDone()) {
        // Looked at only while the transfer is unfinished: if the request is done by the time the
        // loop tests it, its reply is read even though cancellation was asked for.
        if (cancellation.IsCancellationRequested()) {
            throw Ember::TaskCanceledException();
        }
        co_await Tasks::TaskScheduler::Main().NextFrame();
        if (lifetime.expired()) {
            throw Ember::TaskCanceledException();
        }
    }
    if (!EngineWebRequestExtension::IsValidResult(*request)) {
        throw NetworkException(FailedWebRequest{request->Url(), request->Error(), request->ResponseCode()});
    }
    // Copied out first, since the next line gives up this coroutine's hold on the request before
    // the responses are handled.
    const std::string replyText = request->Text();
    request.reset();
    co_return RequestResult(ParseResponseText(requestText, replyText));
}

// Works in two passes over the responses. The first converts them in document order, the second
// looks for one that stands for an exception. With responses A, B and A mapped to an exception, B
// is therefore handled too before A's exception is raised.
bool ServerRequestManager::ParseResponseText(const std::string& requestText, const std::string& replyText) {
    // Logged ahead of parsing, so a malformed reply leaves its description in the log as well.
    LogVerbose(kGreen, "Response", DescribeReply(replyText));
    boost::system::error_code error;
    boost::json::value parsed = boost::json::parse(replyText, error);
    if (error) {
        ThrowInvalidReply(requestText, replyText, error.message());
    }
    if (!parsed.is_object()) {
        ThrowInvalidReply(requestText, replyText, "the reply is not a JSON object");
    }
    const auto& reply = parsed.get_object();
    const int32_t code = ReadResponseCode(reply, requestText, replyText);
    auto errorText = ReadOptionalString(reply, "Error", requestText, replyText);
    auto logId = ReadOptionalString(reply, "LogId", requestText, replyText);
    // Any one of the three signs fails the reply: a code of 200 with just a "LogId" still throws.
    // This precedes the response loop, so nothing from a failed envelope is published.
    if (code != ResponseCodeOk || errorText || logId) {
        throw ServerResponseException(code, std::move(errorText), std::move(logId));
    }
    const auto* responses = reply.if_contains("Responses");
    // An envelope without responses counts as success.
    if (responses == nullptr || responses->is_null()) {
        return true;
    }
    if (!responses->is_array()) {
        ThrowInvalidReply(requestText, replyText, "\"Responses\" is not an array");
    }
    const auto& table = SupportedResponses();
    std::vector<std::pair<std::string, std::any>> parsedResponses;
    for (const auto& element : responses->get_array()) {
        // Elements are checked as the loop reaches them, so the responses of earlier elements have
        // already been handled when a later one fails the reply.
        if (!element.is_object()) {
            ThrowInvalidReply(requestText, replyText, "an element of \"Responses\" is not an object");
        }
        for (const auto& member : element.get_object()) {
            const std::string name(member.key());
            LogVerbose(kBlue, "Parse", name);
            std::any value;
            // An unknown name does not fail the batch; it is logged and recorded with an empty
            // value.
            if (table.ContainsKey(name)) {
                value = table.Item(name)(member);
            } else {
                LogError(name + " response is not supported");
            }
            parsedResponses.emplace_back(name, std::move(value));
        }
    }
    const auto exceptions = ResponsesAsExceptions();
    // The order of the reply decides which exception is raised, not the order of the exception
    // table; the loop ends at the first match.
    for (const auto& [name, value] : parsedResponses) {
        if (exceptions.ContainsKey(name)) {
            LogVerbose(kRed, "Exception", name + " response interpreted as exception");
            std::rethrow_exception(exceptions.Item(name)(value));
        }
    }
    return true;
}

// Must run before the first request, since sending without the slot throws. Until then IsBusy
// reports false.
void GameServerRequestManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestSynchronizationContext_ = serviceLocator.GetInstance<ServerRequestSynchronizationContext>();
    authInfo_ = serviceLocator.GetInstance<AuthInfoManager>();
}

void GameServerRequestManager::SetupEngineWebRequest(Platform::WebRequest& request,
                                                     const boost::json::object& batch,
                                                     std::string& requestText) {
    // The base step fills in the body, timeout and content type; the header is added on top, with
    // an empty value when there is no auth info.
    ServerRequestManager::SetupEngineWebRequest(request, batch, requestText);
    request.SetRequestHeader("X-Balancer-Seed", authInfo_ ? authInfo_->UserId() : std::string());
}

Tasks::Task<RequestResult> GameServerRequestManager::RequestInternalAsync_EngineWebRequest(
    boost::json::object batch, Tasks::CancellationToken cancellation) {
    // A local copy keeps the slot's owner alive across the suspensions below, independently of the
    // manager's member.
    auto context = requestSynchronizationContext_;
    if (!context) {
        throw Ember::InvalidOperationException("The game client was not initialised");
    }
    // Serialised and logged now, so a waiting batch keeps the token of the moment it was called.
    std::string requestText;
    auto request = CreateEngineWebRequest(batch, requestText);
    // Waiting calls form no queue: the first one resumed after the slot is freed takes it, and the
    // others go on testing once a frame.
    while (context->IsBusy()) {
        co_await Tasks::TaskScheduler::Main().NextFrame();
    }
    // Tested and taken in one step: no suspension between the loop's last test and this.
    SlotGuard slot(context, request);
    request->Send();
    // Awaited while the guard is in scope, so the slot stays taken until the reply has been parsed
    // and its responses published. A batch started by a listener during that time waits for a
    // later frame.
    co_return co_await AwaitTransfer(std::move(request), std::move(requestText), cancellation);
}

}  // namespace Client::Net
