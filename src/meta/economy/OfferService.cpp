/*
 * Keeps the registry of live offers in step with their saved records and due dates. Load and Add
 * start an offer's criteria and put it into the registry, Remove undoes this and clears the saved
 * entry, and a completed change publishes EventOffersChanged. The section holds the same record
 * objects that the offers write, so their progress needs no copying back. The remaining methods
 * search this state and the config: which pair of a schedule to show, which offer carries an SKU,
 * which ones are overdue. Initialize comes first, as it sets the section and loads it.
 */
#include <cctype>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/IOffer.h"
#include "config/economy/OfferBeginnerConfig.h"
#include "config/economy/OfferLobbyHeroConfig.h"
#include "config/economy/ServerScheduleOfferHeroConfig.h"
#include "config/economy/SkuConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/EconomyServices.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/economy/ShopOffers.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/economy/OfferRegistryEvents.h"
#include "records/economy/OfferServiceSaveData.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"
#include "services/economy/IOfferPrice.h"

namespace Meta::Managers {

namespace {

// Text made only of white space yields an empty string, because the second loop stops where the
// first one ended.
std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Empty parts are kept: "a,,b" gives three parts with an empty one in the middle, and text without
// a comma gives one part, the text itself.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

template <class Row>
Row* FindRow(Battle::Utils::OrderedCollections::OrderedDictionary<std::string, Row*>* table, const std::string& key) {
    Row* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row)) return nullptr;
    return row;
}

bool SkuMatches(const Model::Configs::SkuConfig* sku, const std::string& id) {
    if (sku == nullptr) return false;
    // The comparison uses the id for the current platform; a row that has none matches nothing.
    const auto& android = SkuConfigExtension::GetSkuByPlatform(*sku);
    return android.has_value() && *android == id;
}

}  // namespace

std::string OfferService::OfferPair::ToString() const {
    return Ember::Format("{{ Key = {0}, OfferX1 = {1}, OfferX12 = {2} }}", Key, OfferX1, OfferX12);
}

void OfferService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
    section_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::OfferServiceSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    time_ = Detail::Require<ICommandTimeManager>(serviceLocator);
    // Loading comes last because it needs the section, the config tables and the bus set above.
    Load();
}

SaveData::OfferServiceSaveData& OfferService::Section() {
    if (section_ == nullptr) {
        throw Ember::InvalidOperationException("OfferService is not initialized");
    }
    return *section_;
}

void OfferService::Load() {
    auto* table = configManager_->OfferTable();
    // A copy of the saved entries: building an offer may write its record, never the map.
    std::vector<std::pair<std::string, std::shared_ptr<SaveData::OfferData>>> saved;
    for (const auto& entry : Section().Data) saved.emplace_back(entry.first, entry.second);
    for (auto& [key, record] : saved) {
        const Model::Configs::IOffer* row = FindRow(table, key);
        // A saved offer whose row is no longer in the config is logged and skipped, and its entry
        // stays in the section. A row that is there but builds no offer stops the whole load
        // instead.
        if (row == nullptr) {
            LogError("OfferService Load: offer '" + key + "' is not found");
            continue;
        }
        std::shared_ptr<IShopOffer> offer = row->CreateOffer(*serviceLocator_, record);
        if (offer == nullptr) {
            throw Ember::GameDesignException("Can't create offer [" + key + "]");
        }
        offer->InitializeCriteria(*serviceLocator_);
        registry_.SetItem(key, std::move(offer));
    }
    // One event covers the whole load; EventOfferAdd is published only by Add.
    bus_->Publish(BusEvents::EventOffersChanged{});
}

bool OfferService::HasOffer(const std::string& key) {
    if (key.empty()) {
        LogError("HasOffer: Invalid offer key");
        return false;
    }
    return registry_.ContainsKey(key);
}

std::shared_ptr<IShopOffer> OfferService::GetOffer(const std::string& key) {
    // Stays null when the key is unknown, which is how callers tell that an offer is not
    // registered.
    std::shared_ptr<IShopOffer> offer;
    registry_.TryGetValue(key, offer);
    return offer;
}

void OfferService::Add(std::shared_ptr<IShopOffer> offer, int64_t expireAt) {
    if (offer == nullptr || offer->OfferConfig() == nullptr) {
        throw Ember::ArgumentNullException("offer");
    }
    const std::string key = offer->OfferConfig()->Key();
    // A duplicate is ignored, not swapped in: the first offer keeps its record and its due date,
    // and no event goes out.
    if (registry_.ContainsKey(key)) {
        LogWarning("Can't register offer with id [" + key + "], already contains the same key");
        LogWarning("Offer is already added: " + key);
        return;
    }
    auto& section = Section();
    LogInfo("Offer is added: " + key);
    offer->InitializeCriteria(*serviceLocator_);
    registry_.SetItem(key, offer);
    // The section keeps the very record the offer writes.
    const auto& record = offer->SaveData();
    std::shared_ptr<SaveData::OfferData> shared;
    // If the section already holds this very object, its existing owner is reused. Otherwise the
    // new pointer shares ownership with the offer while pointing at the record inside it, so the
    // record, and the offer with it, lives for as long as the section holds the pointer.
    if (!section.Data.TryGetValue(record.ConfigKey, shared) || shared.get() != &record) {
        shared = std::shared_ptr<SaveData::OfferData>(offer, const_cast<SaveData::OfferData*>(&record));
    }
    section.SetSave(shared);
    // The value -1 means no due date. Any other value is stored as it is, so a time already past
    // makes the offer go at the next sweep.
    if (expireAt != -1) {
        section.SetExpired(key, expireAt);
    }
    // By now the offer is registered and saved, so its own hook and the listeners after it can
    // look it up by key.
    if (auto* onAdd = dynamic_cast<IOfferActionOnAdd*>(offer.get())) {
        onAdd->OnOfferAdd();
    }
    bus_->Publish(BusEvents::EventOfferAdd{offer});
    bus_->Publish(BusEvents::EventOffersChanged{});
}

void OfferService::CreateOffer(const std::string& offerKey, int64_t expireAt) {
    const Model::Configs::IOffer* row = FindRow(configManager_->OfferTable(), offerKey);
    if (row == nullptr) {
        throw Ember::KeyNotFoundException(
            Ember::Format("The given key '{0}' was not present in the dictionary.", offerKey));
    }
    auto record = std::make_shared<SaveData::OfferData>(offerKey, time_->Timestamp());
    std::shared_ptr<IShopOffer> offer = row->CreateOffer(*serviceLocator_, std::move(record));
    if (offer == nullptr) {
        throw Ember::GameDesignException("Can't create offer [" + offerKey + "]");
    }
    Add(std::move(offer), expireAt);
}

void OfferService::Remove(const std::string& key) {
    std::shared_ptr<IShopOffer> offer;
    // Criteria are torn down while the registry still holds the offer, and only then is it
    // dropped.
    if (registry_.TryGetValue(key, offer)) {
        offer->TearDownCriteria();
        registry_.Remove(key);
    }
    // This and the events below run for an unregistered key too, so an entry that Load skipped can
    // still be removed.
    Section().Remove(key);
    bus_->Publish(BusEvents::EventOfferRemove{key});
    bus_->Publish(BusEvents::EventOffersChanged{});
}

int64_t OfferService::GetExpired(const std::string& key) { return Section().GetExpired(key); }

// Only the due date goes: the offer stays registered, the time sweep no longer finds it, and no
// event is published.
void OfferService::RemoveOfferDueDate(const std::string& key) { Section().ExpiredData.Remove(key); }

bool OfferService::HasExpiredOffers(int64_t timestamp) {
    for (const auto& entry : Section().ExpiredData) {
        // The due time itself counts as expired: an offer due at 100 is still live at 99 and
        // expired at 100.
        if (entry.second <= timestamp) return true;
    }
    return false;
}

void OfferService::RemoveExpiredOffers() {
    expiredScratch_.clear();
    // Time comes from the command clock here, while HasExpiredOffers takes it from its caller;
    // both use the same inclusive test.
    const int64_t now = time_->Timestamp();
    for (const auto& entry : Section().ExpiredData) {
        if (entry.second <= now) expiredScratch_.push_back(entry.first);
    }
    // Keys first: removing changes the map being walked.
    const std::vector<std::string> keys = std::move(expiredScratch_);
    expiredScratch_.clear();
    for (const auto& key : keys) Remove(key);
}

void OfferService::ProcessNewDay(int64_t timestamp) {
    (void)timestamp;
    RemoveExpiredOffers();
}

// Works in two passes. The first validates the pairs in schedule order and stops at a broken pair
// or at an offer that is already registered; the second picks the first pair whose hero can still
// progress. Chosen is set only in that last case, so callers tell the other exits apart by
// ErrorMessage and Timestamp.
OfferService::PairChoice OfferService::TryChooseOfferPair(const std::string& offerScheduleString) {
    PairChoice result;
    auto* schedules = configManager_->ServerScheduleOfferHeroTable();
    auto* lobbyHeroes = configManager_->OfferLobbyHeroTable();
    std::vector<OfferPair> pairs;
    for (const std::string& part : SplitAtCommas(offerScheduleString)) {
        const std::string key = Trim(part);
        const Model::Configs::ServerScheduleOfferHeroConfig* row = FindRow(schedules, key);
        // A part without a schedule row is dropped silently, so a schedule made only of unknown
        // keys ends at the final warning.
        if (row == nullptr) continue;
        pairs.push_back(OfferPair{row->Key(), row->OfferX1().value_or(""), row->OfferX12().value_or("")});
    }
    const auto heroOf = [](const Model::Configs::OfferLobbyHeroConfig& offer) {
        return offer.HeroId().value_or("");
    };
    // No pair is chosen until this loop has gone through them all. With pairs A and B, a missing
    // offer in B gives an error even if A alone would have been fit to show.
    for (const OfferPair& pair : pairs) {
        const Model::Configs::OfferLobbyHeroConfig* x1 = FindRow(lobbyHeroes, pair.OfferX1);
        if (x1 == nullptr) {
            result.ErrorMessage = "No offerX1 " + pair.OfferX1 + " from offerPair " + pair.Key +
                                  " from server schedule " + offerScheduleString + " found in configuration";
            return result;
        }
        const Model::Configs::OfferLobbyHeroConfig* x12 = FindRow(lobbyHeroes, pair.OfferX12);
        if (x12 == nullptr) {
            result.ErrorMessage = "No offerX12 " + pair.OfferX12 + " from offerPair " + pair.Key +
                                  " from server schedule " + offerScheduleString + " found in configuration";
            return result;
        }
        if (x1->Key() == x12->Key()) {
            result.ErrorMessage = Ember::Format("Both offers in offer pair {0} with from offerPair {1} are identical",
                                                pair.Key, pair.ToString());
            return result;
        }
        // Both offers of a pair must be for one hero, because the second pass reads the hero from
        // OfferX1 alone.
        if (heroOf(*x1) != heroOf(*x12)) {
            result.ErrorMessage = "Heroes from offer pair " + pair.Key + " are different : offerX1 " + heroOf(*x1) +
                                  " doesnt match with hero from offerX12 " + heroOf(*x12);
            return result;
        }
        // An offer that is already running ends the search without an error, and its stored due
        // date is handed back in Timestamp.
        if (registry_.ContainsKey(x1->Key())) {
            LogWarning("Offer X1 " + x1->Key() + " from offerPair " + pair.Key + " already present in state");
            result.Timestamp = GetExpired(x1->Key());
            return result;
        }
        if (registry_.ContainsKey(x12->Key())) {
            LogWarning("Offer X12 " + x12->Key() + " from offerPair " + pair.Key + " already present in state");
            result.Timestamp = GetExpired(x12->Key());
            return result;
        }
    }
    if (!pairs.empty()) {
        auto heroes = Detail::Require<HeroesManager>(*serviceLocator_);
        auto* heroTable = configManager_->HeroTable();
        for (const OfferPair& pair : pairs) {
            // The first pass has found a row for each OfferX1, so the result can be dereferenced
            // without a check.
            const std::string heroId = heroOf(*FindRow(lobbyHeroes, pair.OfferX1));
            const Model::Configs::HeroConfig* hero = FindRow(heroTable, heroId);
            // Later pairs serve as fallbacks: if the hero of A is at max level, or has enough
            // progress to reach it, and the hero of B is not, B is chosen.
            if (hero == nullptr || heroes->IsMaxLevel(*hero) || heroes->IsProgressEnoughForMaxLevel(heroId)) continue;
            result.Chosen = true;
            result.Pair = pair;
            return result;
        }
    }
    LogWarning("All fallbacks from schedule " + offerScheduleString +
               " are failed, all heroes max level or some heroes missing");
    return result;
}

void OfferService::SetSelectedHero(const std::string& offerKey, const std::string& heroId, int32_t heroIndex) {
    auto offer = GetOffer<BankOfferSelectableHero>(offerKey);
    if (offer == nullptr) {
        throw Ember::GameLogicMetaException("Offer is not found, " + offerKey);
    }
    // The selection is stored before the event goes out, so listeners already see the new hero on
    // the offer.
    offer->SetSelectedHero(heroId, heroIndex);
    bus_->Publish(BusEvents::EventOfferLobbyHeroSelectionHeroSelected{offer, heroIndex});
}

const Model::Configs::OfferBeginnerConfig* OfferService::GetBeginnerOffer() {
    auto* table = configManager_->OfferBeginnerTable();
    if (table == nullptr || table->Count() == 0) {
        LogWarning("No beginner offer in configs");
        return nullptr;
    }
    // The first row in table order is the beginner offer; further rows are not looked at.
    for (const auto& entry : *table) return entry.second;
    return nullptr;
}

void OfferService::ResetBeginnerOffer() {
    const Model::Configs::OfferBeginnerConfig* beginner = GetBeginnerOffer();
    if (beginner == nullptr) return;
    std::shared_ptr<SaveData::OfferData> record;
    // Clears the bought flag in the saved record, which is the same object a loaded offer was
    // built over. Without a saved record there is nothing to reset, and no event is published.
    if (Section().Data.TryGetValue(beginner->Key(), record) && record != nullptr) {
        record->Data.SetItem(std::string(BankOfferCore::IsBoughtKey), false);
    }
}

const Model::Configs::IOffer* OfferService::FindConfigBySku(const std::string& sku) {
    auto* table = configManager_->OfferTable();
    if (table == nullptr) return nullptr;
    // Searches the config whether or not the offer is registered; if two rows share an SKU, the
    // earlier one wins.
    for (const auto& entry : *table) {
        if (entry.second != nullptr && SkuMatches(entry.second->SkuIdRef(), sku)) return entry.second;
    }
    return nullptr;
}

std::shared_ptr<IShopOffer> OfferService::FindOffer(const std::string& sku) {
    for (const auto& entry : registry_) {
        // Searches registered offers only. One priced in game currency fails the cast and is
        // passed over.
        const auto* price = dynamic_cast<const OfferPriceInApp*>(entry.second->Price());
        if (price != nullptr && SkuMatches(price->Sku, sku)) return entry.second;
    }
    return nullptr;
}

void OfferService::LogWarning(const std::string& text) {
    // The logger is looked up at each call and may be absent, in which case the text is dropped.
    if (auto logger = serviceLocator_->GetInstance<ILogger>()) logger->LogWarning(text);
}
void OfferService::LogError(const std::string& text) {
    if (auto logger = serviceLocator_->GetInstance<ILogger>()) logger->LogError(text);
}
void OfferService::LogInfo(const std::string& text) {
    if (auto logger = serviceLocator_->GetInstance<ILogger>()) logger->Log(text);
}

}  // namespace Meta::Managers
