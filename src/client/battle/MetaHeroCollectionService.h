#pragma once
// The battle's view of the hero collection bonuses, answered by the meta hero collection
// service of the player's state. The client registers it as Battle::IHeroCollectionService.

#include <memory>
#include <utility>

#include "base/TypeName.h"
#include "battle/setup/IHeroCollectionService.h"
#include "meta/army/HeroCollectionService.h"

namespace Client {

class MetaHeroCollectionService final : public Battle::IHeroCollectionService {
public:
    explicit MetaHeroCollectionService(std::shared_ptr<Meta::Managers::HeroCollectionService> collections)
        : collections_(std::move(collections)) {}

    Meta::Army::HeroCollectionBonusStruct GetBonusAll() override { return collections_->GetBonusAll(); }

private:
    std::shared_ptr<Meta::Managers::HeroCollectionService> collections_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MetaHeroCollectionService, "Client.MetaHeroCollectionService")
