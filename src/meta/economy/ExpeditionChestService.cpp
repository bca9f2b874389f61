#include "meta/economy/ExpeditionChestService.h"

#include <string>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/AnalyticsSource.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/TroopChestConfig.h"
#include "config/economy/TroopsDropSetNestedConfig.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/state/ICommandTimeManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "meta/utils/TroopsConfigExtensions.h"
#include "records/economy/ChestEvents.h"
#include "records/economy/CurrencyChangeInfo.h"
#include "records/economy/ExpeditionChestSaveData.h"
#include "records/modes/ExpeditionSaveData.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Meta::Managers {

void ExpeditionChestService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    auto provider = Detail::Require<SaveData::ISaveDataProvider>(serviceLocator);
    saveData_ = &provider->GetRequired<SaveData::Boxes::ExpeditionChestSaveData>();
    expeditionData_ = &provider->GetRequired<SaveData::Expeditions::ExpeditionSaveData>();
    boxes_ = Detail::Require<BoxesRewardController>(serviceLocator);
    logger_ = Detail::Require<ILogger>(serviceLocator);
    squads_ = Detail::Require<SquadsManager>(serviceLocator);
    publisher_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    wallet_ = Detail::Require<IPlayerWalletManager>(serviceLocator);
    cards_ = Detail::Require<CardsHelper>(serviceLocator);
    analytics_ = Detail::Require<IAnalyticsManager>(serviceLocator);
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    expeditions_ = Detail::Require<ExpeditionService>(serviceLocator);
    criteriaProcessor_ = Detail::Require<EventManyCriteriaProcessor<CriteriaAcquireTroops>>(serviceLocator);
    races_ = Detail::Require<RaceService>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    processor_.Reset();
    analyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry, true); });
    checkAnalyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry, false); });
    LoadSave();
}

const Model::Configs::ExpeditionFactionConfig* ExpeditionChestService::FindFaction(
    const std::string& key) const {
    const auto* table = configManager_->ExpeditionFactionTable();
    Model::Configs::ExpeditionFactionConfig* faction = nullptr;
    if (table == nullptr || !table->TryGetValue(key, faction))
        return nullptr;
    return faction;
}

void ExpeditionChestService::OpenFactionLuckyChest(const std::string& factionKey) {
    const auto* faction = FindFaction(factionKey);
    if (faction == nullptr)
        throw Ember::GameLogicMetaException("Faction is not found: " + factionKey);
    // Lowering the progress needs its entry; without one the claim would fail after the roll.
    int32_t saved = 0;
    if (expeditions_->GetCurrentFactionProgress(*faction) < faction->RewardRequired() ||
        !expeditionData_->CurrentFactionProgress.TryGetValue(factionKey, saved)) {
        throw Ember::GameLogicMetaException("Faction progress is not enough: " + factionKey);
    }
    const int32_t count = faction->RewardsCount();
    if (count >= 1) {
        const auto* troopChest = faction->TroopChestIdRef();
        if (troopChest == nullptr)
            throw Ember::GameDesignException("Expedition faction (" + factionKey + ") names no troop chest");
        CheckLevels(*troopChest);
        OpenTargetChest(*troopChest, count);
    } else {
        processor_.Reset();
    }
    SaveDrop();
    const EventExpeditionRewardFactionClaimCall event(this, Economy::LuckyCardMeta(faction->Key()));
    publisher_->Publish(event);
    criteriaProcessor_->ProcessEvent(event);
    expeditions_->ResetFactionProgress(factionKey);
}

void ExpeditionChestService::CheckLevels(const Model::Configs::TroopChestConfig& troopChest) const {
    // The table is emptied before the first roll, so the tree without it is what that roll
    // sees; a failed roll falls back to the chest's own analyzer.
    for (const auto* analyzer : {static_cast<const BoxesRewardController::TroopAnalyzer*>(&*checkAnalyzer_),
                                 &boxes_->PickAnalyzerForBox(troopChest)}) {
        const auto tree = analyzer->Analyze(troopChest);
        for (const auto& rarity : tree.Probabilities) {
            for (const auto& item : rarity.Probabilities)
                (void)LevelForStars(*item.TroopsConfig(), item.Stars());
        }
    }
}

void ExpeditionChestService::OpenTargetChest(const Model::Configs::TroopChestConfig& troopChest,
                                             int32_t count) {
    processor_.Reset();
    if (count < 1)
        return;
    const BoxesRewardController::TroopAnalyzer* analyzer = &*analyzer_;
    for (int32_t i = 0; i < count; ++i) {
        if (!boxes_->GetRandomRewardTroops(troopChest, processor_, analyzer)) {
            logger_->LogError("Not enough troops in drop");
            analyzer = &boxes_->PickAnalyzerForBox(troopChest);
            (void)boxes_->GetRandomRewardTroops(troopChest, processor_, analyzer);
        }
    }
}

void ExpeditionChestService::PickCard(int32_t option, const Economy::LuckyCardMeta& luckyCardMeta) {
    if (option < 0 || option >= static_cast<int32_t>(processor_.DropList.size()))
        throw Ember::ArgumentOutOfRangeException("index");
    // The faction is looked up before anything changes, so an unknown key leaves the table.
    const Model::Configs::ExpeditionFactionConfig* faction = nullptr;
    if (const auto& key = luckyCardMeta.FactionKey; key.has_value() && !key->empty()) {
        faction = FindFaction(*key);
        if (faction == nullptr)
            throw Ember::GameLogicMetaException("Faction is not found: " + *key);
    }
    const auto picked = AddSquad(option);
    SaveDrop();
    const EventExpeditionRewardFactionSelected event(faction, picked.Card->Key(), picked.Price.Amount);
    publisher_->Publish(event);
    criteriaProcessor_->ProcessEvent(event);
}

ExpeditionChestService::PickedCard ExpeditionChestService::AddSquad(int32_t option) {
    const auto& card = *processor_.DropList[static_cast<size_t>(option)];
    const auto price = processor_.GetPickPrice(option);
    const auto* troop = card.TroopIdRef();
    if (troop == nullptr)
        throw Ember::GameDesignException("Troop level (" + card.Key() + ") names no troop");
    if (price.Currency != nullptr) {
        const Economy::CurrencyChangeInfo info(std::string(Model::Configs::AnalyticsSource::LuckyChestSource),
                                               card.Key());
        if (!wallet_->Spend(*price.Currency, price.Amount, &info))
            throw Ember::GameLogicMetaException("Not enough money to pick card");
    }
    processor_.DropList.erase(processor_.DropList.begin() + option);
    analytics_->AddPayloadField(IAnalyticsManager::OwnerOf(*troop), PayloadProperty::source,
                                std::string(Model::Configs::AnalyticsSource::ExpeditionChestSource));
    cards_->AddSquad(*troop, card.Level(), 1, -1);
    const auto& level = Extensions::TroopsConfigExtensions::GetLevel(*troop, *configManager_, card.Level());
    races_->Add(Progression::TroopsAcquireData(level, 1, Progression::TroopsAcquireSource::ExpeditionChest),
                time_->Timestamp());
    return PickedCard{&card, price};
}

Model::Configs::CurrencyPrice ExpeditionChestService::GetPickPrice(
    int32_t option, const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    return processor_.GetPickPrice(option);
}

std::vector<Economy::ChestDropSet> ExpeditionChestService::GetDropSet(
    const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    std::vector<Economy::ChestDropSet> sets;
    for (size_t i = 0; i < processor_.DropList.size(); ++i) {
        sets.push_back(
            MakeDropSet(*processor_.DropList[i], processor_.GetPickPrice(static_cast<int32_t>(i))));
    }
    return sets;
}

TroopsProbability ExpeditionChestService::CreateTroopsProbability(
    const Model::Configs::TroopsDropSetNestedConfig& entry, bool countTable) const {
    const auto* troop = entry.TroopsIdRef();
    int32_t weight = 0;
    if (troop != nullptr && squads_->SquadIsFound(*troop) && !(countTable && processor_.WasDropped(*troop)))
        weight = entry.Weight();
    return TroopsProbability(troop, entry.Stars(), weight);
}

void ExpeditionChestService::SaveDrop() {
    std::vector<std::string> keys;
    for (const auto* card : processor_.DropList)
        keys.push_back(card->Key());
    saveData_->RolledDrop = Economy::ChestProcessorSave(processor_.TotalNumber(), std::move(keys));
}

void ExpeditionChestService::LoadSave() {
    processor_.Reset();
    if (!saveData_->RolledDrop.has_value())
        return;
    // The saved count is not read: the table's length is the count.
    const auto* levels = configManager_->TroopsLevelTable();
    for (const auto& key : saveData_->RolledDrop->TroopsLevels) {
        Model::Configs::TroopsLevelConfig* level = nullptr;
        if (levels == nullptr || !levels->TryGetValue(key, level) || level == nullptr)
            throw Ember::GameDesignException("No troop level (" + key +
                                             ") for a saved expedition chest card");
        processor_.AddTroops(*level);
    }
}

}  // namespace Meta::Managers
