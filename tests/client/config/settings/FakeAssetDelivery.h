#pragma once
// Asset delivery over a table of assets by name, whatever the bundle; records each request as
// "bundle/asset". An asynchronous load of an asset it lacks fails its task.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/IAssetDeliveryApi.h"

namespace Client::Tests {

class FakeAssetDeliveryFactory final : public IAssetDeliveryApiFactory {
public:
    class Api final : public IAssetDeliveryApi {
    public:
        explicit Api(FakeAssetDeliveryFactory& owner) : owner_(&owner) {}
        Tasks::Task<void> Prewarm() override { return Tasks::CompletedTask(); }
        Tasks::Task<AssetPtr> LoadAssetOfTypeAsync(std::string bundle, std::string asset, AssetType type) override {
            if (auto found = LoadAssetOfType(bundle, asset, type)) return Tasks::FromResult(std::move(found));
            return Tasks::FromException<AssetPtr>(
                std::make_exception_ptr(Ember::Exception("No asset " + bundle + "/" + asset)));
        }
        AssetPtr LoadAssetOfType(const std::string& bundle, const std::string& asset, const AssetType&) override {
            owner_->Asked.push_back(bundle + "/" + asset);
            const auto it = owner_->Assets.find(asset);
            return it == owner_->Assets.end() ? nullptr : it->second;
        }

    private:
        FakeAssetDeliveryFactory* owner_;
    };
    std::unique_ptr<IAssetDeliveryApi> Create() override { return std::make_unique<Api>(*this); }

    std::map<std::string, AssetPtr> Assets;
    std::vector<std::string> Asked;
};

}  // namespace Client::Tests
