#include "meta/composition/Dependencies.h"

#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/CellManager.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroDataSerializer.h"
#include "meta/army/HeroSkinManager.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/LocationSkinService.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/TutorialManager.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsFuseManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/CardChestService.h"
#include "meta/economy/ClanChestManager.h"
#include "meta/economy/ClanSpendManager.h"
#include "meta/economy/CoinsXService.h"
#include "meta/economy/CommunityService.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/CurrencyLimits.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ExpeditionChestService.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/economy/NamedRewardsManager.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/PlayerWalletManager.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/PromoCodesService.h"
#include "meta/economy/RewardManager.h"
#include "meta/economy/RewardSprites.h"
#include "meta/economy/ShopOfferFactory.h"
#include "meta/economy/VipService.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/lifecycle/StateInitializer.h"
#include "meta/modes/BossFightHistoryManager.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MailService.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/modes/ModesServices.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ApplyRewardsForBattle.h"
#include "meta/progression/BattlePassProvider.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/ModesRemindersManager.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/MidnightEventManager.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/QuestManager.h"
#include "meta/progression/RouletteService.h"
#include "meta/progression/SchedulerService.h"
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

void RegisterEconomy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using namespace Managers;
    serviceLocator.Register<CurrencyAlias>();
    serviceLocator.Register<CurrencyLimits>();
    serviceLocator.RegisterInterface<ICurrencyLimits, CurrencyLimits>();
    serviceLocator.Register<PlayerWalletTimeManager>();
    serviceLocator.Register<IRewardManager>(
        std::function<std::shared_ptr<IRewardManager>()>([] { return std::make_shared<RewardManager>(); }));
    serviceLocator.Register<NamedRewardsManager>();
    serviceLocator.Register<RewardSprites>();
    serviceLocator.Register<CampaignChestManager>();
    serviceLocator.RegisterInterface<ICampaignChestManager, CampaignChestManager>();
    serviceLocator.Register<VipService>();
    serviceLocator.RegisterInterface<IVipService, VipService>();
    serviceLocator.Register<BoxesRewardController>();
    serviceLocator.Register<GachaRewardManager>();
    serviceLocator.RegisterInterface<IGachaManager, GachaRewardManager>();
    // Clan chest and spend, promo codes, the community reward and the coin badges; the token
    // validator and the promo consume service come from the host.
    serviceLocator.Register<ClanChestManager>();
    serviceLocator.Register<ClanSpendManager>();
    serviceLocator.Register<PromoCodesService>();
    serviceLocator.Register<CommunityService>();
    serviceLocator.Register<CoinsX2Service>();
    serviceLocator.Register<CoinsX4Service>();
    serviceLocator.Register<LuckyChestService>();
    serviceLocator.Register<CardChestService>();
    serviceLocator.Register<ShopOfferFactory>();
    serviceLocator.RegisterInterface<IShopOfferFactory, ShopOfferFactory>();
    serviceLocator.Register<ExpeditionChestService>();
}

void RegisterOffers(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using namespace Managers;
    // The schedule and purchase validators come from the host.
    serviceLocator.Register<OfferService>();
    serviceLocator.RegisterInterface<IOfferService, OfferService>();
    serviceLocator.Register<OneTimeOfferService>();
    serviceLocator.RegisterInterface<IOneTimeOfferService, OneTimeOfferService>();
    serviceLocator.Register<OfferPayoutService>();
}

void RegisterProgression(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using namespace Managers;
    serviceLocator.Register<ContentManager>();
    serviceLocator.Register<SchedulerService>();
    serviceLocator.Register<LimitManager>();
    serviceLocator.Register<MidnightEventManager>();
    serviceLocator.Register<LevelAnalyticsManager>();
    // Battle rewards and the campaign line.
    serviceLocator.Register<MatchRewardsManager>();
    serviceLocator.Register<ApplyRewardsForBattle>();
    serviceLocator.Register<LevelService>();
    serviceLocator.Register<BattlePassManager>();
    serviceLocator.Register<BattlePassArenaManager>();
    serviceLocator.Register<QuestManager>();
    serviceLocator.Register<DailyQuestManager>();
    serviceLocator.Register<RouletteService>();
    serviceLocator.Register<IBattlePassProvider>(std::function<std::shared_ptr<IBattlePassProvider>()>(
        [&serviceLocator] { return std::make_shared<BattlePassProvider>(serviceLocator); }));
    // Unless the host or a test brought its own; the race validators and watcher come from the host.
    serviceLocator.TryRegister<GloryRoadService>();
    serviceLocator.TryRegister<RaceService>();
    // Shells until their features are built, unless the host brought its own.
    serviceLocator.TryRegister<BrambleSiegeService>();
    // Premium campaign and the lobby's mode reminders.
    serviceLocator.Register<PremiumCampaignService>();
    serviceLocator.RegisterInterface<IPremiumCampaignService, PremiumCampaignService>();
    serviceLocator.Register<ModesRemindersManager>();
}

void RegisterServerWallet(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.Register<Managers::IPlayerWalletManager>(std::function<std::shared_ptr<Managers::IPlayerWalletManager>()>(
        [] { return std::make_shared<Managers::PlayerWalletManager>(); }));
}

void RegisterPlayer(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using namespace Managers;
    serviceLocator.Register<PlayerManager>();
    serviceLocator.RegisterInterface<IPlayerManager, PlayerManager>();
    serviceLocator.Register<FormationService>();
    serviceLocator.Register<PassiveRewardManager>();
}

void RegisterArmy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    using namespace Managers;
    serviceLocator.Register<SquadsManager>();
    serviceLocator.RegisterInterface<ISquadsManager, SquadsManager>();
    serviceLocator.Register<CellManager>();
    serviceLocator.Register<CardsHelper>();
    serviceLocator.Register<MergeService>();
    serviceLocator.Register<PlayerSquadsManager>();
    serviceLocator.Register<HeroesManager>();
    serviceLocator.Register<HeroSkinManager>();
    serviceLocator.Register<HeroDataSerializer>();
    serviceLocator.Register<ArmyPowerCalculator>();
    serviceLocator.Register<SquadsFuseManager>();
    serviceLocator.Register<LocationSkinService>();
    serviceLocator.Register<ProfileManager>();
    serviceLocator.Register<TutorialManager>();
    // Unless the host brought its own.
    serviceLocator.TryRegister<HeroTalentService>();
    serviceLocator.TryRegister<HeroCollectionService>();
}

void RegisterModes(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.Register<Managers::ExpeditionService>();
    serviceLocator.Register<Managers::LibraryService>();
    serviceLocator.Register<Managers::PvpRewardManager>();
    serviceLocator.Register<Managers::BossRewardsManager>();
    serviceLocator.Register<Managers::BossFightHistoryManager>();
    serviceLocator.Register<Managers::Missions2::MissionsManager2>();
    serviceLocator.Register<Managers::MailService>();
}

void RegisterMeta(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessors(serviceLocator);
    RegisterEconomy(serviceLocator);
    RegisterOffers(serviceLocator);
    RegisterProgression(serviceLocator);
    RegisterPlayer(serviceLocator);
    RegisterArmy(serviceLocator);
    RegisterModes(serviceLocator);
    // The managers join here, between the processors and the commands, as they are built.
    // The player-state start-up and the daily reset.
    serviceLocator.Register<Managers::StateInitializer>();
    serviceLocator.Register<Managers::NewDayManager>();
    CommandProcessor::CommandsRegistration::RegisterCommands(serviceLocator);
}

}  // namespace Meta::Dependencies
