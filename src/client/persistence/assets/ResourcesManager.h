#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/IAssetDeliveryApi.h"
#include "client/core/LogManager.h"
#include "client/core/SingletonMandatory.h"
#include "config/economy/ResourceConfig.h"
#include "platform/resources/Assets.h"

namespace ResourcesController {

// Assets of the packaged resource store by the path of a resource row, cached per path for the
// process: what a path gave, an asset or nothing, is never asked for again.
class ResourcesManager : public Client::SingletonMandatory<ResourcesManager> {
public:
    // Where LoadTemplate(resourceKey) finds the resource table.
    void SetGameData(Client::GameDataSource gameData);

    template <Ember::HasTypeName T>
    std::shared_ptr<const T> LoadTemplate(const Model::Configs::ResourceConfig* resourceConfig) {
        if (!resourceConfig) {
            Log()->Error("Resource key is not valid!");
            return nullptr;
        }
        const std::string path = resourceConfig->TemplatePath().value_or("");
        Client::AssetPtr asset = Load(path);
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<const T>(asset);
        if (!typed) {
            throw Ember::InvalidCastException(
                Ember::Format("Resource `{0}` is not a {1}", path, Ember::TypeName<T>()));
        }
        return typed;
    }
    // The row of the resource table under the key; a key it lacks fails as the table does.
    template <Ember::HasTypeName T>
    std::shared_ptr<const T> LoadTemplate(const std::string& resourceKey) {
        return LoadTemplate<T>(Row(resourceKey));
    }

    std::shared_ptr<const Platform::Sprite> GetSprite(const Model::Configs::ResourceConfig* resourceConfig) {
        return LoadTemplate<Platform::Sprite>(resourceConfig);
    }
    std::shared_ptr<const Platform::Sprite> GetSprite(const std::string& resourceKey) {
        return LoadTemplate<Platform::Sprite>(resourceKey);
    }

private:
    static const std::shared_ptr<Client::ILog>& Log();
    const Model::Configs::ResourceConfig* Row(const std::string& resourceKey);
    // Loads outside the lock: two first requests may both load, the later store wins.
    Client::AssetPtr Load(const std::string& path);

    std::mutex lock_;
    std::map<std::string, Client::AssetPtr, std::less<>> cache_;
    Client::GameDataSource gameData_;
};

}  // namespace ResourcesController

EMBER_TYPE_NAME(ResourcesController::ResourcesManager, "ResourcesController.ResourcesManager")
