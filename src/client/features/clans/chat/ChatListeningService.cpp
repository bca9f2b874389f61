/*
 * Keeps a chat session alive with coroutines that nobody awaits, completion sources and a timer. A
 * start or poll sends its request through the request manager, the answer comes back over the
 * service bus, and the bus handler completes the source that the coroutine reads once its request
 * call returns. A successful start begins the first poll, and each message or empty answer begins
 * the next. Failures set a deadline, which Tick later turns into a new poll or a full restart.
 * After each wait the coroutines check that the service still exists and that their session or
 * result is still the current one.
 */
#include "client/features/clans/chat/ChatListeningService.h"

#include <algorithm>
#include <utility>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ISaveAndExit.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ClanChatHistoryService.h"
#include "client/net/ChatServerRequestManager.h"
#include "client/net/ClanExceptions.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/ServerSupportedResponses.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupNetworkError.h"
#include "client/util/Localization.h"
#include "platform/Application.h"
#include "platform/Engine.h"

namespace Client {
namespace {

void PublishStatus(bool isSuccess) {
    ServiceBus::Instance().Publish(EventClanChatStartupStatusChanged(isSuccess));
}

std::exception_ptr Cancelled() {
    return std::make_exception_ptr(Ember::TaskCanceledException());
}

}  // namespace

ChatListeningService::ChatListeningService(Net::ServiceAddressPolicy addressPolicy, Hooks hooks)
    : addressPolicy_(std::move(addressPolicy)), hooks_(std::move(hooks)) {}

// The flag is cleared before the tear-down, so a coroutine resumed by the results StopSession
// fails finds it false and leaves the members alone.
ChatListeningService::~ChatListeningService() {
    *alive_ = false;
    if (subscribed_)
        TearDown();
}

void ChatListeningService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = std::make_shared<Net::ChatServerRequestManager>(addressPolicy_);
    cloudTimeManager_ = serviceLocator.GetInstance<CloudTimeManager>();
    locator_ = &serviceLocator;
    sequence_ = 0;
    // A negative deadline is switched off: Tick ignores it.
    cacheTill_ = -1;
    messageCacheTill_ = -1;
    // A repeated call renews the manager and resets the state but must not subscribe or register
    // the timer twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetChatStartupResponse>(this, &ChatListeningService::OnNetChatStartupResponse);
    bus.Subscribe<Net::NetChatMessageResponse>(this, &ChatListeningService::OnNetChatMessageResponse);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(
            -1.0f, [this] { Tick(); }, -1, TickEntryId, false);
    }
}

void ChatListeningService::TearDown() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    // The timer goes before StopSession, which sets cacheTill_ to 0; a Tick after that would take
    // the deadline as passed and start a new session.
    if (CentralizedTimerService::HasInstance())
        CentralizedTimerService::Instance()->Kill(TickEntryId, false);
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetChatStartupResponse>(this, &ChatListeningService::OnNetChatStartupResponse);
    bus.Unsubscribe<Net::NetChatMessageResponse>(this, &ChatListeningService::OnNetChatMessageResponse);
    StopSession();
}

int64_t ChatListeningService::Now() const {
    return cloudTimeManager_->NotRewoundTimestamp();
}

// Comparing pointers also catches a session that was replaced by a newer one without being
// cancelled.
bool ChatListeningService::IsStopped(const std::shared_ptr<Tasks::CancellationTokenSource>& session) const {
    return session == nullptr || session != cancellationTokenSource_ || session->IsCancellationRequested();
}

// Failures of starts, polls and message parsing end here, since nobody awaits the coroutines and
// an exception leaving them would go unseen.
void ChatListeningService::Handle(std::exception_ptr failure) {
    ClanExceptionHandler handler(&ClanErrorHandlerService::PrintException, true);
    ExceptionExtensionHandle::Handle(failure, handler);
}

// Initialize must have run, as it creates the manager. The address and token are set first because
// the start request goes out through that manager.
void ChatListeningService::SetToken(const std::string& url, const std::string& token) {
    requestManager_->SetToken(url, token);
    TryStartup();
}

Tasks::Task<void> ChatListeningService::TryStartup() {
    // A copy of the shared flag outlives the service. After each co_await it is checked before any
    // member is touched.
    const auto alive = alive_;
    cancellationTokenSource_ = std::make_shared<Tasks::CancellationTokenSource>();
    const auto session = cancellationTokenSource_;
    std::exception_ptr failure;
    try {
        const auto response = co_await Startup();
        if (!*alive)
            co_return;
        // An answer that arrives after its session was stopped must not open the session that
        // followed it.
        if (IsStopped(session))
            throw Ember::TaskCanceledException();
        const std::string result = response.Result.value_or(std::string());
        if (result == Net::NetChatStartupResponse::ErrorResult) {
            cacheTill_ = Now() + CacheCooldown;
            throw ClanChatStartupException("Error Result");
        }
        if (result == Net::NetChatStartupResponse::InvalidAuthorizationResult) {
            cacheTill_ = Now() + AuthorizationFailedCooldown;
            throw ClanChatStartupException("Invalid Authorization");
        }
        if (result != Net::NetChatStartupResponse::SuccessResult) {
            throw Ember::Exception("Unknown clan chat startup status exception");
        }
        // No clock value exceeds SessionOpen, so Tick leaves an open session alone. It is set
        // before the first poll because a poll without an answer sets cacheTill_ itself, and that
        // deadline must not be overwritten.
        cacheTill_ = SessionOpen;
        StartMessageListening();
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    // A start of a stopped session leaves the deadline to the next one.
    if (!IsStopped(session))
        cacheTill_ = Now() + CacheCooldown;
    Handle(failure);
}

Tasks::Task<Net::NetChatStartupResponse> ChatListeningService::Startup() {
    // A second caller shares the first one's result, finished or not. A finished result stays
    // until StopSession drops it, so a new start request needs StopSession first.
    if (chatStartupResult_) {
        // The task is taken out before waiting because the member may be cleared in the meantime.
        const auto held = chatStartupResult_->GetTask();
        co_return co_await held;
    }
    const auto alive = alive_;
    const auto mine = std::make_shared<StartupResult>();
    chatStartupResult_ = mine;
    // Guards against a request that never returns: started at 1000, the deadline is 1030 and Tick
    // restarts the session from 1031 on.
    cacheTill_ = Now() + ReserveCooldown;
    const auto manager = requestManager_;
    std::exception_ptr failure;
    try {
        co_await manager->Startup();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        throw Ember::TaskCanceledException();
    // StopSession or a later answer may have put something else in the member during the wait. The
    // deadline then no longer belongs to this start and is left alone.
    const bool dropped = chatStartupResult_ != mine;
    if (failure) {
        if (!dropped) {
            cacheTill_ = Now() + CacheCooldown;
            mine->TrySetException(failure);
        }
        std::rethrow_exception(failure);
    }
    if (dropped)
        throw InternalLogicErrorException("Clan Chat Startup Error", InternalErrors::CLAN_CHAT_STARTUP);
    // The bus handler normally completes the result while the request runs; this call then returns
    // false and the answer is read below. It succeeds only when the request ended without an
    // answer, which counts as a failure.
    if (mine->TrySetException(
            std::make_exception_ptr(NoServerResponseException("Chat listening startup exception")))) {
        cacheTill_ = Now() + CacheCooldown;
    }
    const auto settled = mine->GetTask();
    co_return co_await settled;
}

Tasks::Task<void> ChatListeningService::StartMessageListening() {
    const auto alive = alive_;
    const auto session = cancellationTokenSource_;
    std::exception_ptr failure;
    try {
        const auto response = co_await StartMessageListeningAsync();
        if (!*alive)
            co_return;
        // The session was taken before the wait, so a poll of a stopped session delivers nothing
        // and starts no successor.
        if (IsStopped(session))
            throw Ember::TaskCanceledException();
        // Dropped before the next poll, which would otherwise be handed this same answer again
        // instead of sending a request.
        chatMessageResult_ = nullptr;
        const std::string result = response.Result.value_or(std::string());
        if (result == Net::NetChatMessageResponse::MessageResult) {
            // Processing comes first because the next poll sends the sequence_ it leaves behind.
            ProcessMessageResult(response);
            StartMessageListening();
        } else if (result == Net::NetChatMessageResponse::EmptyResult) {
            StartMessageListening();
        } else if (result == Net::NetChatMessageResponse::NoSessionResult) {
            // Any other result starts nothing here. The deadline set when the poll began still
            // stands, and Tick starts a new poll once it passes.
            RestartSession();
        }
        // A cancelled poll ends quietly, with no report and no new deadline.
        co_return;
    } catch (const Ember::OperationCanceledException&) {
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        co_return;
    // The failed result stays in chatMessageResult_ until Tick finds this deadline passed, drops
    // the result and polls again.
    if (!IsStopped(session))
        messageCacheTill_ = Now() + CacheCooldown;
    Handle(failure);
}

Tasks::Task<Net::NetChatMessageResponse> ChatListeningService::StartMessageListeningAsync() {
    if (chatMessageResult_) {
        const auto held = chatMessageResult_->GetTask();
        co_return co_await held;
    }
    const auto alive = alive_;
    // Polling may be started without TryStartup, and the request needs a token either way.
    if (!cancellationTokenSource_)
        cancellationTokenSource_ = std::make_shared<Tasks::CancellationTokenSource>();
    const auto token = cancellationTokenSource_->Token();
    const auto mine = std::make_shared<MessageResult>();
    chatMessageResult_ = mine;
    // Longer than the wait passed to the request: a poll begun at 1000 asks for 70 and is replaced
    // by Tick only after 1100, so a slow but regular answer still counts.
    messageCacheTill_ = Now() + ListeningReserve;
    const auto manager = requestManager_;
    std::exception_ptr failure;
    try {
        co_await manager->RunMessageListening(token, sequence_, LongPullCooldown);
        // The request may return normally although the session was cancelled meanwhile.
        if (token.IsCancellationRequested())
            throw Ember::TaskCanceledException();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!*alive)
        throw Ember::TaskCanceledException();
    const bool dropped = chatMessageResult_ != mine;
    if (failure) {
        if (!dropped)
            mine->TrySetException(failure);
        std::rethrow_exception(failure);
    }
    if (dropped)
        throw InternalLogicErrorException("Clan Chat Listening Error", InternalErrors::CLAN_CHAT_LISTENING);
    // As in Startup, this succeeds only if no answer came. The session deadline is then set too,
    // and as Tick checks it first, the whole session is restarted and not just the poll.
    if (mine->TrySetException(
            std::make_exception_ptr(NoServerResponseException("Chat message listening exception")))) {
        cacheTill_ = Now() + CacheCooldown;
    }
    const auto settled = mine->GetTask();
    co_return co_await settled;
}

void ChatListeningService::ProcessMessageResult(const Net::NetChatMessageResponse& response) {
    try {
        // The read position never goes back, so old messages are not delivered again.
        int32_t maximum = sequence_;
        if (response.List) {
            for (const auto& message : *response.List) {
                const auto* text = message.if_contains("Text");
                if (text == nullptr) {
                    throw ChatUnknownMessageFormatException(
                        Ember::Format("[ListeningBus Error] : Message with unknown header : {0}",
                                      boost::json::serialize(message)));
                }
                // A Text that is not a string is parsed as empty text, which boost::json rejects
                // by throwing, so it ends in the catch below.
                const boost::json::value content = boost::json::parse(
                    text->is_string() ? std::string_view(text->as_string()) : std::string_view());
                if (!content.is_object())
                    throw Ember::FormatException("Chat message content is not a JSON object");
                if (content.get_object().empty()) {
                    throw ChatUnknownMessageFormatException(
                        Ember::Format("[ListeningBus Error] : Message with empty content : {0}",
                                      boost::json::serialize(message)));
                }
                for (const auto& property : content.get_object()) {
                    // Messages relay what other players sent: only the chat's own table is read.
                    if (!Net::ServerSupportedResponses::ParseChatMessageProperty(property).Supported) {
                        // An unsupported entry is only logged; the remaining entries and the
                        // sequence number of the message still count.
                        Platform::Engine::Current()->LogWarning(
                            Ember::Format("[ListeningBus Error] : {0} : Response {1} is not supported",
                                          boost::json::serialize(message), std::string(property.key())));
                    }
                }
                const auto* seq = message.if_contains("Seq");
                if (seq == nullptr || !seq->is_number()) {
                    throw ChatUnknownMessageFormatException("Chat message with unknown sequence");
                }
                // With sequence_ at 7, messages 9 and 8 give 9, while a lone 5 leaves 7. A number
                // that does not fit int32_t exactly makes to_number throw.
                maximum = std::max(maximum, seq->to_number<int32_t>());
            }
        }
        sequence_ = maximum;
    } catch (...) {
        Handle(std::current_exception());
    }
}

void ChatListeningService::Tick() {
    const int64_t now = Now();
    // The session deadline comes first and returns, because a restart replaces the poll as well.
    // Both comparisons are strict: a deadline of 1005 acts from 1006 on.
    if (cacheTill_ >= 0 && cacheTill_ < now) {
        RestartSession();
        return;
    }
    if (messageCacheTill_ >= 0 && messageCacheTill_ < now) {
        messageCacheTill_ = 0;
        // Failed before it goes, so whoever waits on it is not left waiting.
        if (chatMessageResult_) {
            chatMessageResult_->TrySetException(
                std::make_exception_ptr(NoServerResponseException("Chat message listening exception")));
        }
        // Without this the call below would wait on the old result and send no request.
        chatMessageResult_ = nullptr;
        StartMessageListening();
    }
}

void ChatListeningService::RestartSession() {
    if (!CheckInternetConnection()) {
        RestartConfirmation();
        return;
    }
    // StopSession must come before TryStartup: it drops the held start result, which would
    // otherwise be returned in place of a new request.
    StopSession();
    TryStartup();
    if (hooks_.RefreshArenaHistory)
        hooks_.RefreshArenaHistory();
    // Asked for here, not at start-up, so the chat and its history may start in either order.
    if (!clanChatHistoryService_)
        clanChatHistoryService_ = locator_->GetInstance<ClanChatHistoryService>();
    // StopSession has put the read position back to 0, so the history starts over with it.
    clanChatHistoryService_->ClearHistory();
    if (hooks_.RefreshClansPage)
        hooks_.RefreshClansPage();
}

void ChatListeningService::RestartConfirmation() {
    // Switches the session deadline off while the player decides; left in the past, it would make
    // each Tick open another popup.
    cacheTill_ = -1;
    auto setup = std::make_shared<UISetupPopupNetworkError>(
        [this, alive = alive_] {
            // The popup can outlive the service, so the captured flag is checked before using it.
            if (*alive)
                RestartSession();
        },
        nullptr, Localization::Get("description_network_error_arena"), false);
    UIManager::Instance()->ActivatePopup<UIPopupNetworkError>(std::move(setup));
}

void ChatListeningService::StopSession() {
    sequence_ = 0;
    // Zero already lies in the past: unless a new start sets another deadline, the next Tick
    // restarts the session.
    cacheTill_ = 0;
    messageCacheTill_ = -1;
    // Whoever waits on a dropped result gets a cancellation instead of waiting for ever.
    if (auto start = std::exchange(chatStartupResult_, nullptr))
        start->TrySetException(Cancelled());
    if (auto poll = std::exchange(chatMessageResult_, nullptr))
        poll->TrySetException(Cancelled());
    if (auto session = std::exchange(cancellationTokenSource_, nullptr)) {
        session->Cancel();
        session->Dispose();
    }
    PublishStatus(false);
}

bool ChatListeningService::CheckInternetConnection() const {
    return Platform::Application::InternetReachability() !=
           Platform::Application::NetworkReachability::NotReachable;
}

void ChatListeningService::Exit() {
    // Asked for only here: nothing calls this, and a locator without a save service is fine.
    if (locator_ != nullptr)
        locator_->GetInstance<ISaveAndExit>()->SaveAndExit(true);
}

void ChatListeningService::OnNetChatStartupResponse(const Net::NetChatStartupResponse& response) {
    // A waiting start receives the answer and continues in Startup. Otherwise the answer is kept
    // as a finished result, which the next Startup returns without a request.
    if (chatStartupResult_ && !chatStartupResult_->GetTask().IsCompleted()) {
        chatStartupResult_->TrySetResult(response);
        return;
    }
    chatStartupResult_ = std::make_shared<StartupResult>();
    chatStartupResult_->TrySetResult(response);
    PublishStatus(true);
}

void ChatListeningService::OnNetChatMessageResponse(const Net::NetChatMessageResponse& response) {
    // A finished result cannot be set again, so a further answer gets a new one. The next
    // StartMessageListeningAsync hands that out at once, while a poll still running on the old
    // result sees itself as dropped.
    if (!chatMessageResult_ || chatMessageResult_->GetTask().IsCompleted()) {
        chatMessageResult_ = std::make_shared<MessageResult>();
    }
    chatMessageResult_->TrySetResult(response);
}

}  // namespace Client
