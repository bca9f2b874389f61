#include "meta/composition/Dependencies.h"

#include <type_traits>
#include <vector>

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
#include "meta/army/MergeService.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/ProfileManager.h"
#include "meta/army/SquadsFuseManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/army/TutorialManager.h"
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
#include "meta/economy/OfferPayoutServices.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/PlayerWalletManager.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/economy/PromoCodesService.h"
#include "meta/economy/RewardManager.h"
#include "meta/economy/RewardSprites.h"
#include "meta/economy/ShopOfferFactory.h"
#include "meta/economy/TransactionHistoryService.h"
#include "meta/economy/VipService.h"
#include "meta/lifecycle/NewDayManager.h"
#include "meta/lifecycle/StateInitializer.h"
#include "meta/modes/BossFightHistoryManager.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/BrambleSiegeService.h"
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
#include "meta/progression/GloryRoadService.h"
#include "meta/progression/LevelAnalyticsManager.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/LimitManager.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/MidnightEventManager.h"
#include "meta/progression/ModesRemindersManager.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/QuestManager.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/RouletteService.h"
#include "meta/progression/SchedulerService.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/rules/Processor.h"
#include "meta/state/CheatCommandValidator.h"
#include "meta/state/CounterService.h"
#include "meta/state/JournalHelper.h"
#include "meta/state/RandomManager.h"
#include "meta/state/SaveDataHashCalculator.h"

namespace Meta::Dependencies {

namespace {

using Core::ServiceLocation::IService;
using Core::ServiceLocation::IServiceLocator;
using Core::ServiceLocation::ServiceConstructor;
using Core::ServiceLocation::ServiceType;
using namespace Managers;

// The fixture-facing groups a row belongs to; the composition itself ignores them.
enum class Group { State, Economy, Offers, Progression, Player, Army, Modes, Lifecycle };

// One meta service: its key, how it is built, and the service interfaces that resolve to it.
struct ManagerRow {
    ServiceType Key;
    ServiceConstructor Constructor;
    Group Of;
    std::vector<ServiceType> Interfaces;
};

template <class T>
std::shared_ptr<IService> Make() {
    return std::make_shared<T>();
}

template <class T, class... TInterfaces>
ManagerRow ByClass(Group group) {
    return ManagerRow{ServiceType::Of<T>(), &Make<T>, group, {ServiceType::Of<TInterfaces>()...}};
}

// Keyed by the interface alone, built as TImplementation.
template <class TInterface, class TImplementation>
ManagerRow ByInterface(Group group) {
    static_assert(std::is_base_of_v<TInterface, TImplementation>);
    return ManagerRow{ServiceType::Of<TInterface>(), &Make<TImplementation>, group, {}};
}

// Registration order is behaviour (tear-down and first-resolution order follow it): keep it.
const std::vector<ManagerRow>& ManagerRows() {
    static const std::vector<ManagerRow> rows{
        ByClass<RandomManager>(Group::State),
        ByClass<SquadsManager, ISquadsManager>(Group::Army),
        ByClass<CampaignChestManager, ICampaignChestManager>(Group::Economy),
        ByClass<CellManager>(Group::Army),
        ByClass<GachaRewardManager, IGachaManager>(Group::Economy),
        ByClass<NamedRewardsManager>(Group::Economy),
        ByClass<CurrencyLimits, ICurrencyLimits>(Group::Economy),
        ByClass<ArmyPowerCalculator>(Group::Army),
        ByClass<CardsHelper>(Group::Army),
        ByClass<BoxesRewardController>(Group::Economy),
        ByClass<CurrencyAlias>(Group::Economy),
        ByInterface<Command::IProcessor, Command::Processor>(Group::State),
        ByClass<RewardSprites>(Group::Economy),
        ByClass<PlayerManager, IPlayerManager>(Group::Player),
        ByClass<BattlePassManager>(Group::Progression),
        ByClass<BattlePassArenaManager>(Group::Progression),
        ByClass<TutorialManager>(Group::Army),
        ByClass<LocationSkinService>(Group::Army),
        ByClass<GloryRoadService>(Group::Progression),
        ByClass<FormationService>(Group::Player),
        ByClass<ExpeditionService>(Group::Modes),
        ByClass<MergeService>(Group::Army),
        ByClass<HeroSkinManager>(Group::Army),
        ByClass<PlayerSquadsManager>(Group::Army),
        ByClass<SchedulerService>(Group::Progression),
        ByClass<CounterService>(Group::State),
        ByClass<RouletteService>(Group::Progression),
        ByClass<QuestManager>(Group::Progression),
        ByClass<DailyQuestManager>(Group::Progression),
        ByClass<ContentManager>(Group::Progression),
        ByClass<VipService, IVipService>(Group::Economy),
        ByClass<OfferService, IOfferService>(Group::Offers),
        ByClass<OfferPayoutService>(Group::Offers),
        ByClass<LuckyChestService>(Group::Economy),
        ByClass<CardChestService>(Group::Economy),
        ByClass<ExpeditionChestService>(Group::Economy),
        ByClass<HeroesManager>(Group::Army),
        ByClass<LevelService>(Group::Progression),
        ByClass<CoinsX4Service>(Group::Economy),
        ByClass<CoinsX2Service>(Group::Economy),
        ByClass<Missions2::MissionsManager2>(Group::Modes),
        ByClass<MatchRewardsManager>(Group::Progression),
        ByClass<ApplyRewardsForBattle>(Group::Progression),
        ByClass<TransactionHistoryService>(Group::State),
        ByClass<BossRewardsManager>(Group::Modes),
        ByClass<ProfileManager>(Group::Army),
        ByClass<ModesRemindersManager>(Group::Progression),
        ByClass<LevelAnalyticsManager>(Group::Progression),
        ByClass<PvpRewardManager>(Group::Modes),
        ByClass<PassiveRewardManager>(Group::Player),
        ByClass<BrambleSiegeService>(Group::Progression),
        ByClass<PromoCodesService>(Group::Economy),
        ByClass<JournalHelper>(Group::State),
        ByClass<MidnightEventManager>(Group::Progression),
        ByInterface<SaveData::ISaveDataHashProvider, SaveDataHashCalculator>(Group::State),
        ByInterface<IRewardManager, RewardManager>(Group::Economy),
        ByClass<SquadsFuseManager>(Group::Army),
        ByClass<CommunityService>(Group::Economy),
        ByClass<StateInitializer>(Group::Lifecycle),
        ByClass<Cheats::CheatCommandValidator>(Group::State),
        ByClass<NewDayManager>(Group::Lifecycle),
        ByClass<ClanChestManager>(Group::Economy),
        ByClass<PremiumCampaignService, IPremiumCampaignService>(Group::Progression),
        ByClass<ClanSpendManager>(Group::Economy),
        ByClass<BossFightHistoryManager>(Group::Modes),
        ByClass<HeroTalentService>(Group::Army),
        ByClass<HeroDataSerializer>(Group::Army),
        ByClass<LibraryService>(Group::Modes),
        ByClass<PlayerWalletTimeManager>(Group::Economy),
        ByClass<HeroCollectionService>(Group::Army),
        ByClass<OneTimeOfferService, IOneTimeOfferService>(Group::Offers),
        ByClass<LimitManager>(Group::Progression),
        ByClass<MailService>(Group::Modes),
        ByClass<RaceService>(Group::Progression),
    };
    return rows;
}

void RegisterRow(IServiceLocator& serviceLocator, const ManagerRow& row, bool unlessPresent) {
    if (unlessPresent) {
        serviceLocator.TryRegister(row.Key, row.Constructor);
    } else {
        serviceLocator.RegisterConstructor(row.Key, row.Constructor);
    }
    for (const ServiceType& alias : row.Interfaces) {
        serviceLocator.RegisterInterface(alias, row.Key);
    }
}

std::shared_ptr<IPlayerWalletManager> MakeServerWallet() {
    return std::make_shared<PlayerWalletManager>();
}

std::shared_ptr<IService> MakeBattlePassProvider(IServiceLocator& serviceLocator) {
    return std::make_shared<BattlePassProvider>(serviceLocator);
}

// The bridges as the fixtures' groups had them: the quest checker factory with every group,
// the shop offer factory with the economy, the pass provider with the progression.
void RegisterGroupBridges(IServiceLocator& serviceLocator, Group group) {
    serviceLocator.TryRegister<CriteriaCheckerFactory>();
    serviceLocator.RegisterInterface<ICriteriaCheckerFactory, CriteriaCheckerFactory>();
    if (group == Group::Economy) {
        serviceLocator.TryRegister<ShopOfferFactory>();
        serviceLocator.RegisterInterface<IShopOfferFactory, ShopOfferFactory>();
    }
    if (group == Group::Progression) {
        serviceLocator.TryRegister(ServiceType::Of<IBattlePassProvider>(),
                                   [&serviceLocator] { return MakeBattlePassProvider(serviceLocator); });
    }
}

void RegisterGroup(IServiceLocator& serviceLocator, Group group) {
    for (const ManagerRow& row : ManagerRows()) {
        if (row.Of == group) {
            RegisterRow(serviceLocator, row, true);
        }
    }
    RegisterGroupBridges(serviceLocator, group);
}

}  // namespace

void RegisterCriteriaProcessors(Core::ServiceLocation::IServiceLocator& serviceLocator) {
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
}

const std::vector<Core::ServiceLocation::ServiceType>& ManagerKeys() {
    static const std::vector<ServiceType> keys = [] {
        std::vector<ServiceType> all;
        for (const ManagerRow& row : ManagerRows()) {
            all.push_back(row.Key);
        }
        return all;
    }();
    return keys;
}

void RegisterManagers(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    for (const ManagerRow& row : ManagerRows()) {
        RegisterRow(serviceLocator, row, false);
    }
    RegisterLayerBridges(serviceLocator);
}

void RegisterLayerBridges(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroupBridges(serviceLocator, Group::Economy);
    RegisterGroupBridges(serviceLocator, Group::Progression);
}

void RegisterEconomy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Economy);
}

void RegisterOffers(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Offers);
}

void RegisterProgression(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Progression);
}

void RegisterPlayer(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Player);
}

void RegisterArmy(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Army);
}

void RegisterModes(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterGroup(serviceLocator, Group::Modes);
}

void RegisterServerWallet(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator.Register<IPlayerWalletManager>(
        std::function<std::shared_ptr<IPlayerWalletManager>()>(&MakeServerWallet));
}

void RegisterMeta(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterCriteriaProcessors(serviceLocator);
    RegisterManagers(serviceLocator);
    CommandProcessor::CommandsRegistration::RegisterCommands(serviceLocator);
}

}  // namespace Meta::Dependencies
