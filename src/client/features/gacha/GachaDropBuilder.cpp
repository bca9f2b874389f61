#include "client/features/gacha/GachaDropBuilder.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"

namespace Client {
namespace {

int32_t RarityOrder(const Model::Configs::RarityConfig* rarity) { return rarity != nullptr ? rarity->Order() : 0; }

int32_t TroopRarityOrder(GachaDropBuilder::Troop troop) {
    const auto* troopsConfig = troop != nullptr ? troop->TroopIdRef() : nullptr;
    return troopsConfig != nullptr ? RarityOrder(troopsConfig->RarityIdRef()) : 0;
}

int32_t HeroRarityOrder(const GachaDropBuilder::Hero& hero) {
    return hero.HeroConfig != nullptr ? RarityOrder(hero.HeroConfig->RarityIdRef()) : 0;
}

}  // namespace

GachaDropBuilder::GachaDropBuilder() = default;
GachaDropBuilder::GachaDropBuilder(const std::vector<Troop>& troops, const std::vector<Hero>& heroes)
    : troops_(troops), heroes_(heroes) {}
GachaDropBuilder::~GachaDropBuilder() = default;

void GachaDropBuilder::AddTroops(Troop levelConfig) { troops_.push_back(levelConfig); }
void GachaDropBuilder::AddHero(const Hero& entry) { heroes_.push_back(entry); }

void GachaDropBuilder::SortDrop() {
    std::stable_sort(troops_.begin(), troops_.end(), [](Troop a, Troop b) {
        const int32_t ra = TroopRarityOrder(a);
        const int32_t rb = TroopRarityOrder(b);
        if (ra != rb) {
            return ra < rb;
        }
        return (a != nullptr ? a->Level() : 0) < (b != nullptr ? b->Level() : 0);
    });
    std::stable_sort(heroes_.begin(), heroes_.end(),
                     [](const Hero& a, const Hero& b) { return HeroRarityOrder(a) < HeroRarityOrder(b); });
}

IGachaSummaryContent::~IGachaSummaryContent() = default;

GachaSummaryContent::GachaSummaryContent(CardTemplate troopCard, CardTemplate heroCard,
                                         std::shared_ptr<IGachaTroopsInfoResolver> troopsResolver,
                                         std::shared_ptr<IGachaHeroInfoResolver> heroResolver,
                                         std::vector<GachaDropBuilder::Troop> troops,
                                         std::vector<GachaDropBuilder::Hero> heroes)
    : troopCard_(std::move(troopCard)),
      heroCard_(std::move(heroCard)),
      troopsResolver_(std::move(troopsResolver)),
      heroResolver_(std::move(heroResolver)),
      troops_(std::move(troops)),
      heroes_(std::move(heroes)) {}

GachaSummaryContent::~GachaSummaryContent() = default;

GachaDropBuilder::Troop GachaSummaryContent::GetTroop(int32_t index) const {
    if (index < 0 || index >= TroopsCount()) {
        throw Ember::ArgumentOutOfRangeException("index");
    }
    return troops_[static_cast<size_t>(index)];
}

const GachaDropBuilder::Hero& GachaSummaryContent::GetHero(int32_t index) const {
    if (index < 0 || index >= HeroesCount()) {
        throw Ember::ArgumentOutOfRangeException("index");
    }
    return heroes_[static_cast<size_t>(index)];
}

}  // namespace Client
