/*
 * Loads object templates for configuration rows and makes components from their entries. Both load
 * calls validate the row through BundleOf, then pass its bundle name and path to the delivery
 * service, with an empty string for a value the row lacks.
 */
#include "client/persistence/assets/BundlesTemplateService.h"

#include "platform/resources/ResourceTypes.h"

namespace Client {

std::shared_ptr<AssetDeliveryService> BundlesTemplateService::Delivery() {
    if (!serviceLocator_) {
        throw Ember::InvalidOperationException("BundlesTemplateService is used before its Initialize");
    }
    return serviceLocator_->GetInstance<AssetDeliveryService>();
}

// Returns a reference into the configuration, so it holds only as long as the row's bundle does.
const Model::Configs::BundleConfig& BundlesTemplateService::BundleOf(const Config* config) {
    if (!config) {
        throw Ember::ArgumentNullException("config");
    }
    const auto* bundle = config->BundleRef();
    if (!bundle) {
        throw Ember::NullReferenceException(
            Ember::Format("Property `{0}.{1}` is `null`, key: `{2}`", "config", "BundleRef", config->Key()));
    }
    return *bundle;
}

BundlesTemplateService::NodePtr BundlesTemplateService::LoadSceneNode(const Config* config) {
    const auto& bundle = BundleOf(config);
    return Delivery()->LoadAsset<Platform::NodeTemplate>(bundle.Name().value_or(""), config->Path().value_or(""));
}

Tasks::Task<BundlesTemplateService::NodePtr> BundlesTemplateService::LoadSceneNodeAsync(const Config* config,
                                                                                        Tasks::CancellationToken) {
    const auto& bundle = BundleOf(config);
    // Both strings are read before the await, so this coroutine does not touch the row afterwards.
    std::string bundleName = bundle.Name().value_or("");
    std::string path = config->Path().value_or("");
    co_return co_await Delivery()->LoadAssetAsync<Platform::NodeTemplate>(std::move(bundleName),
                                                                          std::move(path));
}

Tasks::Task<void> BundlesTemplateService::Prewarm() { return Delivery()->Prewarm(); }

// A stored component wins over the entry's own maker. With neither, the result is null, which
// ComponentOf skips as it does a component of another type.
std::shared_ptr<Platform::Component> BundlesTemplateService::MakeComponent(const Platform::TemplateComponent& entry) {
    if (entry.Stored) {
        return entry.Stored->Type->MakeComponent();
    }
    return entry.Make ? entry.Make() : nullptr;
}

}  // namespace Client
