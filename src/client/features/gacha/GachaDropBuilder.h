#pragma once
// A drop put into presentation order, and the summary that closes a drop of several items.

#include <cstdint>
#include <memory>
#include <vector>

#include "meta/economy/GachaEvents.h"
#include "platform/Resource.h"

namespace Platform {
class SceneNode;
class Sprite;
}  // namespace Platform

namespace Client {

class IGachaHeroInfoResolver;
class IGachaSummaryHeroCard;
class IGachaSummaryTroopCard;
class IGachaTroopsInfoResolver;

class GachaDropBuilder {
public:
    using Troop = const Model::Configs::TroopsLevelConfig*;
    using Hero = Meta::Managers::GachaHeroEntry;

    GachaDropBuilder();
    GachaDropBuilder(const std::vector<Troop>& troops, const std::vector<Hero>& heroes);
    ~GachaDropBuilder();

    void AddTroops(Troop levelConfig);
    void AddHero(const Hero& entry);
    // Troops by their rarity's order, then level; heroes by their rarity's order. Stable, so
    // equal items keep the order they came in.
    void SortDrop();

    const std::vector<Troop>& Troops() const { return troops_; }
    const std::vector<Hero>& Heroes() const { return heroes_; }

private:
    std::vector<Troop> troops_;
    std::vector<Hero> heroes_;
};

class IGachaSummaryContent {
public:
    virtual ~IGachaSummaryContent();
    using Icon = std::shared_ptr<const Platform::Sprite>;

    virtual int32_t TroopsCount() const = 0;
    // A filled, hidden card under the parent; null when the template has no troop card.
    virtual std::shared_ptr<IGachaSummaryTroopCard> CreateTroopCard(int32_t index, Icon icon,
                                                                    Platform::SceneNode* parent) = 0;
    virtual GachaDropBuilder::Troop GetTroop(int32_t index) const = 0;
    virtual int32_t HeroesCount() const = 0;
    virtual std::shared_ptr<IGachaSummaryHeroCard> CreateHeroCard(int32_t index, Icon icon,
                                                                  Platform::SceneNode* parent) = 0;
    virtual const GachaDropBuilder::Hero& GetHero(int32_t index) const = 0;
};

class GachaSummaryContent final : public IGachaSummaryContent {
public:
    using CardTemplate = std::shared_ptr<const Platform::NodeTemplate>;

    GachaSummaryContent(CardTemplate troopCard, CardTemplate heroCard,
                        std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver,
                        std::shared_ptr<IGachaHeroInfoResolver> heroResolver,
                        std::vector<GachaDropBuilder::Troop> troops, std::vector<GachaDropBuilder::Hero> heroes);
    ~GachaSummaryContent() override;

    int32_t TroopsCount() const override { return static_cast<int32_t>(troops_.size()); }
    std::shared_ptr<IGachaSummaryTroopCard> CreateTroopCard(int32_t index, Icon icon,
                                                            Platform::SceneNode* parent) override;
    // The row of the i-th troop level.
    GachaDropBuilder::Troop GetTroop(int32_t index) const override;
    int32_t HeroesCount() const override { return static_cast<int32_t>(heroes_.size()); }
    // Fails with the resolver's error for a hero without its initial level.
    std::shared_ptr<IGachaSummaryHeroCard> CreateHeroCard(int32_t index, Icon icon,
                                                          Platform::SceneNode* parent) override;
    const GachaDropBuilder::Hero& GetHero(int32_t index) const override;
    bool IsNew(const GachaDropBuilder::Hero& entry) const { return entry.IsNew; }

    const std::vector<GachaDropBuilder::Troop>& Troops() const { return troops_; }
    const std::vector<GachaDropBuilder::Hero>& Heroes() const { return heroes_; }

private:
    CardTemplate troopCard_;
    CardTemplate heroCard_;
    std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver_;
    std::shared_ptr<IGachaHeroInfoResolver> heroResolver_;
    std::vector<GachaDropBuilder::Troop> troops_;
    std::vector<GachaDropBuilder::Hero> heroes_;
};

}  // namespace Client
