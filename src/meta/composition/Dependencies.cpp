#include "meta/composition/Dependencies.h"

#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/CriteriaKinds.h"

namespace Meta::Dependencies {

void RegisterCriteriaProcessors(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using namespace Managers;
    RegisterCriteriaProcessor<CriteriaWatchAds, WatchAdsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaUseHero, UseHeroCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaKillTroops, KillTroopsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaKillHero, KillHeroCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaBattleHealCount, HealTroopsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaLevelUpTroops, LevelUpTroopsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaInappPurchase, InappPurchaseCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaInappPurchaseFlag, InappPurchaseFlagCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaAcquireArenaPoints, AcquireArenaPointsCriteriaProcessor>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaPlayArena>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinArena>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinCampaign>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinHeadhuntMissions>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinHeadhuntSets>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaPlayHonorHunt>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>(serviceLocator);

    serviceLocator.Register<CriteriaCheckerFactory>();
    serviceLocator.RegisterInterface<ICriteriaCheckerFactory, CriteriaCheckerFactory>();
}

}  // namespace Meta::Dependencies
