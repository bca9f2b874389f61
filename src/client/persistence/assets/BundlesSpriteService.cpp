/*
 * Resolves a sprite row to its bundle name and path, then has the delivery service load the
 * sprite, turning each missing piece into its own exception so that callers do not receive null.
 */
#include "client/persistence/assets/BundlesSpriteService.h"

#include "base/Format.h"
#include "config/economy/BundleConfig.h"

namespace Client {

std::shared_ptr<const Platform::Sprite> BundlesSpriteService::LoadSprite(
    const Model::Configs::ResourceBundleSpriteConfig* config) {
    // The row is checked before the locator, so a null row is reported as such even when
    // Initialize has not run.
    if (!config) {
        throw Ember::ArgumentNullException("config");
    }
    const auto* bundle = config->BundleRef();
    if (!bundle) {
        throw Ember::NullReferenceException(
            Ember::Format("Property {0}.{1} is null, key: `{2}`", "config", "BundleRef", config->Key()));
    }
    if (!serviceLocator_) {
        throw Ember::InvalidOperationException("BundlesSpriteService is used before its Initialize");
    }
    const std::string bundleName = bundle->Name().value_or("");
    const std::string path = config->Path().value_or("");
    auto sprite = serviceLocator_->GetInstance<AssetDeliveryService>()->LoadAsset<Platform::Sprite>(bundleName, path);
    if (!sprite) {
        throw Ember::KeyNotFoundException(Ember::Format("Sprite `{0}` was not found in bundle `{1}`", path, bundleName));
    }
    return sprite;
}

}  // namespace Client
