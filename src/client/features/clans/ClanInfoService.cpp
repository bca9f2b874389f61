/*
 * Keeps clan infos in a map by clan id, filled by bus handlers and not by the code that asks.
 * GetClanInfos sends a request, waits for the batch and returns the shared map; GetOrLoadInfo
 * looks in the map first and asks only for a missing clan. A not-found answer removes one entry,
 * and the end of the chat session removes all of them.
 */
#include "client/features/clans/ClanInfoService.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/requests/ClanRequests.h"
#include "platform/Engine.h"

namespace Client {
namespace {

// An empty string counts as blank, since all_of is true for an empty range. The unsigned char
// matters: isspace is undefined for negative values other than EOF.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

ClanInfoService::ClanInfoService() = default;

ClanInfoService::~ClanInfoService() {
    // The bus was given this object's address, so the subscriptions must not outlive it.
    if (subscribed_) TearDown();
}

void ClanInfoService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    // A repeated call renews the manager but does not subscribe twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetClanInfoResponse>(this, &ClanInfoService::OnNetGetClanInfoResponse);
    bus.Subscribe<Net::NetClanNotFoundResponse>(this, &ClanInfoService::OnNetClanNotFoundResponse);
    bus.Subscribe<EventClanChatStartupStatusChanged>(this, &ClanInfoService::OnClanChatStartupStatusChanged);
}

void ClanInfoService::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetClanInfoResponse>(this, &ClanInfoService::OnNetGetClanInfoResponse);
    bus.Unsubscribe<Net::NetClanNotFoundResponse>(this, &ClanInfoService::OnNetClanNotFoundResponse);
    bus.Unsubscribe<EventClanChatStartupStatusChanged>(this, &ClanInfoService::OnClanChatStartupStatusChanged);
}

std::pair<bool, Net::NetGetClanInfoResponse> ClanInfoService::GetLoadedInfo(const std::string& clanId) const {
    const auto found = clanCache_->find(clanId);
    if (found == clanCache_->end()) return {false, Net::NetGetClanInfoResponse{}};
    return {true, found->second};
}

Tasks::Task<Net::NetGetClanInfoResponse> ClanInfoService::GetOrLoadInfo(std::string clanId) {
    auto loaded = GetLoadedInfo(clanId);
    // The pair holds a copy, so moving out of it leaves the cache intact.
    if (loaded.first) co_return std::move(loaded.second);
    std::vector<std::string> ids{clanId};
    const auto infos = co_await GetClanInfos(std::move(ids));
    const auto found = infos->find(clanId);
    // Happens when the answer was "not found", or when no info for this id arrived.
    if (found == infos->end()) {
        throw Ember::KeyNotFoundException(
            Ember::Format("The given key '{0}' was not present in the dictionary.", clanId));
    }
    co_return found->second;
}

Tasks::Task<std::shared_ptr<const ClanInfoMap>> ClanInfoService::GetClanInfos(std::vector<std::string> clanIds) {
    // An empty list sends nothing and returns what is already cached.
    if (clanIds.empty()) co_return clanCache_;
    if (std::any_of(clanIds.begin(), clanIds.end(), IsBlank)) {
        // Logged, and asked anyway.
        Platform::Engine::Current()->LogError(Ember::ExceptionText(
            std::make_exception_ptr(Ember::ArgumentException("Clan Empty Info Request", "clanIds"))));
    }
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetGetClanInfo{std::move(clanIds)})};
    co_await requestManager_->RequestAsync(std::move(requests));
    // This is the live map, not just the clans asked for: it also holds earlier ones, and later
    // answers change it for whoever keeps the pointer.
    co_return clanCache_;
}

void ClanInfoService::OnNetGetClanInfoResponse(const Net::NetGetClanInfoResponse& response) {
    (*clanCache_)[response.ClanId.value_or(std::string())] = response;
}

// Erasing an id that is not cached does nothing.
void ClanInfoService::OnNetClanNotFoundResponse(const Net::NetClanNotFoundResponse& response) {
    clanCache_->erase(response.ClanId.value_or(std::string()));
}

void ClanInfoService::OnClanChatStartupStatusChanged(const EventClanChatStartupStatusChanged& event) {
    // Clears the map in place, so holders of the shared pointer see it emptied too.
    if (!event.IsSuccess) clanCache_->clear();
}

}  // namespace Client
