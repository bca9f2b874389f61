#pragma once
// Components of the boss location's scene, their values set in the scene: the lobby boss switch
// and the holder of the two dragon nodes.

#include "base/TypeName.h"
#include "platform/Component.h"

namespace Platform {
class SceneNode;
}

namespace Client::Boss {

class BossVisualController : public Platform::Component {
public:
    BossVisualController();
    ~BossVisualController() override;

    Platform::SceneNode* LobbyBoss = nullptr;

    void SwitchLobbyBoss(bool isVisible);
};

class DragonVisualController final : public BossVisualController {
public:
    DragonVisualController();
    ~DragonVisualController() override;
};

class BossSceneManager final : public Platform::Component {
public:
    BossSceneManager();
    ~BossSceneManager() override;

    Platform::SceneNode* LobbyDragon = nullptr;
    Platform::SceneNode* BattleDragon = nullptr;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossVisualController, "Client.Boss.BossVisualController")
EMBER_TYPE_NAME(Client::Boss::DragonVisualController, "Client.Boss.DragonVisualController")
EMBER_TYPE_NAME(Client::Boss::BossSceneManager, "Client.Boss.BossSceneManager")
