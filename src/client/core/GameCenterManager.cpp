/*
 * Performs no sign-in; Initialize just returns a task that is already complete.
 */
#include "client/core/GameCenterManager.h"

namespace Client {

GameCenterManager::GameCenterManager() = default;
GameCenterManager::~GameCenterManager() = default;

Tasks::Task<void> GameCenterManager::Initialize() { return Tasks::CompletedTask(); }

}  // namespace Client
