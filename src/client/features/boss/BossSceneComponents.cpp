/*
 * Implements the scene components; their one action shows or hides the lobby boss, and the dragon
 * variant inherits it unchanged.
 */
#include "client/features/boss/BossSceneComponents.h"

#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client::Boss {

BossVisualController::BossVisualController() = default;
BossVisualController::~BossVisualController() = default;

// Does nothing while LobbyBoss is null, its value until the scene sets it.
void BossVisualController::SwitchLobbyBoss(bool isVisible) {
    if (LobbyBoss != nullptr) Platform::Engine::Current()->SetActive(*LobbyBoss, isVisible);
}

DragonVisualController::DragonVisualController() = default;
DragonVisualController::~DragonVisualController() = default;

BossSceneManager::BossSceneManager() = default;
BossSceneManager::~BossSceneManager() = default;

}  // namespace Client::Boss
