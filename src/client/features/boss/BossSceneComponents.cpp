#include "client/features/boss/BossSceneComponents.h"

#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client::Boss {

BossUnitsSphereArea::BossUnitsSphereArea() = default;
BossUnitsSphereArea::~BossUnitsSphereArea() = default;

Platform::Vector3 BossUnitsSphereArea::Position() const {
    return Node() != nullptr ? Node()->GetTransform().Position() : Platform::Vector3();
}

Platform::Vector3 BossUnitsSphereArea::Direction() const {
    return Node() != nullptr ? Node()->GetTransform().Forward() : Platform::Vector3();
}

BossVisualController::BossVisualController() = default;
BossVisualController::~BossVisualController() = default;

void BossVisualController::SwitchLobbyBoss(bool isVisible) {
    if (LobbyBoss != nullptr) Platform::Engine::Current()->SetActive(*LobbyBoss, isVisible);
}

DragonVisualController::DragonVisualController() = default;
DragonVisualController::~DragonVisualController() = default;

BossSceneManager::BossSceneManager() = default;
BossSceneManager::~BossSceneManager() = default;

}  // namespace Client::Boss
