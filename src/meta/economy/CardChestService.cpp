/*
 * Sells card chests and drives a purchase from price to grant. The saved open count selects each
 * chest's current step, which gives the price and the troop chest to roll from, while the lucky
 * points modifier comes from the current step of LuckyChestService. OpenCardChest checks, takes
 * payment, advances the count, lets BoxesRewardController roll into a CardChestProcessor and then
 * reports the opening. A saved troop key can replace the normal item rule for one purchase.
 * Initialize must run before any other method, since they work through the pointers it sets.
 */
#include "meta/economy/CardChestService.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/ModifierRandomConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/CardChestConfig.h"
#include "config/economy/CardChestSequenceConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"
#include "meta/economy/BoxesRewardController.h"
#include "meta/economy/CardChestProcessor.h"
#include "meta/economy/ChestProcessors.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/LuckyChestService.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/CardChestManagerSaveData.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

namespace {

// Turns a missing soft currency into a design error, so callers can use the reference without a
// null check.
Model::Configs::CurrencyConfig& Soft(const CurrencyAlias& alias) {
    auto* currency = alias.Soft();
    if (currency == nullptr)
        throw Ember::GameDesignException("The alias row names no soft currency");
    return *currency;
}

}  // namespace

CardChestService::CardChestService() = default;
CardChestService::~CardChestService() = default;

void CardChestService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Boxes::CardChestManagerSaveData>();
    locator_ = &serviceLocator;
    luckyChests_ = Detail::Require<LuckyChestService>(serviceLocator);
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    boxes_ = Detail::Require<BoxesRewardController>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    // The locator is used again at each purchase, when the factory runs, so it has to stay alive
    // after Initialize returns.
    processorFactory_ = [this](const Model::Configs::CardChestConfig& chest,
                               const Model::Configs::ModifierRandomConfig& modifier) {
        return std::make_unique<CardChestProcessor>(*locator_, chest, modifier);
    };
    // Built once, even with no override set: the rule looks up the saved troop key each time it is
    // called, not here. Both lambdas hold this, so the service must stay at its address.
    overrideAnalyzer_.emplace([this](const auto& entry) { return CreateOverriddenTroopsProbability(entry); });
    criteriaProcessor_ = Detail::Require<EventManyCriteriaProcessor<CriteriaLuckyChestUnit>>(serviceLocator);
}

int32_t CardChestService::OpenNumber() const {
    return saveData_->OpenNumber;
}

void CardChestService::SetOpenNumber(int32_t openNumber) {
    saveData_->OpenNumber = openNumber;
}

int32_t CardChestService::UICardIndex() const {
    return saveData_->UICardIndex;
}

// Takes the first row already reached, so it relies on SequenceDesc listing the highest OpenNumber
// first. With steps at 10, 5 and 0 and 7 chests bought, 10 is passed over and 5 is returned. The
// count is shared by all card chests, so buying one kind moves the others along too.
Model::Configs::CardChestSequenceConfig* CardChestService::GetCurrentChest(
    const Model::Configs::CardChestConfig& chest) const {
    for (auto* step : chest.SequenceDesc()) {
        if (step->OpenNumber() <= saveData_->OpenNumber)
            return step;
    }
    return nullptr;
}

std::vector<Model::Configs::CardChestConfig*> CardChestService::GetAvailableCardChestsToBuy() const {
    std::vector<Model::Configs::CardChestConfig*> chests;
    if (const auto* rows = configManager_->CardChestTable(); rows != nullptr) {
        for (auto&& entry : *rows) {
            if (GetCurrentChest(*entry.second) != nullptr)
                chests.push_back(entry.second);
        }
    }
    return chests;
}

Model::Configs::CardChestSequenceConfig* CardChestService::GetNextCardChestToBuy(int32_t stars) const {
    const auto chests = GetAvailableCardChestsToBuy();
    if (chests.empty())
        return nullptr;
    // A lone available chest is returned whatever its stars; the stars only choose between
    // several, and then the first match in table order wins.
    if (chests.size() == 1)
        return GetCurrentChest(*chests.front());
    for (const auto* chest : chests) {
        if (chest->Stars() == stars)
            return GetCurrentChest(*chest);
    }
    return nullptr;
}

// Throws when the chest has no current step, so callers should ask GetCurrentChest or
// GetAvailableCardChestsToBuy first.
Model::Configs::CurrencyPrice CardChestService::GetPrice(const Model::Configs::CardChestConfig& chest) const {
    const auto* step = GetCurrentChest(chest);
    if (step == nullptr) {
        throw Ember::InvalidOperationException(
            Ember::Format("No chest ({0}) to open for attempt {1}", chest.Key(), saveData_->OpenNumber));
    }
    return Model::Configs::CurrencyPrice{&Soft(*currencyAlias_), step->PriceSoft()};
}

void CardChestService::OpenCardChest(const std::string& cardChestKey) {
    Model::Configs::CardChestConfig* chest = nullptr;
    const auto* rows = configManager_->CardChestTable();
    if (rows == nullptr || !rows->TryGetValue(cardChestKey, chest) || chest == nullptr) {
        throw Ember::GameLogicMetaException("No card chest found, key: " + cardChestKey);
    }
    const auto* step = GetCurrentChest(*chest);
    if (step == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("No chest ({0}) to open for attempt {1}", chest->Key(), saveData_->OpenNumber));
    }

    // Everything the grant needs is checked before the payment, so a purchase that could not
    // give its troop and its lucky points is refused with nothing spent.
    const auto* luckyStep = luckyChests_->GetCurrentChest();
    if (luckyStep == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("No lucky chest to open for attempt {0}", luckyChests_->OpenNumber()));
    }
    // A saved key that no longer names a troop is refused here, before the override rule has to
    // resolve it for each drop entry.
    if (HasOverride()) {
        Model::Configs::TroopsConfig* forced = nullptr;
        const auto* troops = configManager_->TroopsTable();
        if (troops == nullptr || !troops->TryGetValue(*saveData_->NextTroopsId, forced) ||
            forced == nullptr) {
            throw Ember::GameDesignException("No troops (" + *saveData_->NextTroopsId +
                                             ") for the next card chest");
        }
    }
    const auto* troopChest = step->TroopChestIdRef();
    const BoxesRewardController::TroopAnalyzer* analyzer = HasOverride() ? &*overrideAnalyzer_ : nullptr;
    // A step without a troop chest gets an empty tree and is refused just below, which is why
    // troopChest can be dereferenced after the payment. The analyzer chosen here is also the one
    // handed to the roll, so the check and the roll follow the same item rule.
    const auto tree = troopChest == nullptr ? ChestProbability<TroopsProbability>({})
                      : analyzer != nullptr ? analyzer->Analyze(*troopChest)
                                            : boxes_->Analyze(*troopChest);
    if (tree.IsEmpty()) {
        throw Ember::GameLogicMetaException(Ember::Format(
            "No troops to drop in card chest ({0}) for attempt {1}", chest->Key(), saveData_->OpenNumber));
    }
    // The processor draws from this modifier's weights after the payment, so a missing row or a
    // total of 0 or less has to stop the purchase now.
    const auto* modifier = luckyStep->LuckyModifierIdRef();
    if (modifier == nullptr || modifier->TotalWeight() <= 0) {
        throw Ember::GameDesignException("Lucky modifier (" +
                                         luckyStep->LuckyModifierId().value_or(std::string()) +
                                         ") of lucky chest (" + luckyStep->Key() + ") has no weight");
    }
    // Called only for its exception: each troop left in the tree must have a level at its stars,
    // because any of them may be the one rolled.
    for (const auto& rarity : tree.Probabilities) {
        for (const auto& item : rarity.Probabilities)
            (void)LevelForStars(*item.TroopsConfig(), item.Stars());
    }

    auto& soft = Soft(*currencyAlias_);
    const Economy::CurrencyChangeInfo info(std::string(Model::Configs::AnalyticsSource::CardChestSource),
                                           step->Key());
    // A failed spend throws before the count, the override or the collection has changed. The
    // price belongs to the step found at the start, the same one that is checked above.
    if (!wallet_->Spend(soft, step->PriceSoft(), &info)) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Currency is not enough, type: {0}, amount: {1}", soft.Key(), step->PriceSoft()));
    }
    // From here on GetCurrentChest may return a later step; the grant below keeps using the step,
    // modifier and tree rule picked under the old count.
    saveData_->OpenNumber += 1;
    const auto processor = processorFactory_(*chest, *modifier);
    (void)boxes_->GetRandomRewardTroops(*troopChest, *processor, analyzer);
    // One event object serves both the bus and the criteria, and both see the count already
    // raised.
    const EventLuckyChestOpened event(chest);
    publisher_->Publish(event);
    criteriaProcessor_->ProcessEvent(event);
    // Cleared only after the roll, because the override rule reads this key while it runs. A
    // purchase refused earlier keeps its override for the next attempt.
    saveData_->NextTroopsId.reset();
}

// Only the key is saved, so a second call before the next purchase replaces the first.
void CardChestService::OverrideNextTroop(const Model::Configs::TroopsConfig& troops) {
    saveData_->NextTroopsId = troops.Key();
}

void CardChestService::SetCurrentCardIndex(int32_t index) {
    saveData_->UICardIndex = index;
}

// An empty key counts as no override, the same as an absent one.
bool CardChestService::HasOverride() const {
    return saveData_->NextTroopsId.has_value() && !saveData_->NextTroopsId->empty();
}

// Replaces the troop of every drop entry but keeps the entry's stars, with weight 1 each. A drop
// set with entries at 1, 1 and 2 stars thus becomes the same troop three times, with 1 star twice
// as likely as 2. The rarity weights are not touched.
TroopsProbability CardChestService::CreateOverriddenTroopsProbability(
    const Model::Configs::TroopsDropSetNestedConfig& entry) const {
    const auto* troops = configManager_->TroopsTable();
    Model::Configs::TroopsConfig* forced = nullptr;
    if (troops == nullptr || !HasOverride() || !troops->TryGetValue(*saveData_->NextTroopsId, forced) ||
        forced == nullptr) {
        throw Ember::GameDesignException("No troops (" + saveData_->NextTroopsId.value_or(std::string()) +
                                         ") for the next card chest");
    }
    return TroopsProbability(forced, entry.Stars(), 1);
}

}  // namespace Meta::Managers
