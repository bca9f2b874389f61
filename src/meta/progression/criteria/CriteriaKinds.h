#pragma once
// The criteria kinds that count reports handed straight to their processors: battle results,
// purchases, kills, heals and squad levels.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "meta/army/EventHeroProgressAdded.h"
#include "meta/army/EventTempleFuse.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/progression/EventApplyRewardsForBattleSoft.h"
#include "meta/progression/EventRouletteSpinCall.h"
#include "meta/progression/criteria/CriteriaCheckers.h"
#include "records/army/SquadData.h"
#include "records/modes/MatchReward.h"

namespace Meta::Managers {

// A checker that counts one step per processor pass and whose button goes to Go.
template <class Self, void (ICriteriaUIHelper::*Go)()>
class OneStepCriteria : public AbstractCriteriaChecker<Self>, public IProcessableCriteriaChecker {
public:
    using AbstractCriteriaChecker<Self>::AbstractCriteriaChecker;
    void OnGoClick() override { (*this->CriteriaUIHelper.*Go)(); }
    void Process() override { this->IncreaseProgress(this->One); }
};

#define EMBER_ONE_STEP_CRITERIA(Name, Go)                                         \
    class Name final : public OneStepCriteria<Name, &ICriteriaUIHelper::Go> {     \
    public:                                                                       \
        using OneStepCriteria::OneStepCriteria;                                   \
    };
EMBER_ONE_STEP_CRITERIA(CriteriaPlayArena, GoPlayArena)
EMBER_ONE_STEP_CRITERIA(CriteriaWinArena, GoPlayArena)
EMBER_ONE_STEP_CRITERIA(CriteriaWinCampaign, GoKillUnits)
EMBER_ONE_STEP_CRITERIA(CriteriaWinHeadhuntMissions, GoHeadhunt)
EMBER_ONE_STEP_CRITERIA(CriteriaWinHeadhuntSets, GoHeadhunt)
EMBER_ONE_STEP_CRITERIA(CriteriaPlayHonorHunt, GoPlayHonorHunt)
EMBER_ONE_STEP_CRITERIA(CriteriaInappPurchase, GoInappPurchase)
EMBER_ONE_STEP_CRITERIA(CriteriaWatchAds, GoWatchAds)
#undef EMBER_ONE_STEP_CRITERIA

class CriteriaInappPurchaseFlag final : public AbstractCriteriaChecker<CriteriaInappPurchaseFlag> {
public:
    using AbstractCriteriaChecker::AbstractCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoInappPurchase(); }
    void Process(const Model::Configs::IOffer& offer) {
        if (offer.IsPromoFlag()) {
            IncreaseProgress(One);
        }
    }
};

class CriteriaAcquireArenaPoints final : public AbstractCriteriaChecker<CriteriaAcquireArenaPoints> {
public:
    using AbstractCriteriaChecker::AbstractCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoPlayArena(); }
    void Process(int32_t arenaDifference) { IncreaseProgress(arenaDifference); }
};

class CriteriaBattleHealCount final : public AbstractCriteriaChecker<CriteriaBattleHealCount> {
public:
    using AbstractCriteriaChecker::AbstractCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    void ProcessHealCount(int32_t healCount) { IncreaseProgress(healCount); }
};

class CriteriaAcquireBattleGold final
    : public EventCriteriaChecker<EventApplyRewardsForBattleSoft, CriteriaAcquireBattleGold> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    void OnEventReceived(const EventApplyRewardsForBattleSoft& event) override { IncreaseProgress(event.ModifiedAmount); }
};

class CriteriaAcquireHero final : public EventCriteriaChecker<EventHeroProgressAdded, CriteriaAcquireHero> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoAcquireHero(); }
    Meta::Managers::NotificationViewFlags NotificationViewFlags() const override {
        return Meta::Managers::NotificationViewFlags::GachaIsNotVisible;
    }
    void OnEventReceived(const EventHeroProgressAdded& event) override { IncreaseProgress(event.Shards); }
};

class CriteriaUseTempleFuse final : public EventCriteriaChecker<EventTempleFuse, CriteriaUseTempleFuse> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoTempleFuse(); }
    void OnEventReceived(const EventTempleFuse&) override { IncreaseProgress(One); }
};

class CriteriaUseRoulette final : public EventCriteriaChecker<EventRouletteSpinCall, CriteriaUseRoulette> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoUseRoulette(); }
    void OnEventReceived(const EventRouletteSpinCall& event) override { IncreaseProgress(event.Multiplier); }
};

class CriteriaCollectFromIdleChest final
    : public EventCriteriaChecker<EventPassiveReward, CriteriaCollectFromIdleChest> {
public:
    CriteriaCollectFromIdleChest(std::string group, std::string key,
                                 const Model::Configs::QuestCriteriaCollectFromIdleChestConfig* config,
                                 int32_t progress, int32_t targetProgress, std::string descriptionLocalized,
                                 Core::ServiceLocation::IServiceLocator& serviceLocator)
        : EventCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                               std::move(descriptionLocalized), serviceLocator),
          currencyId_(config == nullptr ? std::nullopt : config->CurrencyId()),
          configManager_(serviceLocator.GetInstance<Model::Configs::IConfigManager>()) {}

    void OnGoClick() override { CriteriaUIHelper->GoCollectIdleChest(); }

    // Only the soft or the hard currency of the aliases counts; any other currency none.
    void OnEventReceived(const EventPassiveReward& event) override {
        if (!currencyId_.has_value() || currencyId_->empty() || configManager_ == nullptr) {
            return;
        }
        const Model::Configs::AliasConfig* alias = configManager_->Alias();
        if (alias == nullptr) {
            return;
        }
        if (currencyId_ == alias->SoftCurrencyId()) {
            IncreaseProgress(event.SoftRewardAmount);
        } else if (currencyId_ == alias->HardCurrencyId()) {
            IncreaseProgress(event.HardRewardAmount);
        }
    }

private:
    std::optional<std::string> currencyId_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

using UnitCounts = std::map<std::string, int32_t>;

class CriteriaKillHero final : public AbstractCriteriaChecker<CriteriaKillHero> {
public:
    using AbstractCriteriaChecker::AbstractCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    void ProcessKilledHeroes(const UnitCounts& killed) {
        int64_t sum = 0;
        for (const auto& [key, count] : killed) {
            sum += count;
        }
        // The sum of many counts may pass the 32-bit range: the target bounds it anyway.
        IncreaseProgress(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    }
};

class CriteriaKillTroops final : public AbstractCriteriaChecker<CriteriaKillTroops> {
public:
    // A TroopsId naming no row counts every troop.
    CriteriaKillTroops(std::string group, std::string key, const Model::Configs::QuestCriteriaKillTroopsConfig* config,
                       int32_t progress, int32_t targetProgress, std::string descriptionLocalized,
                       Core::ServiceLocation::IServiceLocator& serviceLocator)
        : AbstractCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                                  std::move(descriptionLocalized), serviceLocator),
          troopsConfig_(config == nullptr ? nullptr : config->TroopsIdRef()) {}

    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }

    void ProcessKilledTroops(const UnitCounts& killed) {
        for (const auto& [unit, count] : killed) {
            if (troopsConfig_ == nullptr || unit == troopsConfig_->Key()) {
                IncreaseProgress(count);
            }
        }
    }

private:
    const Model::Configs::TroopsConfig* troopsConfig_;
};

class CriteriaLevelUpTroops final : public AbstractCriteriaChecker<CriteriaLevelUpTroops> {
public:
    CriteriaLevelUpTroops(std::string group, std::string key,
                          const Model::Configs::QuestCriteriaLevelUpTroopsConfig* config, int32_t progress,
                          int32_t targetProgress, std::string descriptionLocalized,
                          Core::ServiceLocation::IServiceLocator& serviceLocator)
        : AbstractCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                                  std::move(descriptionLocalized), serviceLocator),
          level_(config == nullptr ? 0 : config->Level()),
          levelCompare_(config == nullptr ? std::nullopt : config->LevelCompare()) {}

    void OnGoClick() override { CriteriaUIHelper->GoLvlUpTroops(); }

    std::string GetDescriptionLocalized() override {
        return Ember::Format(CriteriaUIHelper->GetTranslation(DescriptionLocalized), TargetProgress(), level_);
    }

    void ProcessSquadUpgraded(const Army::SquadData& squad) { ProcessLevel(squad.Level); }
    void ProcessMergeAll(const std::list<int32_t>& levels) {
        for (int32_t level : levels) {
            ProcessLevel(level);
        }
    }

private:
    void ProcessLevel(int32_t level) {
        if (level_ < 1) {
            IncreaseProgress(One);
        } else if (levelCompare_ == "eq") {
            if (level == level_) IncreaseProgress(One);
        } else if (levelCompare_ == "gte") {
            if (level >= level_ + 1) IncreaseProgress(One);
        }
    }

    int32_t level_;
    std::optional<std::string> levelCompare_;
};

class CriteriaUseHero final : public AbstractCriteriaChecker<CriteriaUseHero> {
public:
    CriteriaUseHero(std::string group, std::string key, const Model::Configs::QuestCriteriaUseHeroConfig* config,
                    int32_t progress, int32_t targetProgress, std::string descriptionLocalized,
                    Core::ServiceLocation::IServiceLocator& serviceLocator)
        : AbstractCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                                  std::move(descriptionLocalized), serviceLocator) {
        if (config != nullptr) {
            rarityId_ = config->RarityId();
            heroId_ = config->HeroId();
            factionId_ = config->FactionId();
            requireWin_ = config->RequireWin();
        }
    }

    void OnGoClick() override { CriteriaUIHelper->GoUseHero(); }

    // Empty filters match every hero.
    bool Matches(const Model::Configs::HeroConfig& hero) const {
        return Passes(rarityId_, hero.RarityId()) && Passes(factionId_, hero.FactionId()) &&
               Passes(heroId_, std::optional<std::string>(hero.Key()));
    }

    void HeroUsed(const Model::Configs::HeroConfig& hero, bool isWin) {
        if (Matches(hero) && (!requireWin_ || isWin)) {
            IncreaseProgress(One);
        }
    }

private:
    static bool Passes(const std::optional<std::string>& filter, const std::optional<std::string>& value) {
        return !filter.has_value() || filter->empty() || filter == value;
    }

    std::optional<std::string> rarityId_;
    std::optional<std::string> heroId_;
    std::optional<std::string> factionId_;
    bool requireWin_ = false;
};

class UseHeroCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaUseHero> {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        AbstractCriteriaProcessor::Initialize(serviceLocator);
        configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    }

    bool NeedHeroInfo(const Model::Configs::HeroConfig& hero) {
        if (RegisteredCheckersCount() < 1) {
            return false;
        }
        for (const auto& checker : *RegisteredCheckers()) {
            if (checker->Matches(hero)) {
                return true;
            }
        }
        return false;
    }

    // The key is looked up only when some checker may count it; a missing hero then fails.
    void SetHeroUsed(const std::string& heroKey, bool isWin) {
        if (RegisteredCheckersCount() < 1) {
            return;
        }
        if (configManager_ == nullptr) {
            throw Ember::InvalidOperationException("UseHeroCriteriaProcessor: no config manager.");
        }
        const Model::Configs::HeroConfig& hero = *(*configManager_->HeroTable())[heroKey];
        ForEachRegistered([&](CriteriaUseHero& c) { c.HeroUsed(hero, isWin); });
    }

private:
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

class WatchAdsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaWatchAds> {
public:
    // Counts a reward taken with an ad when it paid out money.
    void Process(bool useAds, const std::vector<Modes::MatchReward>* rewards) {
        if (rewards == nullptr || !useAds) {
            return;
        }
        bool paidMoney = false;
        for (const Modes::MatchReward& reward : *rewards) {
            paidMoney = paidMoney || RewardsChecker(reward);
        }
        if (paidMoney) {
            ForEachRegistered([](CriteriaWatchAds& c) { c.Process(); });
        }
    }

private:
    static bool RewardsChecker(const Modes::MatchReward& reward) {
        return reward.MatchRewardType == Modes::MatchRewardType::Money && reward.Count > 0;
    }
};

class AcquireArenaPointsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaAcquireArenaPoints> {
public:
    void Process(int32_t arenaDifference) {
        ForEachRegistered([=](CriteriaAcquireArenaPoints& c) { c.Process(arenaDifference); });
    }
};

class HealTroopsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaBattleHealCount> {
public:
    bool NeedHeal() { return RegisteredCheckersCount() > 0; }
    void ProcessHeal(int32_t healedUnitsCount) {
        ForEachRegistered([=](CriteriaBattleHealCount& c) { c.ProcessHealCount(healedUnitsCount); });
    }
};

class InappPurchaseCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaInappPurchase> {
public:
    void Process() {
        ForEachRegistered([](CriteriaInappPurchase& c) { c.Process(); });
    }
};

class InappPurchaseFlagCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaInappPurchaseFlag> {
public:
    void Process(const Model::Configs::IOffer& offer) {
        ForEachRegistered([&](CriteriaInappPurchaseFlag& c) { c.Process(offer); });
    }
};

class KillHeroCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaKillHero> {
public:
    bool NeedUnitInfo(const std::string& unitKey) {
        (void)unitKey;
        return RegisteredCheckersCount() > 0;
    }
    void ProcessKilledHeroes(const UnitCounts& killed) {
        ForEachRegistered([&](CriteriaKillHero& c) { c.ProcessKilledHeroes(killed); });
    }
};

class KillTroopsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaKillTroops> {
public:
    void AddChecker(std::shared_ptr<CriteriaKillTroops> checker) override {
        AbstractCriteriaProcessor::AddChecker(std::move(checker));
        changed_ = true;
    }
    void RemoveChecker(const std::shared_ptr<CriteriaKillTroops>& checker) override {
        AbstractCriteriaProcessor::RemoveChecker(checker);
        changed_ = true;
    }

    bool NeedUnitInfo(const std::string& unitKey) {
        if (RegisteredCheckersCount() < 1) {
            return false;
        }
        if (changed_) {
            watchedUnits_.clear();
            consumeAll_ = false;
            changed_ = false;
            for (const auto& checker : *RegisteredCheckers()) {
                const Model::Configs::TroopsConfig* troops = checker->TroopsConfig();
                if (troops != nullptr && !troops->Key().empty()) {
                    watchedUnits_.insert(troops->Key());
                } else {
                    consumeAll_ = true;
                }
            }
        }
        return consumeAll_ || watchedUnits_.contains(unitKey);
    }

    void ProcessKilledTroops(const UnitCounts& killed) {
        ForEachRegistered([&](CriteriaKillTroops& c) { c.ProcessKilledTroops(killed); });
    }

private:
    std::unordered_set<std::string> watchedUnits_;
    bool consumeAll_ = false;
    bool changed_ = true;
};

// Level reports skip the registered-count test but still walk the snapshot.
class LevelUpTroopsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaLevelUpTroops> {
public:
    void ProcessSquadUpgraded(const Army::SquadData& squad) {
        for (const auto& checker : *RegisteredCheckers()) {
            checker->ProcessSquadUpgraded(squad);
        }
    }
    void ProcessMergeAll(const std::list<int32_t>& levels) {
        for (const auto& checker : *RegisteredCheckers()) {
            checker->ProcessMergeAll(levels);
        }
    }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::CriteriaPlayArena, "Meta.Managers.CriteriaPlayArena")
EMBER_TYPE_NAME(Meta::Managers::CriteriaWinArena, "Meta.Managers.CriteriaWinArena")
EMBER_TYPE_NAME(Meta::Managers::CriteriaWinCampaign, "Meta.Managers.CriteriaWinCampaign")
EMBER_TYPE_NAME(Meta::Managers::CriteriaWinHeadhuntMissions, "Meta.Managers.CriteriaWinHeadhuntMissions")
EMBER_TYPE_NAME(Meta::Managers::CriteriaWinHeadhuntSets, "Meta.Managers.CriteriaWinHeadhuntSets")
EMBER_TYPE_NAME(Meta::Managers::CriteriaPlayHonorHunt, "Meta.Managers.CriteriaPlayHonorHunt")
EMBER_TYPE_NAME(Meta::Managers::CriteriaInappPurchase, "Meta.Managers.CriteriaInappPurchase")
EMBER_TYPE_NAME(Meta::Managers::CriteriaAcquireArenaPoints, "Meta.Managers.CriteriaAcquireArenaPoints")
EMBER_TYPE_NAME(Meta::Managers::CriteriaBattleHealCount, "Meta.Managers.CriteriaBattleHealCount")
EMBER_TYPE_NAME(Meta::Managers::CriteriaAcquireBattleGold, "Meta.Managers.CriteriaAcquireBattleGold")
EMBER_TYPE_NAME(Meta::Managers::CriteriaUseHero, "Meta.Managers.CriteriaUseHero")
EMBER_TYPE_NAME(Meta::Managers::UseHeroCriteriaProcessor, "Meta.Managers.UseHeroCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::CriteriaWatchAds, "Meta.Managers.CriteriaWatchAds")
EMBER_TYPE_NAME(Meta::Managers::WatchAdsCriteriaProcessor, "Meta.Managers.WatchAdsCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::CriteriaInappPurchaseFlag, "Meta.Managers.CriteriaInappPurchaseFlag")
EMBER_TYPE_NAME(Meta::Managers::InappPurchaseFlagCriteriaProcessor, "Meta.Managers.InappPurchaseFlagCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::CriteriaAcquireHero, "Meta.Managers.CriteriaAcquireHero")
EMBER_TYPE_NAME(Meta::Managers::CriteriaUseTempleFuse, "Meta.Managers.CriteriaUseTempleFuse")
EMBER_TYPE_NAME(Meta::Managers::CriteriaUseRoulette, "Meta.Managers.CriteriaUseRoulette")
EMBER_TYPE_NAME(Meta::Managers::CriteriaCollectFromIdleChest, "Meta.Managers.CriteriaCollectFromIdleChest")
EMBER_TYPE_NAME(Meta::Managers::CriteriaKillHero, "Meta.Managers.CriteriaKillHero")
EMBER_TYPE_NAME(Meta::Managers::CriteriaKillTroops, "Meta.Managers.CriteriaKillTroops")
EMBER_TYPE_NAME(Meta::Managers::CriteriaLevelUpTroops, "Meta.Managers.CriteriaLevelUpTroops")
EMBER_TYPE_NAME(Meta::Managers::AcquireArenaPointsCriteriaProcessor, "Meta.Managers.AcquireArenaPointsCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::HealTroopsCriteriaProcessor, "Meta.Managers.HealTroopsCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::InappPurchaseCriteriaProcessor, "Meta.Managers.InappPurchaseCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::KillHeroCriteriaProcessor, "Meta.Managers.KillHeroCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::KillTroopsCriteriaProcessor, "Meta.Managers.KillTroopsCriteriaProcessor")
EMBER_TYPE_NAME(Meta::Managers::LevelUpTroopsCriteriaProcessor, "Meta.Managers.LevelUpTroopsCriteriaProcessor")
