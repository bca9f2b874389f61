/*
 * Runs a chest whose cards are laid out first and then taken one by one for a price. Opening picks
 * the sequence step that fits the saved OpenNumber and rolls cards into processor_, whose DropList
 * is the table that PickCard takes from. The opening price is merely tested at that point; it is
 * spent, and OpenNumber raised, with the first pick. TroopsToShow limits rolls to the troops
 * already shown until that pick clears it. The table is written to the save after each change, and
 * LoadSave rebuilds it at the end of Initialize.
 */
#include "meta/economy/LuckyChestService.h"

#include <algorithm>
#include <any>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/LuckyChestSequenceConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/PickChestCards.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/LuckyChestManagerSaveData.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

namespace {

constexpr int32_t kCardsPerOpen = 3;

// Returns the row itself because PickCard compares its address with the currency of a card price.
Model::Configs::CurrencyConfig& LuckyPoints(const CurrencyAlias& alias) {
    auto* currency = alias.LuckyPoints();
    if (currency == nullptr)
        throw Ember::GameDesignException("The alias row names no lucky points currency");
    return *currency;
}

}  // namespace

void LuckyChestService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Points into the save record, so assignments through it change the saved data directly.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)
                     ->GetRequired<SaveData::Boxes::LuckyChestManagerSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    currencyAlias_ = Detail::Require<CurrencyAlias>(serviceLocator);
    boxes_ = Detail::Require<BoxesRewardController>(serviceLocator);
    logger_ = Detail::Require<ILogger>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    cards_ = Detail::Require<CardsHelper>(serviceLocator);
    analytics_ = Detail::Require<IAnalyticsManager>(serviceLocator);
    squads_ = Detail::Require<SquadsManager>(serviceLocator);
    races_ = Detail::Require<RaceService>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    processor_.Reset();
    // Two views of the same weights: this one gives 0 to troops already in processor_, so that a
    // roll does not repeat a card, while the other ignores the table. Both capture this, so the
    // service must stay at its address.
    analyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry, true); });
    checkAnalyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry, false); });
    criteriaProcessor_ = Detail::Require<EventManyCriteriaProcessor<CriteriaAcquireTroops>>(serviceLocator);
    // Must come after the save record and the config manager are set, since it turns saved keys
    // back into rows.
    LoadSave();
}

int32_t LuckyChestService::OpenNumber() const {
    return saveData_->OpenNumber;
}

// Built on first use and kept from then on. Highest OpenNumber comes first, which lets
// GetCurrentChest stop at the first match; equal numbers keep their table order. A missing table
// gives an empty list.
const std::vector<Model::Configs::LuckyChestSequenceConfig*>& LuckyChestService::SequenceDesc() const {
    if (!sequenceDesc_) {
        std::vector<Model::Configs::LuckyChestSequenceConfig*> steps;
        if (const auto* rows = configManager_->LuckyChestSequenceTable(); rows != nullptr) {
            for (auto&& entry : *rows)
                steps.push_back(entry.second);
        }
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto* a, const auto* b) { return a->OpenNumber() > b->OpenNumber(); });
        sequenceDesc_ = std::move(steps);
    }
    return *sequenceDesc_;
}

// With steps at 0, 5 and 10 and a saved OpenNumber of 7, step 10 is passed over and step 5
// returned. Null means that no step starts at or below the number.
Model::Configs::LuckyChestSequenceConfig* LuckyChestService::GetCurrentChest() const {
    for (auto* step : SequenceDesc()) {
        if (step->OpenNumber() <= saveData_->OpenNumber)
            return step;
    }
    return nullptr;
}

void LuckyChestService::OpenCurrentLuckyChest() {
    auto* step = GetCurrentChest();
    if (step == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("No lucky chest to open for attempt {0}", saveData_->OpenNumber));
    }
    // Only tests the balance. PickCard tests it again before spending, as the player may have used
    // the points in between.
    if (!wallet_->Has(LuckyPoints(*currencyAlias_), step->LuckyPointsPrice())) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Not enough money to open lucky chest ({0}) for attempt {1}", step->Key(),
                          saveData_->OpenNumber));
    }
    const auto* troopChest = step->TroopChestIdRef();
    if (troopChest == nullptr) {
        throw Ember::GameDesignException("Lucky chest (" + step->Key() + ") names no troop chest");
    }
    // Runs before OpenTargetChest clears the table, so a chest with a broken row leaves the cards
    // already laid out in place.
    CheckLevels(*troopChest);
    OpenTargetChest(*troopChest, kCardsPerOpen);
    const Managers::EventLuckyChestRewardClaimCall event(this, Economy::LuckyCardMeta::Empty());
    criteriaProcessor_->ProcessEvent(event);
    publisher_->Publish(event);
}

// Uses the analyzer that ignores the table: the cards of the previous roll are still in
// processor_, and the other one would give them weight 0.
void LuckyChestService::CheckLevels(const Model::Configs::TroopChestConfig& troopChest) const {
    PickChest::CheckLevels(*checkAnalyzer_, *boxes_, troopChest);
}

void LuckyChestService::OpenTargetChest(const Model::Configs::TroopChestConfig& troopChest, int32_t count) {
    // Without this, troops from the previous table would count as dropped and could not be rolled
    // again.
    processor_.Reset();
    PickChest::RollCards(*boxes_, *logger_, troopChest, processor_, *analyzer_, count);
    std::vector<std::string> shown;
    for (const auto* card : processor_.DropList)
        shown.push_back(card->TroopId().value_or(std::string()));
    // Written after the roll, so a set left by an earlier opening still limits this one. Opening
    // again before a pick therefore stays within the troops first shown.
    saveData_->TroopsToShow = std::move(shown);
    SaveDrop();
}

void LuckyChestService::PickCard(int32_t option, const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    const auto cardCount = static_cast<int32_t>(processor_.DropList.size());
    // An empty table has a count of 0, so each option is refused until a chest is opened.
    if (option < 0 || option >= cardCount) {
        throw Ember::GameLogicMetaException(Ember::Format("No card {0} to pick", option));
    }
    // With a TotalNumber of 3, three cards on the table mean nothing has been taken yet; with two
    // left the opening has already been paid.
    const bool firstPick = cardCount >= processor_.TotalNumber;
    auto& luckyPoints = LuckyPoints(*currencyAlias_);
    const auto price = processor_.GetPickPrice(option);
    // Both prices are checked before either is spent, so a refused pick changes nothing.
    int32_t openPrice = 0;
    if (firstPick) {
        const auto* step = GetCurrentChest();
        if (step == nullptr) {
            throw Ember::GameLogicMetaException(
                Ember::Format("No lucky chest to open for attempt {0}", saveData_->OpenNumber));
        }
        openPrice = step->LuckyPointsPrice();
        if (!wallet_->Has(luckyPoints, openPrice)) {
            throw Ember::GameLogicMetaException(
                Ember::Format("Not enough money to open lucky chest ({0}) for attempt {1}", step->Key(),
                              saveData_->OpenNumber));
        }
    }
    if (price.Currency != nullptr) {
        const bool sameCurrency = price.Currency == &luckyPoints;
        // When both prices are in lucky points they must be covered together: an opening price of
        // 50 and a card price of 30 need 80, although a balance of 60 would pass each test alone.
        // The sum is 64-bit and is compared with INT32_MAX before it is narrowed for Has.
        const int64_t needed =
            static_cast<int64_t>(price.Amount) + (sameCurrency ? std::max(openPrice, 0) : 0);
        if (needed > INT32_MAX || !wallet_->Has(*price.Currency, static_cast<int32_t>(needed))) {
            throw Ember::GameLogicMetaException("Not enough money to pick card");
        }
    }
    // Closes the opening: the points are spent, the next roll is free to show other troops, and
    // the raised number may already select the next step while cards of this one remain.
    if (firstPick) {
        (void)wallet_->Spend(luckyPoints, openPrice, &Economy::CurrencyChangeInfo::NotRequired());
        saveData_->TroopsToShow.reset();
        saveData_->OpenNumber += 1;
    }
    // Charges the card price and grants the card. The table is saved afterwards so that the save
    // reflects the pick.
    AddSquad(option);
    SaveDrop();
    const Managers::EventLuckyChestPick event(option);
    publisher_->Publish(event);
    criteriaProcessor_->ProcessEvent(event);
}

// DropList is unchanged since PickCard tested the price, so the same option still gives the same
// amount. The grant bundle holds references and lives just for this call.
void LuckyChestService::AddSquad(int32_t option) {
    const PickChest::CardGrant grant{*wallet_, *analytics_, *cards_, *configManager_, *races_, *time_};
    (void)PickChest::TakeCard(processor_.DropList, option, processor_.GetPickPrice(option), grant,
                              Model::Configs::AnalyticsSource::LuckyChestSource,
                              Progression::TroopsAcquireSource::LuckyChest);
}

Model::Configs::CurrencyPrice LuckyChestService::GetPickPrice(int32_t option,
                                                              const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    return processor_.GetPickPrice(option);
}

std::vector<Economy::ChestDropSet> LuckyChestService::GetDropSet(
    const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    return PickChest::DropSets(processor_, processor_.DropList);
}

// A troop's weight counts if it is among the shown ones or, when no set is saved, if the player
// has its squad. Otherwise it is 0: a troop of weight 40 missing from the shown set cannot be
// rolled. An entry without a troop also gets 0.
TroopsProbability LuckyChestService::CreateTroopsProbability(
    const Model::Configs::TroopsDropSetNestedConfig& entry, bool countTable) const {
    const auto* troop = entry.TroopsIdRef();
    int32_t weight = 0;
    if (troop != nullptr) {
        if (const auto& shown = saveData_->TroopsToShow; shown.has_value()) {
            const auto& id = entry.TroopsId();
            if (id && std::find(shown->begin(), shown->end(), *id) != shown->end())
                weight = entry.Weight();
        } else if (squads_->SquadIsFound(*troop)) {
            weight = entry.Weight();
        }
        // Applied last, so it overrides either rule above for a card already on the table.
        if (countTable && processor_.WasDropped(*troop))
            weight = 0;
    }
    return TroopsProbability(troop, entry.Stars(), weight);
}

// Stores keys instead of row pointers, which would mean nothing after a restart. TotalNumber goes
// along because the remaining cards alone do not tell whether one was taken.
void LuckyChestService::SaveDrop() {
    saveData_->RolledDrop = Economy::ChestProcessorSave(processor_.TotalNumber, PickChest::CardKeys(processor_.DropList));
}

// The reset comes before the early return, so a save without a roll leaves an empty table.
// Restoring TotalNumber keeps a reloaded table with two of three cards from being charged for
// opening again.
void LuckyChestService::LoadSave() {
    processor_.Reset();
    if (!saveData_->RolledDrop.has_value())
        return;
    processor_.DropList = PickChest::LoadCards(*configManager_, saveData_->RolledDrop->TroopsLevels, "lucky chest");
    processor_.TotalNumber = saveData_->RolledDrop->TotalNumber;
}

}  // namespace Meta::Managers
