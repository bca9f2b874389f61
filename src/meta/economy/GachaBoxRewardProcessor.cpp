/*
 * Grants each rolled troop or hero through the army services the moment it is added, and appends
 * it to the public Troops and Heroes lists. Both paths first copy the analytics source from the
 * opened row to the granted one, then grant, then record.
 */
#include "meta/economy/GachaBoxRewardProcessor.h"

#include <algorithm>

#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/HeroesManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "services/IAnalyticsManager.h"

namespace Meta::Managers {

GachaBoxRewardProcessor::GachaBoxRewardProcessor(Core::ServiceLocation::IServiceLocator& serviceLocator,
                                                 const void* analyticsOwner, Progression::TroopsAcquireSource source)
    : heroes_(serviceLocator.GetInstance<HeroesManager>().get()),
      analytics_(serviceLocator.GetInstance<IAnalyticsManager>().get()),
      cards_(serviceLocator.GetInstance<CardsHelper>().get()),
      races_(serviceLocator.GetInstance<RaceService>().get()),
      configManager_(serviceLocator.GetInstance<Model::Configs::IConfigManager>().get()),
      time_(serviceLocator.GetInstance<ICommandTimeManager>().get()),
      analyticsOwner_(analyticsOwner),
      source_(source) {}

void GachaBoxRewardProcessor::AddTroops(const Model::Configs::TroopsConfig& troopsConfig, int32_t stars) {
    // Copied ahead of the grant, so the row already carries its source while AddSquad runs.
    analytics_->CopyPayloadField(analyticsOwner_, IAnalyticsManager::OwnerOf(troopsConfig), PayloadProperty::source);
    cards_->AddSquad(troopsConfig, stars, 1, -1);
    const auto& level = Extensions::TroopsConfigExtensions::GetLevel(troopsConfig, *configManager_, stars);
    // Each call counts as one acquired troop for the races, stamped with the command time.
    races_->Add(Progression::TroopsAcquireData(level, 1, source_), time_->Timestamp());
    Troops.push_back(&LevelForStars(troopsConfig, stars));
}

void GachaBoxRewardProcessor::AddHero(const Model::Configs::HeroConfig& heroConfig) {
    // Level and shards are read before AddHeroCard, which may change them, because the entry shows
    // the state before the grant.
    const int32_t level = heroes_->GetLevel(heroConfig);
    const int32_t shards = heroes_->GetLevelProgress(heroConfig.Key());
    analytics_->CopyPayloadField(analyticsOwner_, IAnalyticsManager::OwnerOf(heroConfig), PayloadProperty::source);
    heroes_->AddHeroCard(heroConfig, 1);
    // A hero at level 0 is recorded with level 1 and marked new; one at level 3 keeps 3 and is not
    // new.
    Heroes.emplace_back(&heroConfig, nullptr, std::max(level, 1), shards, 1, level == 0);
}

}  // namespace Meta::Managers
