#pragma once

#include <memory>
#include <string>

#include "base/Format.h"
#include "client/core/Cancellation.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/util/IVurevadTemplateCacheSource.h"
#include "config/economy/BundleConfig.h"
#include "config/economy/ResourceBundleTemplateConfig.h"
#include "platform/Resource.h"
#include "platform/resources/Assets.h"
#include "services/IServiceLocator.h"

namespace Client {

// Object templates named by template rows, from their bundles. Keeps no state: every call
// resolves AssetDeliveryService from the locator it was initialised with.
class BundlesTemplateService final : public Meta::Core::ServiceLocation::IServiceLocation,
                                     public IVurevadTemplateCacheSource {
public:
    using Config = Model::Configs::ResourceBundleTemplateConfig;
    using NodePtr = std::shared_ptr<const Platform::NodeTemplate>;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        serviceLocator_ = &serviceLocator;
    }

    // None when the bundle does not hold the template.
    NodePtr LoadSceneNode(const Config* config) override;
    // The token is accepted and not consulted: a load once started runs to its end.
    Tasks::Task<NodePtr> LoadSceneNodeAsync(const Config* config, Tasks::CancellationToken cancellationToken = {});

    // A fresh T of the kind the template's root carries (members as the type makes them).
    template <Ember::HasTypeName T>
    std::shared_ptr<T> LoadComponent(const Config* config) {
        return ComponentOf<T>(LoadSceneNode(config), *config);
    }
    template <Ember::HasTypeName T>
    Tasks::Task<std::shared_ptr<T>> LoadComponentAsync(const Config* config,
                                                       Tasks::CancellationToken cancellationToken = {}) {
        NodePtr node = co_await LoadSceneNodeAsync(config, cancellationToken);
        co_return ComponentOf<T>(node, *config);
    }

    Tasks::Task<void> Prewarm();

private:
    std::shared_ptr<AssetDeliveryService> Delivery();
    static const Model::Configs::BundleConfig& BundleOf(const Config* config);

    template <typename T>
    static std::shared_ptr<T> ComponentOf(const NodePtr& node, const Config& config) {
        const std::string bundleName = config.BundleRef()->Name().value_or("");
        const std::string path = config.Path().value_or("");
        if (!node) {
            throw Ember::NullReferenceException(
                Ember::Format("Template `{0}` is not in bundle `{1}`", path, bundleName));
        }
        for (const auto& entry : node->Components) {
            if (auto component = std::dynamic_pointer_cast<T>(MakeComponent(entry))) {
                return component;
            }
        }
        const std::string_view full = Ember::TypeName<T>();
        const auto dot = full.rfind('.');
        throw Ember::Exception(Ember::Format(
            "No component {0} for Template `{1}` in bundle `{2}`. ResourceBundleTemplateConfig.Key `{3}`",
            dot == std::string_view::npos ? full : full.substr(dot + 1), path, bundleName, config.Key()));
    }
    static std::shared_ptr<Platform::Component> MakeComponent(const Platform::TemplateComponent& entry);

    Meta::Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BundlesTemplateService, "Client.BundlesTemplateService")
