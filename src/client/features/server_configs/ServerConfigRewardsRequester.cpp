/*
 * Gets a reward table by sending a request whose reply arrives separately, as a bus event.
 * RequestConfig puts a completion source into the cache entry of the name and awaits the request
 * only to learn when it has ended; OnNetGetConfigResult parses the table and completes the source.
 * Initialize has to run before RequestConfig, because it sets requests_ and subscribes the
 * handler.
 */
#include "client/features/server_configs/ServerConfigRewardsRequester.h"

#include <utility>
#include <vector>

#include "client/core/ServiceBus.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "client/net/responses/AccountResponses.h"
#include "platform/time/Time.h"

namespace Client::ServerConfigs {

ServerConfigRewardsRequester::ServerConfigRewardsRequester() = default;

ServerConfigRewardsRequester::~ServerConfigRewardsRequester() { TearDown(); }

float ServerConfigRewardsRequester::CurrentTime() { return Platform::Time::RealtimeSinceStartup(); }

void ServerConfigRewardsRequester::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    requests_ = locator.GetInstance<Net::GameServerRequestManager>();
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetGetConfigResult>(this, &ServerConfigRewardsRequester::OnNetGetConfigResult);
}

void ServerConfigRewardsRequester::TearDown() {
    // The destructor calls this too, so a second call must do nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetGetConfigResult>(this,
                                                                &ServerConfigRewardsRequester::OnNetGetConfigResult);
}

Tasks::Task<ServerRewardConfigTable> ServerConfigRewardsRequester::RequestConfig(std::string configName) {
    auto& entry = cache_[configName];
    if (entry.ExpirationTs < CurrentTime()) {
        entry.CompletionSource.reset();
        entry.ExpirationTs = 0;
    }
    if (entry.CompletionSource) {
        const auto shared = entry.CompletionSource->GetTask();
        co_return co_await shared;
    }
    entry.CompletionSource.emplace();
    // A copy: the bus handler or InvalidateCache may replace the entry's source meanwhile.
    Tasks::TaskCompletionSource<ServerRewardConfigTable> source = *entry.CompletionSource;
    std::exception_ptr failure;
    try {
        std::vector<Net::NetRequest> batch;
        batch.emplace_back(Net::NetGetConfig{configName});
        co_await requests_->RequestAsync(std::move(batch));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // If the reply completed the source before the request failed, this has no effect and the
        // caller still gets the table.
        source.TrySetException(failure);
    } else if (!source.GetTask().IsCompleted()) {
        // The request ended but no reply completed this source; without an exception here the
        // await below would never finish.
        source.TrySetException(std::make_exception_ptr(NoServerResponseException(NoResponseMessage)));
    }
    const auto result = source.GetTask();
    co_return co_await result;
}

void ServerConfigRewardsRequester::InvalidateCache() {
    for (auto& [name, entry] : cache_) {
        if (!entry.CompletionSource) continue;
        // Cancelled before it is dropped, since callers still awaiting its task would otherwise
        // never resume.
        entry.CompletionSource->TrySetCanceled();
        entry.CompletionSource.reset();
    }
}

void ServerConfigRewardsRequester::OnNetGetConfigResult(const Net::NetGetConfigResult& result) {
    auto& entry = cache_[result.Name.value_or("")];
    auto table = ServerRewardConfigTable::Parse(result.Config.value_or(boost::json::object()));
    // A pending source is kept so that its waiters get this table; a completed one cannot take a
    // second result and is replaced.
    if (!entry.CompletionSource || entry.CompletionSource->GetTask().IsCompleted()) entry.CompletionSource.emplace();
    entry.CompletionSource->TrySetResult(std::move(table));
    // A table that arrives at 100 s is still served at 3700 s, as the expiry test is a strict
    // less-than.
    entry.ExpirationTs = CurrentTime() + ExpirationTime;
}

}  // namespace Client::ServerConfigs
