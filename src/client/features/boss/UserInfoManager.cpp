/*
 * Collects public player profiles in one map and serves them by user id. A request only asks the
 * server; the profiles come back as bus events that OnUserInfo writes into infos_, where
 * GetLoadedInfo and GetUsers find them. Initialize must run first, because Send dereferences
 * requests_.
 */
#include "client/features/boss/UserInfoManager.h"

#include "client/core/ServiceBus.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "meta/army/ProfileManager.h"

namespace Client::Boss {
namespace {

// The outcome is read through the task; a failure nobody reads is dropped.
Tasks::Task<void> Ignore(Tasks::Task<void> request) {
    try {
        co_await request;
    } catch (...) {
    }
}

}  // namespace

UserInfoManager::UserInfoManager() = default;

UserInfoManager::~UserInfoManager() { TearDown(); }

void UserInfoManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    requests_ = locator.GetInstance<Net::GameServerRequestManager>();
    auth_ = locator.GetInstance<Net::AuthInfoManager>();
    profile_ = locator.GetInstance<Meta::Managers::ProfileManager>();
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetGetUserInfoResult>(this, &UserInfoManager::OnUserInfo);
}

void UserInfoManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetGetUserInfoResult>(this, &UserInfoManager::OnUserInfo);
}

bool UserInfoManager::GetLoadedInfo(const std::string& userId, UserInfo& info) {
    // The player's own id is handled before the map lookup, so a changed nickname or avatar shows
    // at once and replaces the stored entry.
    if (auth_ != nullptr && profile_ != nullptr && userId == auth_->UserId()) {
        UserInfo own;
        own.UserId = userId;
        own.Avatar = profile_->AvatarId();
        own.Nickname = profile_->Nickname();
        (*infos_)[userId] = own;
        info = own;
        return true;
    }
    const auto found = infos_->find(userId);
    if (found == infos_->end()) {
        // Resets the caller's object, so a miss leaves nothing from an earlier lookup in it.
        info = UserInfo{};
        return false;
    }
    info = found->second;
    return true;
}

std::pair<bool, UserInfoManager::UserInfo> UserInfoManager::GetLoadedInfo(const std::string& userId) {
    UserInfo info;
    const bool found = GetLoadedInfo(userId, info);
    return {found, info};
}

Tasks::Task<void> UserInfoManager::Send(std::vector<std::string> userIds) {
    std::vector<Net::NetRequest> batch{Net::NetRequest(Net::NetGetUserInfo{std::move(userIds)})};
    co_await requests_->RequestAsync(std::move(batch));
}

Tasks::Task<std::shared_ptr<const UserInfoManager::UserInfoMap>> UserInfoManager::GetUsers(
    std::vector<std::string> userIds) {
    if (!userIds.empty()) co_await Send(std::move(userIds));
    co_return std::shared_ptr<const UserInfoMap>(infos_);
}

void UserInfoManager::MakeUsersRequest(std::vector<std::string> userIds) {
    // A call made while busy is dropped, not queued: its ids are not remembered, and the caller
    // has to ask again.
    if (userIds.empty() || IsServerBusy()) return;
    // Kept so that IsServerBusy can see when it ends. Ignore swallows the exceptions, as nobody
    // awaits this task.
    lastRequest_ = Ignore(Send(std::move(userIds)));
}

bool UserInfoManager::IsServerBusy() const {
    // Only MakeUsersRequest fills lastRequest_, so a batch from GetUsers shows here only through
    // the request manager.
    return (requests_ != nullptr && requests_->IsBusy()) || (lastRequest_ && !lastRequest_->IsCompleted());
}

// A later answer for the same id overwrites the earlier one, also for callers holding the map from
// GetUsers.
void UserInfoManager::OnUserInfo(const Net::NetGetUserInfoResult& answer) {
    (*infos_)[answer.UserId.value_or("")] = answer;
}

}  // namespace Client::Boss
