/*
 * Pays battle pass levels as points. CheckReward requires the battle pass type; TakeReward
 * requires it again, asks the pass how much experience the next Levels levels need, and hands that
 * amount to the reward manager.
 */
#include "config/economy/OfferBattlepassLevelsConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/OfferRowTargets.h"

#include "config/economy/OfferPassPayouts.h"
#include "config/economy/OfferPayouts.h"
#include "services/progression/IBattlePassProvider.h"

namespace Model::Configs {

EMBER_CONFIG_DECLARATION(OfferBattlepassLevelsConfig, EMBER_OFFER_BATTLEPASS_LEVELS_MEMBERS)

void OfferBattlepassLevelsConfig::CheckReward(Locator& serviceLocator) const {
    (void)Detail::RequireBattlePassType(serviceLocator, BattlepassTypeId().value_or(std::string()));
}

void OfferBattlepassLevelsConfig::TakeReward(Locator& serviceLocator) const {
    const std::string type = Detail::RequireBattlePassType(serviceLocator, BattlepassTypeId().value_or(std::string()));
    auto passes = Detail::RequireService<Meta::Managers::IBattlePassProvider>(serviceLocator);
    auto rewards = Detail::RequireService<Meta::Managers::IRewardManager>(serviceLocator);
    // The price of a level is asked for at the moment of taking, so the same row can yield
    // different points as the pass advances.
    const int32_t points = passes->GetExperienceRequiredForNextLevels(type, Levels());
    rewards->AddBattlePassPointsDelayed(type, points, passes->Placement(type));
}

}  // namespace Model::Configs
