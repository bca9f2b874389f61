#pragma once
// Settings assets reached through singletons that load them once: from the packaged resources
// at a path the type names, or from the bundle "main" by the name its attribute gives.

#include <memory>
#include <string>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/IAssetDeliveryApi.h"
#include "client/core/SingletonMandatory.h"
#include "client/util/TypeExtensions.h"
#include "client/util/TypeRegistry.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "services/ServiceLocatorCore.h"

namespace Client {

// Base of the project's settings assets; Init runs once, right after a singleton loaded it.
class BaseSettingsAsset : public Platform::Resource {
public:
    virtual void Init() {}
};

// T derives from it, names itself with EMBER_TYPE_NAME, is a registered asset type of the
// resource store, and supplies static std::string GetResourcesPath() (a per-type trait, so no
// temporary instance is made to ask it).
template <typename T>
class SettingsAssetSingleton : public BaseSettingsAsset {
public:
    // Loaded on the first read; a missing asset fails the read and leaves nothing cached.
    static std::shared_ptr<T> Instance() {
        if (instance_) return instance_;
        const std::string path = T::GetResourcesPath();
        auto loaded = std::dynamic_pointer_cast<const T>(Platform::Engine::Current()->LoadResource(path));
        if (!loaded) {
            throw Ember::NullReferenceException(
                Ember::Format("Settings asset {0} was not found at `{1}`", Ember::TypeName<T>(), path));
        }
        // The store made the object and hands it out read-only; Init may fill what it derives.
        auto asset = std::const_pointer_cast<T>(std::move(loaded));
        asset->Init();
        instance_ = asset;
        return instance_;
    }
    // Forgets the loaded asset: a later engine in the same process has its own resources, which
    // other assets compare by identity.
    static void Reset() { instance_.reset(); }

private:
    static inline std::shared_ptr<T> instance_;
};

template <typename T>
class FixedPathSettingsAssetSingleton : public SettingsAssetSingleton<T> {
public:
    static std::string GetResourcesPath() {
        return "SettingsAssetSingletons/" + std::string(Ember::ShortTypeName(Ember::TypeName<T>()));
    }
};

// Registered on a bundled settings type through the type registry.
class BundledSettingsAssetAttribute final : public Reflection::Attribute {
public:
    BundledSettingsAssetAttribute(std::string bundleKey, std::string assetPath)
        : bundleKey_(std::move(bundleKey)), assetPath_(std::move(assetPath)) {}
    const std::string& BundleKey() const { return bundleKey_; }
    const std::string& AssetPath() const { return assetPath_; }

private:
    std::string bundleKey_;
    std::string assetPath_;
};

// A settings asset from the bundle "main", through the asset delivery the process locator
// serves as IAssetDeliveryApi; nothing outside play.
template <typename T>
class BundledSettingsAssetSingleton : public Platform::Resource {
public:
    static std::shared_ptr<const T> Instance() {
        if (instance_) return instance_;
        const auto* type = Reflection::TypeRegistry::Shared().Find<T>();
        const auto attribute =
            type ? TypeExtensions::GetAttribute<BundledSettingsAssetAttribute>(*type, false) : nullptr;
        if (!attribute) {
            throw Ember::Exception(
                Ember::Format("Type {0} must have attribute {1}", Ember::TypeName<T>(), "BundledSettingsAssetAttribute"));
        }
        const std::string name(Ember::ShortTypeName(Ember::TypeName<T>()));
        auto engine = Platform::Engine::Current();
        engine->Log("Loading " + name + " instance");
        if (engine->IsPlaying()) {
            auto delivery = SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance()
                                .GetInstance<IAssetDeliveryApi>();
            engine->Log("Loading " + name + " instance by asset name '" + attribute->AssetPath() + "'");
            instance_ = delivery->LoadAsset<T>(AssetBundleConstants::main, attribute->AssetPath());
            engine->Log("Loaded " + name + ". Asset '" + (instance_ ? instance_->Name : std::string("null")) + "'");
        }
        return instance_;
    }
    // The instance once Instance has loaded it; never loads.
    static std::shared_ptr<const T> LoadedInstance() { return instance_; }

private:
    static inline std::shared_ptr<const T> instance_;
};

}  // namespace Client
