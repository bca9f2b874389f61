#include "client/features/clans/ClanMyClanService.h"

#include <exception>
#include <utility>
#include <vector>

#include "client/core/ServiceBus.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"
#include "client/net/responses/ClanResponses.h"

namespace Client {
namespace {

std::exception_ptr NoAnswer() { return std::make_exception_ptr(NoServerResponseException("Clan Exception")); }

}  // namespace

ClanMyClanService::ClanMyClanService() = default;

ClanMyClanService::~ClanMyClanService() {
    if (!subscribed_) return;
    ServiceBus::Instance().Unsubscribe<Net::NetGetClanMyClanResponse>(this, &ClanMyClanService::OnMyClan);
    ServiceBus::Instance().Unsubscribe<Net::NetClanNotInClanResponse>(this, &ClanMyClanService::OnNotInClan);
}

void ClanMyClanService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetGetClanMyClanResponse>(this, &ClanMyClanService::OnMyClan);
    ServiceBus::Instance().Subscribe<Net::NetClanNotInClanResponse>(this, &ClanMyClanService::OnNotInClan);
}

Tasks::Task<std::string> ClanMyClanService::GetMyClan() {
    if (myClanResult_) co_return co_await myClanResult_->GetTask();
    myClanResult_.emplace();
    // A copy: an answer outside this request may replace the member while the batch runs.
    auto result = *myClanResult_;
    std::exception_ptr failure;
    std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetGetMyClan{})};
    try {
        co_await requestManager_->RequestAsync(std::move(requests));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        result.TrySetException(failure);
    } else {
        result.TrySetException(NoAnswer());
    }
    const auto task = result.GetTask();
    if (task.IsFaulted() && myClanResult_ && myClanResult_->GetTask() == task) myClanResult_.reset();
    co_return co_await task;
}

void ClanMyClanService::OnMyClan(const Net::NetGetClanMyClanResponse& response) {
    ProcessResult(response.ClanId.value_or(std::string()));
}

void ClanMyClanService::OnNotInClan(const Net::NetClanNotInClanResponse&) { ProcessResult(std::string()); }

void ClanMyClanService::ProcessResult(std::string clanId) {
    if (myClanResult_ && myClanResult_->TrySetResult(clanId)) return;
    // An answer outside a request of this service replaces the known id.
    myClanResult_.emplace();
    myClanResult_->SetResult(std::move(clanId));
}

}  // namespace Client
