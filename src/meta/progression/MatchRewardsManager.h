#pragma once
// Battle reward lines: making them, the money multiplier, the per-mode gold cap and paying a
// list out; plus the campaign's own rewards and level bonuses.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Model::Configs {
class CampaignBonusConfig;
class CurrencyConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Command {
class IProcessor;
}

namespace Meta::Managers {

class CurrencyAlias;
class EventApplyRewardsForBattleSoft;
class HeroesManager;
class IRewardManager;
class LevelService;
class MatchRewardsManager;
class NamedRewardsManager;
class RewardSprites;
class CriteriaAcquireBattleGold;
template <class TCriteriaChecker, class TEvent>
class EventCriteriaProcessor;

// The campaign rows' extra currency and bonuses per level.
class CampaignRewardsController {
public:
    CampaignRewardsController(Model::Configs::IConfigManager& configManager, MatchRewardsManager& matchRewardsManager,
                              RewardSprites& rewardSprites)
        : configManager_(configManager), matchRewardsManager_(matchRewardsManager), rewardSprites_(rewardSprites) {}

    // Absent when the level has no row or its row gives no extra currency.
    std::optional<Modes::MatchReward> GetReward(int32_t level) const;
    std::vector<const Model::Configs::CampaignBonusConfig*> GetCampaignBonuses(int32_t level) const;

private:
    Model::Configs::IConfigManager& configManager_;
    MatchRewardsManager& matchRewardsManager_;
    RewardSprites& rewardSprites_;
};

class MatchRewardsManager : public Core::ServiceLocation::IServiceLocation,
                            public Core::ServiceLocation::IServiceLocationInitialize {
public:
    using FieldMap = Economy::CurrencyChangeInfo::FieldMap;
    using EnrichData = std::map<Modes::MatchRewardType, FieldMap>;

    static constexpr float AdsCoeff = 3.0F;
    static constexpr float X2Coeff = 2.0F;
    static constexpr float X4Coeff = 4.0F;

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Gives the bonuses of levels already passed that were added to the data since.
    void InitializeSystem() override { ApplyPostfactumRewards(); }

    // Without side effects: the client also makes rewards to show them.
    Modes::MatchReward CreateReward(const Model::Configs::CurrencyConfig& currency, int32_t count, bool needWin) const;
    Modes::MatchReward CreateReward(Modes::MatchRewardType type, int32_t count, bool needWin) const;
    // By identity with the alias rows; another currency fails.
    Modes::MatchRewardType CurrencyToUniqueMatchReward(const Model::Configs::CurrencyConfig& currency) const;

    // An ad triples and never combines with x4. Without side effects (the result window previews with it).
    static float CalculateMoneyCoeff(bool useAds, bool useX2, bool useX4);
    // The mode's cap, raised by the active hero's extra-gold abilities, in single precision.
    int32_t LimitMoneyFromBattle(Modes::BattleMode mode, int32_t amount) const;

    // Checks every entry's type, so a bad list fails before anything is paid.
    static void CheckRewardTypes(const std::vector<Modes::MatchReward>& rewards);
    void GiveRewards(const std::vector<Modes::MatchReward>& rewards, bool isVictory, float moneyCoeff,
                     const Core::PlacementTokenPtr& placement, const Economy::CurrencyChangeInfo& currencyChangeInfo,
                     const EnrichData& currencyChangeInfoEnrichData);
    void GiveRewards(const std::vector<const Modes::MatchReward*>& rewards, bool isVictory, float moneyCoeff,
                     const Core::PlacementTokenPtr& placement, const Economy::CurrencyChangeInfo& currencyChangeInfo,
                     const EnrichData& currencyChangeInfoEnrichData);

    std::optional<Modes::MatchReward> GetCampaignReward(int32_t level) const;
    std::vector<const Model::Configs::CampaignBonusConfig*> GetCampaignBonuses(int32_t level) const;
    void GiveBonuses(const std::vector<const Model::Configs::CampaignBonusConfig*>& bonuses);
    // Bonus rows with a named reward, of levels below the current one, not yet given.
    void ApplyPostfactumRewards();
    void GiveBonusPostfactum(const std::vector<const Model::Configs::CampaignBonusConfig*>& bonuses);

private:
    void GiveMoney(const Modes::MatchReward& reward, float moneyCoeff, const Core::PlacementTokenPtr& placement,
                   const Economy::CurrencyChangeInfo& currencyChangeInfo, const EnrichData& enrichData);
    void GiveBonus(const Model::Configs::CampaignBonusConfig& bonus);

    std::shared_ptr<NamedRewardsManager> namedRewards_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<CurrencyAlias> currencyAlias_;
    std::shared_ptr<Command::IProcessor> processor_;
    std::shared_ptr<RewardSprites> rewardSprites_;
    std::optional<Core::ServiceLocation::LazyService<LevelService>> levelService_;
    std::shared_ptr<HeroesManager> heroesManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<EventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>> battleGold_;
    std::unique_ptr<CampaignRewardsController> campaignRewards_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::MatchRewardsManager, "Meta.Managers.MatchRewardsManager")
