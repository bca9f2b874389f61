/*
 * Stands in for a sign-in: initializing hands back a finished task, asking for auth data a
 * cancelled one, and neither changes state.
 */
#include "client/net/GameCenterManager.h"

namespace Client {

GameCenterManager::GameCenterManager() = default;
GameCenterManager::~GameCenterManager() = default;

Tasks::Task<void> GameCenterManager::Initialize() { return Tasks::CompletedTask(); }

Tasks::Task<Net::AuthDataPtr> GameCenterManager::GetAuthData() {
    Tasks::TaskCompletionSource<Net::AuthDataPtr> source;
    source.SetCanceled();
    return source.GetTask();
}

}  // namespace Client
