#pragma once
// The shared controls' service slots answered by the client's own services: bundle sprites by
// the sprite service of the program-wide locator, the camera and its rays by the main camera
// controller, the battle pause by the battle service.

#include <memory>

#include "client/core/IBattleWarControl.h"
#include "client/ui/framework/InventoryPanelView.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIServiceSlots.h"

namespace Client::Startup {

class BundleSpritesFromService final : public IBundleSprites {
public:
    ~BundleSpritesFromService() override;
    std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* config) override;
};

class MainCameraFromController final : public IMainCameraSource {
public:
    ~MainCameraFromController() override;
    Platform::Vector3 AlignForward() const override;
    Platform::Vector2 WorldToScreenPoint(Platform::Vector3 position) const override;
};

// The squad card's drag preview casts through the main camera; no controller, no ray.
class BattleCameraRayFromController final : public IBattleCameraRay {
public:
    ~BattleCameraRayFromController() override;
    std::optional<Platform::Ray> GetRay(Platform::Vector3 screenPoint) const override;
};

// The battle pause over the battle service of the program-wide locator; without one there is
// no enemy and nothing to cancel.
class BattleWarControlFromService final : public IBattleWarControl {
public:
    ~BattleWarControlFromService() override;
    int32_t EnemyUnitsCount() const override;
    void CancelWar() override;
    void ReturnFromBattle() override;
};

// The inventory panel's close goes through the screen controller, once it exists.
class GameScreenSwitchFromController final : public IGameScreenSwitch {
public:
    ~GameScreenSwitchFromController() override;
    void SwitchToBattleSettings() override;
    void SwitchToInventory() override;
    ScreenIdentifier CurrentScreen() const override;
    void SwitchScreen(ScreenIdentifier screen) override;
    void RestoreBattleSetup() override;
};

// Puts all of them into their slots; the start routine calls it once.
void InstallUiServiceSlots();

}  // namespace Client::Startup
