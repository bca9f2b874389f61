/*
 * Sorts the troops and heroes of a draw by rarity and makes summary cards for such lists. The
 * builder only collects and orders; the summary content owns its own lists, templates and
 * resolvers. A card is made on request: the index is checked, the template instantiated, and the
 * card part on it filled from the row and the resolver. Missing templates lead to a null card, and
 * missing rows or resolvers to default values on the card.
 */
#include "client/features/gacha/GachaDropBuilder.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "client/config/settings/GachaInfo.h"
#include "client/features/gacha/GachaSceneParts.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "platform/Engine.h"

namespace Client {
namespace {

// An item without a rarity ranks like a rarity of order 0.
int32_t RarityOrder(const Model::Configs::RarityConfig* rarity) { return rarity != nullptr ? rarity->Order() : 0; }

// Follows the level row to its troop and on to the rarity; a gap anywhere on that path gives 0.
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

// Troops given as (rarity 2, level 1), (rarity 1, level 3), (rarity 1, level 2) come out with
// rarity 1 level 2 first, then rarity 1 level 3, then rarity 2. A hero's level plays no part.
void GachaDropBuilder::SortDrop() {
    std::stable_sort(troops_.begin(), troops_.end(), [](Troop a, Troop b) {
        const int32_t ra = TroopRarityOrder(a);
        const int32_t rb = TroopRarityOrder(b);
        if (ra != rb) {
            return ra < rb;
        }
        // Null troops compare as rarity 0 and level 0 on either side, which keeps the comparison
        // consistent, as the sort requires.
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
    // Checked while still signed: after the cast below, -1 would be a huge index.
    if (index < 0 || index >= TroopsCount()) {
        throw Ember::ArgumentOutOfRangeException("index");
    }
    return troops_[static_cast<size_t>(index)];
}

std::shared_ptr<IGachaSummaryTroopCard> GachaSummaryContent::CreateTroopCard(int32_t index, Icon icon,
                                                                             Platform::SceneNode* parent) {
    // Comes before the template check, so a bad index throws even when there is no template.
    const auto troop = GetTroop(index);
    if (!troopCard_) return nullptr;
    auto& node = Platform::Engine::Current()->Instantiate(*troopCard_, parent);
    auto card = FindPart<IGachaSummaryTroopCard>(&node);
    if (!card) return nullptr;
    const auto* row = troop != nullptr ? troop->TroopIdRef() : nullptr;
    const Rarity* rarity = row != nullptr && troopsResolver_ ? troopsResolver_->GetRarity(*row) : nullptr;
    const std::string name = row != nullptr && troopsResolver_ ? troopsResolver_->GetLocalizedName(*row) : std::string();
    // The level is shown even if the troop's row is missing; the rarity and the name need both the
    // row and a resolver.
    card->SetContent(std::move(icon), rarity, name, troop != nullptr ? troop->Level() : 0);
    card->SetContentVisible(false);
    return card;
}

std::shared_ptr<IGachaSummaryHeroCard> GachaSummaryContent::CreateHeroCard(int32_t index, Icon icon,
                                                                           Platform::SceneNode* parent) {
    // Refers into heroes_, so it stays valid while this content lives.
    const auto& entry = GetHero(index);
    if (!heroCard_) return nullptr;
    auto& node = Platform::Engine::Current()->Instantiate(*heroCard_, parent);
    auto card = FindPart<IGachaSummaryHeroCard>(&node);
    if (!card) return nullptr;
    const auto* hero = entry.HeroConfig;
    // The bound belongs to the level the hero had before the draw.
    const int32_t shards = hero != nullptr && heroResolver_ ? heroResolver_->BoundsForLevel(*hero, entry.InitialLevel) : 0;
    const std::string name = hero != nullptr && heroResolver_ ? heroResolver_->GetLocalizedName(*hero) : std::string();
    const Rarity* rarity = hero != nullptr && heroResolver_ ? heroResolver_->GetRarity(*hero) : nullptr;
    // The card gets the total of shards: 5 held and 10 added show as 15 against the bound for
    // InitialLevel, and the level itself is not raised even if the total passes that bound. Unlike
    // a troop card, this one is not hidden here.
    card->SetContent(entry.InitialLevel, shards, std::move(icon), name, rarity, entry.IsNew,
                     entry.InitialShards + entry.AddShards, hero != nullptr ? hero->MaxLevel() : 0);
    return card;
}

const GachaDropBuilder::Hero& GachaSummaryContent::GetHero(int32_t index) const {
    if (index < 0 || index >= HeroesCount()) {
        throw Ember::ArgumentOutOfRangeException("index");
    }
    return heroes_[static_cast<size_t>(index)];
}

}  // namespace Client
