/*
 * Keeps two stores for one clan: typed records by message id in receivedMessages_, and the state
 * the utility services gather from the messages they consume. FillHistory starts a load or joins
 * the one held, and RunRequest fills the same map that live messages go into, so a message seen
 * both ways is kept once. GetComposedHistory builds its list from both stores on demand. Tick
 * drops a load whose cache time has passed and lets the utility services update. Initialize must
 * come before the first load, since it supplies the clock, the request manager and the utility
 * services.
 */
#include "client/features/clans/chat/ClanChatHistoryService.h"

#include <algorithm>
#include <limits>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/EventClanChatMessageReceived.h"
#include "client/features/clans/ClanErrorHandlerService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/PvpArenaHistoryBattle.h"
#include "client/net/ResponseReader.h"
#include "client/net/requests/ClanRequests.h"
#include "client/net/responses/ChatResponses.h"
#include "client/net/responses/ClanResponses.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "platform/Engine.h"

namespace Client {
namespace {

// CacheTill() < Now() cannot hold for this value, so a request stamped with it stays until
// something clears it.
constexpr int64_t Forever = std::numeric_limits<int64_t>::max();

// T must derive from IClanChatMessage. The record is made const, so composed lists can share it
// with the store instead of copying it.
template <class T>
ClanChatHistoryService::ParseChatMessageDelegate GenericParser() {
    return [](const boost::json::object& rawMessage) -> std::shared_ptr<const IClanChatMessage> {
        return std::make_shared<const T>(Net::Reader::Read<T>(rawMessage));
    };
}

// CreatedAt as a 64-bit integer, before the message is read; 0 when it is not one.
int64_t RawCreatedAt(const boost::json::object& rawMessage) {
    const auto* value = rawMessage.if_contains("CreatedAt");
    if (value == nullptr)
        return 0;
    if (value->is_int64())
        return value->as_int64();
    // Values above the signed range are capped before the cast: 9223372036854775808 becomes
    // 9223372036854775807, so it sorts last instead of turning negative.
    if (value->is_uint64())
        return static_cast<int64_t>(std::min<uint64_t>(value->as_uint64(), Forever));
    return 0;
}

void PublishChanged() {
    ServiceBus::Instance().Publish(EventClanChatHistoryChanged({}));
}

}  // namespace

ClanChatHistoryService::ClanChatHistoryService() {
    // Keys are matched exactly against the message's Type; "Text" and "Message" lead to the same
    // record type. A type without a row here goes to the utility services instead, so a new type
    // that should appear as a record needs its own row.
    parsers_.emplace("Text", GenericParser<ClanChatTextMessage>());
    parsers_.emplace("Message", GenericParser<ClanChatTextMessage>());
    parsers_.emplace("Emoji", GenericParser<ClanChatEmojiMessage>());
    parsers_.emplace("SystemChangeRole", GenericParser<ClanChatSystemChangeRoleMessage>());
    parsers_.emplace("SystemClanCreate", GenericParser<ClanChatSystemCreateMessage>());
    parsers_.emplace("SystemJoin", GenericParser<ClanChatSystemJoinMessage>());
    parsers_.emplace("SystemKick", GenericParser<ClanChatSystemKickMessage>());
    parsers_.emplace("SystemLeave", GenericParser<ClanChatSystemLeaveMessage>());
    parsers_.emplace("SystemTransferOwnership", GenericParser<ClanChatSystemTransferOwnershipMessage>());
    parsers_.emplace("Formation", GenericParser<ClanChatFormationMessage>());
    parsers_.emplace("SeasonBoss", GenericParser<ClanChatMailShareSeasonBossMessage>());
    parsers_.emplace("SeasonArena", GenericParser<ClanChatMailShareSeasonArenaMessage>());
    parsers_.emplace("SeasonRace", GenericParser<ClanChatMailShareSeasonRaceMessage>());
}

// The alive flag is cleared before the cancel, so a request that resumes because of it, or later,
// sees the flag before it would touch this object. TearDown alone would not do, because it leaves
// the request running.
ClanChatHistoryService::~ClanChatHistoryService() {
    *alive_ = false;
    if (historyRequest_)
        historyRequest_->Cancel();
    if (subscribed_)
        TearDown();
}

void ClanChatHistoryService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    cloudTimeManager_ = serviceLocator.GetInstance<CloudTimeManager>();
    ClanChatSystemMessageFormatProviderRoleChanged::UseConfigManager(
        serviceLocator.GetInstance<Model::Configs::IConfigManager>());
    // A repeated call refreshes the services looked up above but goes no further, which prevents a
    // second subscription and a second timer entry. The utility services from the first call keep
    // what they have gathered.
    if (subscribed_)
        return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetClanMyClanResponse>(this, &ClanChatHistoryService::OnNetGetClanMyClanResponse);
    bus.Subscribe<Net::NetClanNotInClanResponse>(this, &ClanChatHistoryService::OnNetClanNotInClanResponse);
    bus.Subscribe<EventClanChatMessageReceived>(this, &ClanChatHistoryService::OnClanChatMessageReceived);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(
            -1.0f, [this] { Tick(); }, -1, TickEntryId, false);
    }
    // The order in the list counts: IsUtilityMessage stops at the first service that consumes a
    // message, and EnhanceHistory runs in the same order. The typed pointers are kept as well for
    // AnyUserHelpRequests and IsBanned.
    chatRevengeService_ = std::make_shared<ChatRevengeService>(cloudTimeManager_);
    chatRemoveMessageService_ = std::make_shared<ChatRemoveMessageService>();
    utilityServices_ = {chatRevengeService_, chatRemoveMessageService_};
}

// The bus and the timer entry hold a bare this, so they must be released before the object goes;
// the destructor calls this if nobody has. Held messages and a running request are left alone.
void ClanChatHistoryService::TearDown() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetClanMyClanResponse>(this, &ClanChatHistoryService::OnNetGetClanMyClanResponse);
    bus.Unsubscribe<Net::NetClanNotInClanResponse>(this, &ClanChatHistoryService::OnNetClanNotInClanResponse);
    bus.Unsubscribe<EventClanChatMessageReceived>(this, &ClanChatHistoryService::OnClanChatMessageReceived);
    if (CentralizedTimerService::HasInstance())
        CentralizedTimerService::Instance()->Kill(TickEntryId, true);
    ClanChatSystemMessageFormatProviderRoleChanged::UseConfigManager(nullptr);
}

int64_t ClanChatHistoryService::Now() const {
    return cloudTimeManager_->NotRewoundTimestamp();
}

Tasks::Task<void> ClanChatHistoryService::FillHistory(std::string clanId) {
    // Must come first: for a different clan it clears the old request, so the test below starts a
    // new load instead of joining the other clan's.
    UpdateStoredClanId(clanId);
    if (!historyRequest_) {
        historyRequest_ = std::make_shared<Request>();
        // The request and the service share this one map, so live messages that arrive during the
        // load merge into it. A later load gets a fresh map, and a cancelled one cannot write into
        // its successor's.
        auto messages = std::make_shared<Messages>();
        receivedMessages_ = messages;
        // RunRequest is static and takes the flag, the id and the map by value, so its coroutine
        // frame holds its own copies and does not lean on this lambda's captures or on the service
        // being alive.
        historyRequest_->Run(
            [this, alive = alive_, clanId, messages](Request& task, Tasks::CancellationToken token) {
                return RunRequest(this, alive, task, token, clanId, messages);
            });
    }
    // Taken into a local, because ClearHistory can reset historyRequest_ while this coroutine
    // waits.
    const auto shared = historyRequest_->Task();
    co_await shared;
}

Tasks::Task<ClanChatHistory> ClanChatHistoryService::RunRequest(ClanChatHistoryService* self,
                                                                std::shared_ptr<bool> alive, Request& task,
                                                                Tasks::CancellationToken token,
                                                                std::string clanId,
                                                                std::shared_ptr<Messages> messages) {
    // The clock and the client outlive a torn-down service; the service is touched only
    // while it is alive.
    const auto clock = self->cloudTimeManager_;
    const auto requestManager = self->requestManager_;
    // The expiry moves with the request. Started at 1000, it may run until 1060; when the answer
    // is back at 1003 the limit becomes 1008, and success then lifts it to Forever. After a
    // failure at 1003 it stays 1008, and until then callers share that failure without a new
    // request.
    task.SetCacheTill(clock->NotRewoundTimestamp() + ReserveCooldown);
    try {
        // Set up before the request goes out, since the answer is picked up from the bus while the
        // request runs and not from RequestAsync's return.
        BusEavesdropper<Net::NetGetClanChatHistoryResponse> answer;
        std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetGetClanChatHistory{clanId})};
        co_await requestManager->RequestAsync(std::move(requests));
        task.SetCacheTill(clock->NotRewoundTimestamp() + CacheCooldown);
        // Stands directly after the wait and before self is used again: the history may have been
        // cleared or the service destroyed in the meantime.
        if (token.IsCancellationRequested() || !*alive)
            throw Ember::TaskCanceledException();
        if (!answer.IsValid())
            throw NoServerResponseException("Clan Chat History Exception");
        // Set before parsing. If a parser throws, the catch below shortens it again, so a
        // half-read history is not held for good.
        task.SetCacheTill(Forever);
        const auto& raw = answer.Result().Messages;
        self->ParseChatHistory(raw ? *raw : std::vector<boost::json::object>{}, *messages);
        co_return ClanChatHistory{};
    } catch (...) {
        task.SetCacheTill(clock->NotRewoundTimestamp() + CacheCooldown);
        throw;
    }
}

Tasks::Task<ClanChatHistoryService::ComposedHistory> ClanChatHistoryService::GetComposedHistoryAsync(
    std::string clanId) {
    // A failed load throws here, so the caller gets the failure and not a list of whatever is
    // held.
    co_await FillHistory(std::move(clanId));
    co_return GetComposedHistory();
}

ClanChatHistoryService::ComposedHistory ClanChatHistoryService::GetComposedHistory() const {
    // A local list of shared pointers: the services may add to it or reorder it without touching
    // the map.
    ComposedHistory list;
    list.reserve(receivedMessages_->size() + 8);
    for (const auto& [id, message] : *receivedMessages_)
        list.push_back(message);
    for (const auto& service : utilityServices_)
        service->EnhanceHistory(list);
    // Stable, although nothing may depend on the order of equal times.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->MessageCreatedAt() < b->MessageCreatedAt();
    });
    // Removal comes last, so it also reaches entries that EnhanceHistory put in.
    if (chatRemoveMessageService_) {
        std::erase_if(list,
                      [this](const auto& entry) { return chatRemoveMessageService_->IsBanned(*entry); });
    }
    return list;
}

// Dropping the request pointer is what lets the next FillHistory load anew. Everything is emptied
// before the event goes out, so a listener that composes the list at once sees the cleared state.
// With a blank clan id nothing is announced.
void ClanChatHistoryService::ClearHistory() {
    if (historyRequest_) {
        historyRequest_->Cancel();
        historyRequest_.reset();
    }
    receivedMessages_->clear();
    ClearHistoryServices();
    if (!Net::IsBlank(storedClanId_))
        PublishChanged();
}

void ClanChatHistoryService::ClearHistoryServices() {
    for (const auto& service : utilityServices_)
        service->ClearHistory();
}

// Also answers false before Initialize has created the revenge service.
bool ClanChatHistoryService::AnyUserHelpRequests(std::string_view userId) const {
    return chatRevengeService_ != nullptr && chatRevengeService_->AnyUserHelpRequests(userId);
}

void ClanChatHistoryService::Tick() {
    // The comparison is strict: a limit of 1008 still holds at 1008 and is dropped at 1009. A load
    // that is still running past its limit is cancelled the same way.
    if (historyRequest_ && historyRequest_->CacheTill() < Now())
        ClearHistory();
    UpdateUtilities();
}

void ClanChatHistoryService::UpdateUtilities() {
    if (!FrameCountHelper::IsFrame30())
        return;
    bool changed = false;
    // Update stands left of the ||, so it runs for each service. The other way round, the first
    // change would skip the services after it.
    for (const auto& service : utilityServices_)
        changed = service->Update() || changed;
    if (changed)
        PublishChanged();
}

void ClanChatHistoryService::UpdateStoredClanId(const std::optional<std::string>& clanId) {
    if (clanId == storedClanId_)
        return;
    // Stored before clearing, since ClearHistory decides by the new id whether to announce. An
    // equal id has returned above, so repeated clan answers leave the history in place.
    storedClanId_ = clanId;
    ClearHistory();
}

void ClanChatHistoryService::ParseChatHistory(const std::vector<boost::json::object>& rawMessages,
                                              Messages& messages) const {
    // Sorting pointers avoids copying the JSON objects. A message without an integer CreatedAt
    // counts as 0: with times 50, none and 20, the order read is none, 20, 50.
    std::vector<const boost::json::object*> ordered;
    ordered.reserve(rawMessages.size());
    for (const auto& raw : rawMessages)
        ordered.push_back(&raw);
    // Ascending by creation, so the utility services see calls, successes and removals in the
    // order they were made.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return RawCreatedAt(*a) < RawCreatedAt(*b); });
    for (const auto* raw : ordered) {
        if (auto record = ParseChatMessage(*raw)) {
            // The key needs its own copy, as the record is moved away in the next call. A repeated
            // id replaces the earlier record, including one that arrived live during the load.
            const std::string id(record->Id());
            messages.insert_or_assign(id, std::move(record));
        }
    }
}

std::shared_ptr<const IClanChatMessage> ClanChatHistoryService::ParseChatMessage(
    const boost::json::object& rawMessage) const {
    const auto* type = rawMessage.if_contains("Type");
    if (type == nullptr) {
        Platform::Engine::Current()->LogError("Chat message with no type");
        return nullptr;
    }
    // Stays empty when Type is not a string. Such a message skips the parser table but is still
    // offered to the utility services; if none takes it, the raw value is logged.
    const std::string typeText = type->is_string() ? std::string(type->as_string()) : std::string();
    if (type->is_string()) {
        if (const auto parser = parsers_.find(typeText); parser != parsers_.end())
            return parser->second(rawMessage);
    }
    // More than a test: the service that consumes the message can keep its content, which then
    // shows up through EnhanceHistory or IsBanned. The null result is no error in that case.
    if (IsUtilityMessage(typeText, rawMessage))
        return nullptr;
    Platform::Engine::Current()->LogError(Ember::Format(
        "Chat message with unknown type: {0}", type->is_string() ? typeText : boost::json::serialize(*type)));
    return nullptr;
}

bool ClanChatHistoryService::IsUtilityMessage(std::string_view messageType,
                                              const boost::json::object& rawMessage) const {
    for (const auto& service : utilityServices_) {
        if (service->ConsumeMessage(messageType, rawMessage))
            return true;
    }
    return false;
}

void ClanChatHistoryService::OnClanChatMessageReceived(const EventClanChatMessageReceived& event) {
    try {
        const auto parsed = boost::json::parse(boost::json::serialize(event.RawMessage));
        if (!parsed.is_object())
            throw Ember::FormatException("Chat message is not a JSON object");
        if (auto record = ParseChatMessage(parsed.get_object())) {
            const std::string id(record->Id());
            receivedMessages_->insert_or_assign(id, std::move(record));
        }
        // Published without a new record too, because a utility service may have consumed the
        // message and changed the composed list. A throw above skips this and goes to the handler.
        PublishChanged();
    } catch (...) {
        ClanExceptionHandler handler(&ClanErrorHandlerService::PrintException, true);
        ExceptionExtensionHandle::Handle(std::current_exception(), handler);
    }
}

void ClanChatHistoryService::OnNetGetClanMyClanResponse(const Net::NetGetClanMyClanResponse& response) {
    UpdateStoredClanId(response.ClanId);
}

void ClanChatHistoryService::OnNetClanNotInClanResponse(const Net::NetClanNotInClanResponse&) {
    // Takes the same path as a change of clan, so the former clan's records, running request and
    // utility state go together.
    UpdateStoredClanId(std::string());
}

}  // namespace Client
