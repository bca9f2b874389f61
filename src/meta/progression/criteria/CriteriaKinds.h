/*
 * Turns game reports and events into progress for each kind of criterion. A report enters through
 * a processor, which passes it to the checkers registered for one class; the checker applies the
 * filters of its config row, if it has one, and ends in IncreaseProgress of the base. The Need
 * methods of some processors tell a caller beforehand whether gathering the details is worthwhile.
 * Checkers fed by events take them in OnEventReceived instead. Config rows kept as raw pointers
 * have to outlive their checkers, and the use hero processor must be initialized before heroes are
 * reported.
 */
#pragma once
// The criteria kinds: what each counts of the reports and events its processor hands it.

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
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/RarityConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/QuestCriteriaConfigs.h"
#include "config/economy/QuestSetConfig.h"
#include "meta/army/EventHeroProgressAdded.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/EventTempleFuse.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/progression/EventApplyRewardsForBattleSoft.h"
#include "meta/progression/EventRouletteSpinCall.h"
#include "meta/progression/criteria/CriteriaCheckers.h"
#include "records/army/SquadData.h"
#include "records/economy/ChestEvents.h"
#include "records/modes/EventExpeditionCompleted.h"
#include "records/modes/MatchReward.h"
#include "records/progression/EventDailyQuestReward.h"

namespace Meta::Managers {

// A checker that counts one step per processor pass and whose button goes to Go.
template <class Self, void (ICriteriaUIHelper::*Go)()>
class OneStepCriteria : public AbstractCriteriaChecker<Self>, public IProcessableCriteriaChecker {
public:
    using AbstractCriteriaChecker<Self>::AbstractCriteriaChecker;
    // Go is a member function pointer fixed at compile time: the helper is dereferenced first,
    // then .* picks the method to call on it.
    void OnGoClick() override { (*this->CriteriaUIHelper.*Go)(); }
    void Process() override { this->IncreaseProgress(this->One); }
};

// Each use defines a class of its own, though the bodies are alike: processors are looked up by
// checker class, so two kinds sharing a class would share a processor and count each other's
// reports. For example, CriteriaPlayArena and CriteriaWinArena differ in type only and call the
// same helper method.
#define EMBER_ONE_STEP_CRITERIA(Name, Go)                                         \
    class Name final : public OneStepCriteria<Name, &ICriteriaUIHelper::Go> {     \
    public:                                                                       \
        using OneStepCriteria::OneStepCriteria;                                   \
    };
// A new one-step kind needs a line here, plus its row in the factory table and its line among the
// type names at the end.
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
    // The promo test sits here, not in the processor, which forwards every offer.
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
    // The difference is added as it comes, so a negative one would take progress down: 30 with -20
    // gives 10, without a change notice.
    void Process(int32_t arenaDifference) { IncreaseProgress(arenaDifference); }
};

class CriteriaBattleHealCount final : public AbstractCriteriaChecker<CriteriaBattleHealCount> {
public:
    using AbstractCriteriaChecker::AbstractCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    // Adds the whole count of one report, so a report of 7 moves progress by 7, up to the target.
    void ProcessHealCount(int32_t healCount) { IncreaseProgress(healCount); }
};

class CriteriaAcquireBattleGold final
    : public EventCriteriaChecker<EventApplyRewardsForBattleSoft, CriteriaAcquireBattleGold> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    // Counts the event's ModifiedAmount, not one step per event: two events of 40 add 80.
    void OnEventReceived(const EventApplyRewardsForBattleSoft& event) override { IncreaseProgress(event.ModifiedAmount); }
};

class CriteriaAcquireHero final : public EventCriteriaChecker<EventHeroProgressAdded, CriteriaAcquireHero> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoAcquireHero(); }
    // Replaces the base's BattleIsNotRunning flag. The return type is written in full because
    // inside the class the method's name hides the type's.
    Meta::Managers::NotificationViewFlags NotificationViewFlags() const override {
        return Meta::Managers::NotificationViewFlags::GachaIsNotVisible;
    }
    // Counts shards, so a single event of 10 shards fills ten steps of the target.
    void OnEventReceived(const EventHeroProgressAdded& event) override { IncreaseProgress(event.Shards); }
};

class CriteriaUseTempleFuse final : public EventCriteriaChecker<EventTempleFuse, CriteriaUseTempleFuse> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoTempleFuse(); }
    // Counts each fuse whatever its result; CriteriaAcquireTroops is the kind that looks at the
    // fused squad.
    void OnEventReceived(const EventTempleFuse&) override { IncreaseProgress(One); }
};

class CriteriaUseRoulette final : public EventCriteriaChecker<EventRouletteSpinCall, CriteriaUseRoulette> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoUseRoulette(); }
    // A spin with multiplier 5 counts as five spins.
    void OnEventReceived(const EventRouletteSpinCall& event) override { IncreaseProgress(event.Multiplier); }
};

class CriteriaCollectFromIdleChest final
    : public EventCriteriaChecker<EventPassiveReward, CriteriaCollectFromIdleChest> {
public:
    // A null row leaves currencyId_ empty, and the checker then counts nothing. The id is copied,
    // so the row is not needed after construction.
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
        // An unset or empty currency leaves before the comparisons; otherwise it could equal an
        // alias id that is unset or empty too, and count rewards no row asked for.
        if (!currencyId_.has_value() || currencyId_->empty() || configManager_ == nullptr) {
            return;
        }
        const Model::Configs::AliasConfig* alias = configManager_->Alias();
        if (alias == nullptr) {
            return;
        }
        // One event carries both amounts and only one is used: with 120 soft and 5 hard, a soft
        // currency checker adds 120 and a hard currency one adds 5. If both aliases had the same
        // id, the soft amount would be taken.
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

class CriteriaOpenChest final : public EventCriteriaChecker<EventCampaignChestOpen, CriteriaOpenChest> {
public:
    // The row's Type picks the aliases' chest; any other text cannot be counted and fails.
    CriteriaOpenChest(std::string group, std::string key, const Model::Configs::QuestCriteriaOpenChestConfig* config,
                      int32_t progress, int32_t targetProgress, std::string descriptionLocalized,
                      Core::ServiceLocation::IServiceLocator& serviceLocator)
        : EventCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                               std::move(descriptionLocalized), serviceLocator),
          configManager_(serviceLocator.GetInstance<Model::Configs::IConfigManager>()) {
        // A null row and a row without a Type both become an empty text, so both fail below and
        // construction ends with an exception.
        const std::string type = config == nullptr ? std::string() : config->Type().value_or(std::string());
        if (type != "hero" && type != "troops") {
            throw Ember::Exception("Can't parse " + type + " in the QuestCriteriaLootboxOpened class");
        }
        // Without the aliases row there is no chest to match: nothing counts.
        const Model::Configs::AliasConfig* alias = configManager_ == nullptr ? nullptr : configManager_->Alias();
        if (alias != nullptr) {
            // Resolved once, here: a later change of the alias row is not picked up by this
            // checker.
            chestType_ = type == "hero" ? alias->ChestHeroIdRef() : alias->ChestTroopsIdRef();
        }
    }

    void OnGoClick() override { CriteriaUIHelper->GoOpenChest(); }

    void OnEventReceived(const EventCampaignChestOpen& event) override {
        // Rows are compared by address, so the event must carry the same row object as the alias.
        // The null test keeps an event without a chest from matching an unresolved chestType_.
        // Count makes one event for 10 chests add 10.
        if (chestType_ != nullptr && event.ChestConfig == chestType_) {
            IncreaseProgress(event.Count);
        }
    }

private:
    const Model::Configs::CampaignChestConfig* chestType_ = nullptr;
    // Read only in the constructor; holding it also keeps the config manager alive as long as the
    // checker.
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
};

class CriteriaCompleteQuest final : public EventCriteriaChecker<EventDailyQuestReward, CriteriaCompleteQuest> {
public:
    // Keeps the row itself rather than copies of its fields, so the row has to outlive the
    // checker.
    CriteriaCompleteQuest(std::string group, std::string key,
                          const Model::Configs::QuestCriteriaCompleteQuestConfig* config, int32_t progress,
                          int32_t targetProgress, std::string descriptionLocalized,
                          Core::ServiceLocation::IServiceLocator& serviceLocator)
        : EventCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                               std::move(descriptionLocalized), serviceLocator),
          config_(config) {}

    void OnGoClick() override { CriteriaUIHelper->GoCompleteQuests(); }

    // A claim counts when its quest belongs to the configured set; an unknown set counts none.
    void OnEventReceived(const EventDailyQuestReward& event) override {
        // The set is looked up through the row for each claim, and one claim adds one however many
        // quests the set holds.
        const Model::Configs::QuestSetConfig* set = config_ == nullptr ? nullptr : config_->QuestSetIdRef();
        if (set != nullptr && set->Quests().ContainsKey(event.QuestId)) {
            IncreaseProgress(One);
        }
    }

private:
    const Model::Configs::QuestCriteriaCompleteQuestConfig* config_;
};

class CriteriaExpedition final : public EventCriteriaChecker<EventExpeditionCompleted, CriteriaExpedition> {
public:
    // The row may be null; every run outside the tutorial then counts.
    CriteriaExpedition(std::string group, std::string key, const Model::Configs::QuestCriteriaExpeditionConfig* config,
                       int32_t progress, int32_t targetProgress, std::string descriptionLocalized,
                       Core::ServiceLocation::IServiceLocator& serviceLocator)
        : EventCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                               std::move(descriptionLocalized), serviceLocator),
          config_(config) {}

    void OnGoClick() override { CriteriaUIHelper->GoExpeditions(); }

    // Tutorial runs never count; empty filters match every run.
    void OnEventReceived(const EventExpeditionCompleted& event) override {
        // Tested before the filters, so a tutorial run is dropped even when no row is set; the
        // null test also guards the faction lookup below.
        if (event.Expedition == nullptr || event.Expedition->IsTutorial()) {
            return;
        }
        if (config_ != nullptr) {
            // Without a hero both values are unset: a run then passes if the hero filters are
            // empty and fails as soon as HeroRarityId or HeroId asks for something.
            const std::optional<std::string> heroKey =
                event.Hero == nullptr ? std::nullopt : std::optional<std::string>(event.Hero->Key());
            const std::optional<std::string> heroRarity =
                event.Hero == nullptr ? std::nullopt : event.Hero->RarityId();
            // All three filters have to pass. With only HeroRarityId set to "rare", any expedition
            // faction and any hero of that rarity count.
            if (!Passes(config_->ExpeditionFactionId(), event.Expedition->FactionId()) ||
                !Passes(config_->HeroRarityId(), heroRarity) || !Passes(config_->HeroId(), heroKey)) {
                return;
            }
        }
        IncreaseProgress(One);
    }

private:
    // Unset and empty filters both pass. A set filter is compared with the whole optional, so an
    // unset value does not match it and needs no test of its own.
    static bool Passes(const std::optional<std::string>& filter, const std::optional<std::string>& value) {
        return !filter.has_value() || filter->empty() || filter == value;
    }

    const Model::Configs::QuestCriteriaExpeditionConfig* config_;
};

class CriteriaOpenExpeditionChest final
    : public EventCriteriaChecker<EventExpeditionRewardFactionClaimCall, CriteriaOpenExpeditionChest> {
public:
    using EventCriteriaChecker::EventCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoExpeditions(); }
    // A claim counts once, whichever faction it is for: the event's contents are not read.
    void OnEventReceived(const EventExpeditionRewardFactionClaimCall&) override { IncreaseProgress(One); }
};

class CriteriaAcquireTroops final : public EventManyCriteriaChecker<CriteriaAcquireTroops> {
public:
    // No Source at all; an empty text is a source that matches nothing.
    static inline const std::optional<std::string> SOURCE_ANY = std::nullopt;
    // The texts a row's Source is compared with, letter for letter; any other text counts nothing
    // and gives the button no target.
    static constexpr const char* SOURCE_LUCKY_CHEST = "luckyChest";
    static constexpr const char* SOURCE_FUSE = "fuse";
    static constexpr const char* SOURCE_EXPEDITIONS_CHEST = "expeditionChest";

    // A null row is allowed and acts like one without a Source.
    CriteriaAcquireTroops(std::string group, std::string key,
                          const Model::Configs::QuestCriteriaAcquireTroopsConfig* config, int32_t progress,
                          int32_t targetProgress, std::string descriptionLocalized,
                          Core::ServiceLocation::IServiceLocator& serviceLocator)
        : EventManyCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                                   std::move(descriptionLocalized), serviceLocator),
          config_(config) {}

    Meta::Managers::NotificationViewFlags NotificationViewFlags() const override {
        return Meta::Managers::NotificationViewFlags::GachaIsNotVisible;
    }

    void OnGoClick() override {
        const std::optional<std::string>& source = Source();
        if (source == SOURCE_ANY) {
            CriteriaUIHelper->GoAcquireTroops();
        } else if (source == SOURCE_LUCKY_CHEST) {
            CriteriaUIHelper->GoKillUnits();
        } else if (source == SOURCE_FUSE) {
            CriteriaUIHelper->GoTempleFuse();
        } else if (source == SOURCE_EXPEDITIONS_CHEST) {
            CriteriaUIHelper->GoExpeditions();
        }
    }

    std::vector<std::type_index> EventTypes() const override {
        // Filled on the first call, which is why the member is mutable. The list has the events of
        // all sources, since the filter by source happens in OnEventReceived.
        if (eventTypes_.empty()) {
            eventTypes_ = {typeid(EventSquadGained), typeid(EventLuckyChestOpened), typeid(EventLuckyChestPick),
                           typeid(EventTempleFuse), typeid(EventExpeditionRewardFactionSelected)};
        }
        return eventTypes_;
    }

    // Each source counts its own events; only a fuse looks at the result's rarity.
    void OnEventReceived(const Ember::ClassEvent& event) override {
        // Replaces the base's handler and does not consult EventTypes, so a new event needs both
        // an entry in that list and a branch here.
        const std::type_index type(typeid(event));
        const std::optional<std::string>& source = Source();
        // A checker without a source counts just EventSquadGained and ignores chest and fuse
        // events; one with a source ignores EventSquadGained. For luckyChest, each opened or
        // picked chest event adds one.
        if (type == typeid(EventSquadGained)) {
            if (source == SOURCE_ANY) IncreaseProgress(One);
        } else if (type == typeid(EventLuckyChestOpened) || type == typeid(EventLuckyChestPick)) {
            if (source == SOURCE_LUCKY_CHEST) IncreaseProgress(One);
        } else if (type == typeid(EventTempleFuse)) {
            // The exact typeid match above makes the static_cast valid. Source() can equal fuse
            // only when config_ is set, and CheckQuality relies on that when it reads config_.
            if (source == SOURCE_FUSE) CheckQuality(static_cast<const EventTempleFuse&>(event).ResultSquad);
        } else if (type == typeid(EventExpeditionRewardFactionSelected)) {
            if (source == SOURCE_EXPEDITIONS_CHEST) IncreaseProgress(One);
        }
    }

private:
    // SOURCE_ANY is a static object, so the reference stays valid for a null row too.
    const std::optional<std::string>& Source() const { return config_ == nullptr ? SOURCE_ANY : config_->Source(); }

    // Counts a fused troop by rarity. With a wanted rarity of Order 3, a result of Order 4 counts
    // under gte but not under eq. An unset or different RarityCompare, a missing result or a
    // RarityIdRef that finds no row counts nothing.
    void CheckQuality(const Model::Configs::TroopsConfig* result) {
        const Model::Configs::RarityConfig* wanted = config_->RarityIdRef();
        if (result == nullptr || wanted == nullptr) {
            return;
        }
        const std::optional<std::string>& compare = config_->RarityCompare();
        if (compare == "eq") {
            // eq compares ids and needs no rarity row for the result; gte needs one for its Order.
            if (result->RarityId() == wanted->Key()) IncreaseProgress(One);
        } else if (compare == "gte") {
            const Model::Configs::RarityConfig* rarity = result->RarityIdRef();
            if (rarity != nullptr && rarity->Order() >= wanted->Order()) IncreaseProgress(One);
        }
    }

    const Model::Configs::QuestCriteriaAcquireTroopsConfig* config_;
    mutable std::vector<std::type_index> eventTypes_;
};

// Uses the base's handler: each event of the two listed types adds one, and the event's contents
// are not read.
class CriteriaLuckyChestUnit final : public EventManyCriteriaChecker<CriteriaLuckyChestUnit> {
public:
    using EventManyCriteriaChecker::EventManyCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    std::vector<std::type_index> EventTypes() const override {
        if (eventTypes_.empty()) {
            eventTypes_ = {typeid(EventLuckyChestOpened), typeid(EventLuckyChestPick)};
        }
        return eventTypes_;
    }

private:
    mutable std::vector<std::type_index> eventTypes_;
};

using UnitCounts = std::map<std::string, int32_t>;

class CriteriaKillHero final : public AbstractCriteriaChecker<CriteriaKillHero> {
public:
    using AbstractCriteriaChecker::AbstractCriteriaChecker;
    void OnGoClick() override { CriteriaUIHelper->GoKillUnits(); }
    // All counts are summed before one IncreaseProgress call, so a map with a at 2 and b at 3
    // gives subscribers a single change of 5. The keys are not looked at: every hero counts.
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
    // The processor reads this to build its set of watched units. The value does not change after
    // construction, so that set goes stale only when checkers come or go.
    const Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }

    void ProcessKilledTroops(const UnitCounts& killed) {
        for (const auto& [unit, count] : killed) {
            // Each matching entry is added on its own: without a troop filter, a at 2 and b at 3
            // move progress twice, by 2 and then by 3, and subscribers may be notified twice.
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
    // A null row gives level 0 and no comparison, which counts every level report.
    CriteriaLevelUpTroops(std::string group, std::string key,
                          const Model::Configs::QuestCriteriaLevelUpTroopsConfig* config, int32_t progress,
                          int32_t targetProgress, std::string descriptionLocalized,
                          Core::ServiceLocation::IServiceLocator& serviceLocator)
        : AbstractCriteriaChecker(std::move(group), std::move(key), progress, targetProgress,
                                  std::move(descriptionLocalized), serviceLocator),
          level_(config == nullptr ? 0 : config->Level()),
          levelCompare_(config == nullptr ? std::nullopt : config->LevelCompare()) {}

    void OnGoClick() override { CriteriaUIHelper->GoLvlUpTroops(); }

    // Passes the level as a second argument, so a translated text can show {1} besides the target
    // in {0}.
    std::string GetDescriptionLocalized() override {
        return Ember::Format(CriteriaUIHelper->GetTranslation(DescriptionLocalized), TargetProgress(), level_);
    }

    void ProcessSquadUpgraded(const Army::SquadData& squad) { ProcessLevel(squad.Level); }
    // Each level in the list is judged separately: with eq and level_ 5, the levels 3, 5 and 5 add
    // two.
    void ProcessMergeAll(const std::list<int32_t>& levels) {
        for (int32_t level : levels) {
            ProcessLevel(level);
        }
    }

private:
    void ProcessLevel(int32_t level) {
        // A level below 1 turns the filter off whatever levelCompare_ holds. From 1 on, an unset
        // or unrecognised comparison counts nothing.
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
    // The filters are copied, so the row is not kept. Without a row the defaults apply: every hero
    // counts, won or lost.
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
        // All three have to pass. The win requirement is left out, because NeedHeroInfo calls this
        // without a battle result.
        return Passes(rarityId_, hero.RarityId()) && Passes(factionId_, hero.FactionId()) &&
               Passes(heroId_, std::optional<std::string>(hero.Key()));
    }

    // With requireWin_ set, a matching hero counts only in a win; without it, a loss counts too.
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
    // Has to run before SetHeroUsed: it fetches the config manager that turns hero keys into rows.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override {
        AbstractCriteriaProcessor::Initialize(serviceLocator);
        configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    }

    // Answers whether reporting this hero could count for any registered checker; the first match
    // ends the walk. A true answer does not promise progress, since a checker may still require a
    // win.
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
        // Leaves before the manager test, so without checkers neither a missing config manager nor
        // an unknown key raises an error.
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
            // The flag keeps it to one step per call: money rewards of 50 and 10 add one, not two,
            // and RewardsChecker is not called again after the first hit.
            paidMoney = paidMoney || RewardsChecker(reward);
        }
        if (paidMoney) {
            ForEachRegistered([](CriteriaWatchAds& c) { c.Process(); });
        }
    }

private:
    static bool RewardsChecker(const Modes::MatchReward& reward) {
        // A money reward with a count of 0 does not qualify.
        return reward.MatchRewardType == Modes::MatchRewardType::Money && reward.Count > 0;
    }
};

// Forwards the same difference to the registered checkers; each caps it at its own target.
class AcquireArenaPointsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaAcquireArenaPoints> {
public:
    void Process(int32_t arenaDifference) {
        ForEachRegistered([=](CriteriaAcquireArenaPoints& c) { c.Process(arenaDifference); });
    }
};

class HealTroopsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaBattleHealCount> {
public:
    // Lets the caller skip counting heals while no checker is registered.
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
    // The key is ignored, since CriteriaKillHero counts every hero: one registered checker is
    // enough to need them all.
    bool NeedUnitInfo(const std::string& unitKey) {
        (void)unitKey;
        return RegisteredCheckersCount() > 0;
    }
    void ProcessKilledHeroes(const UnitCounts& killed) {
        ForEachRegistered([&](CriteriaKillHero& c) { c.ProcessKilledHeroes(killed); });
    }
};

// Keeps a cached set of the troop keys its checkers want, so that a question per unit costs a set
// lookup rather than a walk over checkers. Adding or removing a checker marks the set stale, and
// the next NeedUnitInfo with a checker registered rebuilds it.
class KillTroopsCriteriaProcessor final : public AbstractCriteriaProcessor<CriteriaKillTroops> {
public:
    void AddChecker(std::shared_ptr<CriteriaKillTroops> checker) override {
        AbstractCriteriaProcessor::AddChecker(std::move(checker));
        // Without this a newly added troop would stay out of watchedUnits_, and NeedUnitInfo would
        // answer no for it.
        changed_ = true;
    }
    void RemoveChecker(const std::shared_ptr<CriteriaKillTroops>& checker) override {
        AbstractCriteriaProcessor::RemoveChecker(checker);
        // A removed checker may have been the one that set consumeAll_, so a removal needs a
        // rebuild too.
        changed_ = true;
    }

    bool NeedUnitInfo(const std::string& unitKey) {
        // Returns without touching changed_, so a pending rebuild is still done once a checker is
        // registered.
        if (RegisteredCheckersCount() < 1) {
            return false;
        }
        if (changed_) {
            // Both results are reset before the walk; keys and consumeAll_ of removed checkers
            // would otherwise remain.
            watchedUnits_.clear();
            consumeAll_ = false;
            changed_ = false;
            for (const auto& checker : *RegisteredCheckers()) {
                const Model::Configs::TroopsConfig* troops = checker->TroopsConfig();
                if (troops != nullptr && !troops->Key().empty()) {
                    watchedUnits_.insert(troops->Key());
                } else {
                    // One checker without a troop filter makes every unit needed. With checkers
                    // for a and b, c is refused; add an unfiltered checker and c is accepted.
                    consumeAll_ = true;
                }
            }
        }
        return consumeAll_ || watchedUnits_.contains(unitKey);
    }

    // Does not depend on the cached set: each checker filters the counts itself.
    void ProcessKilledTroops(const UnitCounts& killed) {
        ForEachRegistered([&](CriteriaKillTroops& c) { c.ProcessKilledTroops(killed); });
    }

private:
    std::unordered_set<std::string> watchedUnits_;
    bool consumeAll_ = false;
    // Starts true so that the first question builds the set.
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

// One line per checker and per processor class, at global scope with the full name. The factory's
// WithRow puts a checker's TypeName in its error text.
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
EMBER_TYPE_NAME(Meta::Managers::CriteriaOpenChest, "Meta.Managers.CriteriaOpenChest")
EMBER_TYPE_NAME(Meta::Managers::CriteriaCompleteQuest, "Meta.Managers.CriteriaCompleteQuest")
EMBER_TYPE_NAME(Meta::Managers::CriteriaExpedition, "Meta.Managers.CriteriaExpedition")
EMBER_TYPE_NAME(Meta::Managers::CriteriaOpenExpeditionChest, "Meta.Managers.CriteriaOpenExpeditionChest")
EMBER_TYPE_NAME(Meta::Managers::CriteriaAcquireTroops, "Meta.Managers.CriteriaAcquireTroops")
EMBER_TYPE_NAME(Meta::Managers::CriteriaLuckyChestUnit, "Meta.Managers.CriteriaLuckyChestUnit")
