/*
 * Finds resource rows by key and loads assets by path through the engine. One lock guards both the
 * data source and the asset cache, and is released before any outside call.
 */
#include "client/persistence/assets/ResourcesManager.h"

#include "config/IConfigManager.h"
#include "platform/Engine.h"

namespace ResourcesController {

const std::shared_ptr<Client::ILog>& ResourcesManager::Log() {
    static const std::shared_ptr<Client::ILog> log = Client::LogManager::GetLogger<ResourcesManager>();
    return log;
}

void ResourcesManager::SetGameData(Client::GameDataSource gameData) {
    std::lock_guard guard(lock_);
    gameData_ = std::move(gameData);
}

const Model::Configs::ResourceConfig* ResourcesManager::Row(const std::string& resourceKey) {
    Client::GameDataSource gameData;
    {
        std::lock_guard guard(lock_);
        // Copied so that the source runs without the lock; the mutex is not recursive, so a source
        // that called back into this class would otherwise deadlock.
        gameData = gameData_;
    }
    const auto manager = gameData ? gameData() : nullptr;
    if (!manager) {
        throw Ember::InvalidOperationException("Resources cannot be looked up by key before the game data is loaded");
    }
    return manager->ResourceTable()->Item(resourceKey);
}

Client::AssetPtr ResourcesManager::Load(const std::string& path) {
    {
        std::lock_guard guard(lock_);
        // Tests for the entry, not the asset: a stored null is a hit too.
        if (const auto it = cache_.find(path); it != cache_.end()) {
            return it->second;
        }
    }
    Client::AssetPtr asset = Platform::Engine::Current()->LoadResource(path);
    std::lock_guard guard(lock_);
    cache_.insert_or_assign(path, asset);
    return asset;
}

}  // namespace ResourcesController
