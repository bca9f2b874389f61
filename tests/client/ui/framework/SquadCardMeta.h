#pragma once
// The device's meta for squad card tests: the bundled game data, an in-memory save, the client
// command processor with its journal, and a bundle sprite source that counts its loads; while it
// lives the process locator reaches it, and the initialised player holds the given squad in the
// inventory.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "records/army/SquadData.h"
#include "services/IServiceLocator.h"

namespace Client {
class JournalContainer;
}
namespace Meta::Managers {
class PlayerSquadsManager;
}
namespace Model::Configs::Testing {
class FixtureConfigManager;
}
namespace Meta::Managers::SaveData {
class InMemorySaveDataProvider;
}

namespace UiTests {

class CardTestSprites final : public Client::IBundleSprites {
public:
    ~CardTestSprites() override;
    std::shared_ptr<const Platform::Sprite> LoadSprite(
        const Model::Configs::ResourceBundleSpriteConfig*) override;
    int Loads = 0;
};

class SquadCardMeta {
public:
    // tables: game-data tables read from the given JSON texts instead of the bundled files.
    explicit SquadCardMeta(const Meta::Army::SquadData& inventorySquad,
                           const std::vector<std::pair<std::string, std::string>>& tables = {});
    ~SquadCardMeta();
    SquadCardMeta(const SquadCardMeta&) = delete;
    SquadCardMeta& operator=(const SquadCardMeta&) = delete;

    Meta::Core::ServiceLocation::IServiceLocator& Locator() { return *meta_; }
    Meta::Managers::PlayerSquadsManager& Squads();
    std::vector<std::string> JournalNames() const;
    // Every free battlefield cell gets a squad.
    void FillBattlefield();
    CardTestSprites& Sprites() { return *sprites_; }

private:
    std::unique_ptr<Model::Configs::Testing::FixtureConfigManager> config_;
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> saves_;
    std::shared_ptr<Client::JournalContainer> journal_;
    std::shared_ptr<CardTestSprites> sprites_ = std::make_shared<CardTestSprites>();
    std::shared_ptr<Client::IBundleSprites> previousSprites_;
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> meta_;
};

}  // namespace UiTests

EMBER_TYPE_NAME(UiTests::CardTestSprites, "Tests.CardTestSprites")
