/*
 * Turns a faction's earned progress into a table of troop cards and grants the cards the player
 * picks from it. Initialize resolves the services and restores the saved table. A claim checks
 * progress and level rows, rolls the cards into processor_, saves them, announces the claim and
 * lowers the progress; each later pick takes one card by its index, saves and announces it.
 * processor_ is the state that rolling, pricing and picking share, and SaveDrop copies it to the
 * save section after a claim or a pick has changed it.
 */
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
#include "meta/economy/PickChestCards.h"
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
    // Two analyzers over the same entries: this one rolls and gives weight 0 to troops on the
    // table, so a claim doesn't lay the same troop twice. The other ignores the table, because
    // CheckLevels runs while cards of an earlier claim may still lie there. Both capture this, so
    // the service must stay at its address while they live.
    analyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry, true); });
    checkAnalyzer_.emplace([this](const auto& entry) { return CreateTroopsProbability(entry, false); });
    // Comes last because it reads saveData_ and looks the cards up through configManager_.
    LoadSave();
}

// Gives null both for a missing table and for an unknown key; the callers turn that into their own
// exception.
const Model::Configs::ExpeditionFactionConfig* ExpeditionChestService::FindFaction(
    const std::string& key) const {
    const auto* table = configManager_->ExpeditionFactionTable();
    Model::Configs::ExpeditionFactionConfig* faction = nullptr;
    if (table == nullptr || !table->TryGetValue(key, faction))
        return nullptr;
    return faction;
}

// Every check that can refuse the claim comes before the table is touched, and the progress is
// lowered only after the cards are saved and announced.
void ExpeditionChestService::OpenFactionLuckyChest(const std::string& factionKey) {
    const auto* faction = FindFaction(factionKey);
    if (faction == nullptr)
        throw Ember::GameLogicMetaException("Faction is not found: " + factionKey);
    // Lowering the progress needs its entry; without one the claim would fail after the roll.
    int32_t saved = 0;
    // Progress equal to the requirement is enough: with 10 required, 9 is refused and 10 passes.
    // The saved entry must exist as well, even when the requirement is 0.
    if (expeditions_->GetCurrentFactionProgress(*faction) < faction->RewardRequired() ||
        !expeditionData_->CurrentFactionProgress.TryGetValue(factionKey, saved)) {
        throw Ember::GameLogicMetaException("Faction progress is not enough: " + factionKey);
    }
    const int32_t count = faction->RewardsCount();
    // A reward count of 0 or below lays out no cards, but the claim still counts: an empty table
    // is saved, the event goes out and the progress is lowered.
    if (count >= 1) {
        const auto* troopChest = faction->TroopChestIdRef();
        if (troopChest == nullptr)
            throw Ember::GameDesignException("Expedition faction (" + factionKey + ") names no troop chest");
        // Runs before OpenTargetChest clears the table, so an exception here leaves the earlier
        // cards and the progress as they were.
        CheckLevels(*troopChest);
        OpenTargetChest(*troopChest, count);
    } else {
        processor_.Reset();
    }
    // Saved before the event goes out, so subscribers find the section in step with the table.
    SaveDrop();
    const EventExpeditionRewardFactionClaimCall event(this, Economy::LuckyCardMeta(faction->Key()));
    publisher_->Publish(event);
    // The troop criteria get the same event by a direct call, in addition to the bus.
    criteriaProcessor_->ProcessEvent(event);
    expeditions_->ResetFactionProgress(factionKey);
}

void ExpeditionChestService::CheckLevels(const Model::Configs::TroopChestConfig& troopChest) const {
    PickChest::CheckLevels(*checkAnalyzer_, *boxes_, troopChest);
}

void ExpeditionChestService::OpenTargetChest(const Model::Configs::TroopChestConfig& troopChest,
                                             int32_t count) {
    // The old cards must go before the roll: analyzer_ looks at processor_ and would give weight 0
    // to troops left over from an earlier claim.
    processor_.Reset();
    PickChest::RollCards(*boxes_, *logger_, troopChest, processor_, *analyzer_, count);
}

// Takes the card at the given index and reports it together with the price it was taken for. The
// index refers to the table as it is now, not as it was first rolled.
void ExpeditionChestService::PickCard(int32_t option, const Economy::LuckyCardMeta& luckyCardMeta) {
    // With three cards on the table the valid options are 0 to 2; an empty table refuses every
    // option.
    if (option < 0 || option >= static_cast<int32_t>(processor_.DropList.size()))
        throw Ember::ArgumentOutOfRangeException("index");
    // The faction is looked up before anything changes, so an unknown key leaves the table.
    const Model::Configs::ExpeditionFactionConfig* faction = nullptr;
    // An absent or empty key is accepted, and the event then carries a null faction.
    if (const auto& key = luckyCardMeta.FactionKey; key.has_value() && !key->empty()) {
        faction = FindFaction(*key);
        if (faction == nullptr)
            throw Ember::GameLogicMetaException("Faction is not found: " + *key);
    }
    const auto picked = AddSquad(option);
    // As in a claim, the table is saved before the pick is announced, so the section already
    // reflects the pick when subscribers run.
    SaveDrop();
    const EventExpeditionRewardFactionSelected event(faction, picked.Card->Key(), picked.Price.Amount);
    publisher_->Publish(event);
    criteriaProcessor_->ProcessEvent(event);
}

ExpeditionChestService::PickedCard ExpeditionChestService::AddSquad(int32_t option) {
    // The price is read before TakeCard gets the drop list, so it is the price for the table as it
    // stood before this pick.
    const auto price = processor_.GetPickPrice(option);
    // Bundles references to the services TakeCard works with; it lives only for this call and owns
    // none of them.
    const PickChest::CardGrant grant{*wallet_, *analytics_, *cards_, *configManager_, *races_, *time_};
    const auto& card = PickChest::TakeCard(processor_.DropList, option, price, grant,
                                           Model::Configs::AnalyticsSource::ExpeditionChestSource,
                                           Progression::TroopsAcquireSource::ExpeditionChest);
    return PickedCard{&card, price};
}

// The price depends on the option and the current table alone; the faction key plays no part,
// since there is a single table for all factions.
Model::Configs::CurrencyPrice ExpeditionChestService::GetPickPrice(
    int32_t option, const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    return processor_.GetPickPrice(option);
}

std::vector<Economy::ChestDropSet> ExpeditionChestService::GetDropSet(
    const Economy::LuckyCardMeta& luckyCardMeta) {
    (void)luckyCardMeta;
    return PickChest::DropSets(processor_, processor_.DropList);
}

// For a found troop of weight 5 that already lies on the table, the result is 0 with countTable
// and 5 without it.
TroopsProbability ExpeditionChestService::CreateTroopsProbability(
    const Model::Configs::TroopsDropSetNestedConfig& entry, bool countTable) const {
    const auto* troop = entry.TroopsIdRef();
    int32_t weight = 0;
    // The null test must stay first, as the later conditions dereference the troop. A missing or
    // not yet found troop keeps weight 0, but the entry is still returned with its stars.
    if (troop != nullptr && squads_->SquadIsFound(*troop) && !(countTable && processor_.WasDropped(*troop)))
        weight = entry.Weight();
    return TroopsProbability(troop, entry.Stars(), weight);
}

// Replaces the whole saved drop with the card keys of the current table. An empty table is stored
// as a present but empty drop, not as an absent one.
void ExpeditionChestService::SaveDrop() {
    saveData_->RolledDrop = Economy::ChestProcessorSave(processor_.TotalNumber(), PickChest::CardKeys(processor_.DropList));
}

void ExpeditionChestService::LoadSave() {
    processor_.Reset();
    // No drop was ever saved, so the table stays empty.
    if (!saveData_->RolledDrop.has_value())
        return;
    // The saved count is not read: the table's length is the count.
    processor_.DropList =
        PickChest::LoadCards(*configManager_, saveData_->RolledDrop->TroopsLevels, "expedition chest");
}

}  // namespace Meta::Managers
