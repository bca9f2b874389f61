#include "meta/composition/Dependencies.h"

#include "meta/processors/CommandsRegistration.h"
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
    RegisterCriteriaProcessor<CriteriaAcquireArenaPoints, AcquireArenaPointsCriteriaProcessor>(
        serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaPlayArena>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinArena>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinCampaign>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinHeadhuntMissions>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinHeadhuntSets>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaPlayHonorHunt>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaOpenChest, EventCampaignChestOpen>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaOpenExpeditionChest, EventExpeditionRewardFactionClaimCall>(
        serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaAcquireTroops>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaLuckyChestUnit>(serviceLocator);

    serviceLocator.Register<CriteriaCheckerFactory>();
    serviceLocator.RegisterInterface<ICriteriaCheckerFactory, CriteriaCheckerFactory>();
}

void RegisterMeta(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessors(serviceLocator);
    // The managers join here, between the processors and the commands, as they are built.
    CommandProcessor::CommandsRegistration::RegisterCommands(serviceLocator);
}

}  // namespace Meta::Dependencies
