/*
 * Sends a text search and returns the list that arrives separately over the bus. SearchClans opens
 * a fresh completion source and awaits the batch; OnNetClanSearchResponse settles that source
 * while the batch is being processed. Once the await ends, SearchClans only fills in a failure if
 * nothing has settled the source, then hands out its result.
 */
#include "client/features/clans/ClanSearchService.h"

#include <exception>
#include <utility>
#include <vector>

#include "client/core/ServiceBus.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"

namespace Client {

ClanSearchService::ClanSearchService() = default;

ClanSearchService::~ClanSearchService() {
    if (subscribed_) TearDown();
}

void ClanSearchService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetClanSearchResponse>(this, &ClanSearchService::OnNetClanSearchResponse);
}

void ClanSearchService::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetClanSearchResponse>(this, &ClanSearchService::OnNetClanSearchResponse);
}

Tasks::Task<ClanList> ClanSearchService::SearchClans(std::string query) {
    clanSearchResult_.emplace();
    std::exception_ptr failure;
    try {
        std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetClanSearch{std::move(query)})};
        co_await requestManager_->RequestAsync(std::move(requests));
    } catch (...) {
        failure = std::current_exception();
    }
    // The batch's own failure is tried before the general one below, so it is the one callers see.
    // If a list has already settled the source, neither attempt changes it.
    if (failure && clanSearchResult_) clanSearchResult_->TrySetException(failure);
    if (!clanSearchResult_) {
        throw InternalLogicErrorException("Clan Search Error", InternalErrors::CLAN_SEARCH);
    }
    // Takes effect only when the batch went through without bringing a list; otherwise the source
    // is settled and this does nothing.
    clanSearchResult_->TrySetException(std::make_exception_ptr(NoServerResponseException("Clan Search Exception")));
    // The latest search's result, which a newer search may have replaced meanwhile.
    const auto latest = clanSearchResult_->GetTask();
    co_return co_await latest;
}

void ClanSearchService::OnNetClanSearchResponse(const Net::NetClanSearchResponse& response) {
    // A settled source would ignore a new value, so a list that comes with no search pending gets
    // a source of its own. An answer without Clans counts as an empty list, not as a failure.
    if (!clanSearchResult_ || clanSearchResult_->GetTask().IsCompleted()) clanSearchResult_.emplace();
    clanSearchResult_->TrySetResult(std::make_shared<const std::vector<Net::ClanListEntry>>(
        response.Clans.value_or(std::vector<Net::ClanListEntry>{})));
}

}  // namespace Client
