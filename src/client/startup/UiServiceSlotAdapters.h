#pragma once
// The shared controls' service slots answered by the client's own services: bundle sprites by
// the sprite service of the program-wide locator, the camera by the main camera controller.

#include <memory>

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

// Puts both into their slots; the start routine calls it once.
void InstallUiServiceSlots();

}  // namespace Client::Startup
