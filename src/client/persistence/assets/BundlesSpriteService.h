/*
 * Declares the service that loads sprites for configuration rows; Initialize must run before the
 * first LoadSprite.
 */
#pragma once

#include <memory>

#include "client/persistence/assets/AssetDeliveryService.h"
#include "config/economy/ResourceBundleSpriteConfig.h"
#include "platform/resources/Assets.h"
#include "services/IServiceLocator.h"

namespace Client {

// Sprites named by sprite rows, from their bundles; resolves AssetDeliveryService on every call.
class BundlesSpriteService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    // Keeps only the address, so the locator must outlive this service. A second call simply
    // replaces the first locator.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        serviceLocator_ = &serviceLocator;
    }

    std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* config);

private:
    // Null until Initialize, which LoadSprite checks for.
    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BundlesSpriteService, "Client.BundlesSpriteService")
