/*
 * Records which content is unlocked or visited and maps content rows to the modes that have
 * reminders. Initialize must run first, since it fetches the services and builds the alias map
 * that the mode queries search. A change goes to the save data first, then for unlocks to the
 * glory road, and last to the bus, so whoever is told finds the new state already saved.
 */
#include "meta/progression/ContentManager.h"

#include <array>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/ContentManagerSaveData.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using Model::Configs::AliasConfig;
using Model::Configs::ContentConfig;
using Progression::ReminderModeType;

namespace {

// Pairs the getter of an alias id with the getter of the row it names, so that one loop can check
// all the modes and name the failing alias in its message.
struct ModeAlias {
    const char* Name;
    const std::optional<std::string>& (AliasConfig::*Id)() const;
    ContentConfig* (AliasConfig::*Row)() const;
    ReminderModeType Mode;
};

// The reminder modes' content rows, in map order. Boss has no content row.
const std::array<ModeAlias, 9> kModeAliases{{
    {"ContentArenaId", &AliasConfig::ContentArenaId, &AliasConfig::ContentArenaIdRef, ReminderModeType::ARENA},
    {"ContentHeadhuntId", &AliasConfig::ContentHeadhuntId, &AliasConfig::ContentHeadhuntIdRef,
     ReminderModeType::HEAD_HUNT},
    {"ContentGloryRoadId", &AliasConfig::ContentGloryRoadId, &AliasConfig::ContentGloryRoadIdRef,
     ReminderModeType::GLORY_ROAD},
    {"ContentExpeditionId", &AliasConfig::ContentExpeditionId, &AliasConfig::ContentExpeditionIdRef,
     ReminderModeType::Expeditions},
    {"ContentBrambleSiegeId", &AliasConfig::ContentBrambleSiegeId, &AliasConfig::ContentBrambleSiegeIdRef,
     ReminderModeType::BrambleSiege},
    {"ContentFuseId", &AliasConfig::ContentFuseId, &AliasConfig::ContentFuseIdRef, ReminderModeType::TempleFuse},
    {"ContentClanId", &AliasConfig::ContentClanId, &AliasConfig::ContentClanIdRef, ReminderModeType::Clans},
    {"ContentLibraryId", &AliasConfig::ContentLibraryId, &AliasConfig::ContentLibraryIdRef,
     ReminderModeType::Library},
    {"ContentHeroCollectionId", &AliasConfig::ContentHeroCollectionId, &AliasConfig::ContentHeroCollectionIdRef,
     ReminderModeType::HeroCollections},
}};

}  // namespace

void ContentManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Only the record's address is kept, so the record must stay in place for as long as this
    // manager is used.
    saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(serviceLocator)->GetRequired<SaveData::ContentManagerSaveData>();
    configManager_ = Detail::Require<Model::Configs::IConfigManager>(serviceLocator);
    bus_ = Detail::Require<Core::Bus::IBusPublisher>(serviceLocator);
    gloryRoad_ = Detail::Require<GloryRoadService>(serviceLocator).get();
    BuildAliases();
}

void ContentManager::BuildAliases() {
    // Clearing first lets a repeated Initialize rebuild the map without tripping the duplicate
    // check below.
    aliases_.Clear();
    const AliasConfig* alias = configManager_->Alias();
    for (const ModeAlias& entry : kModeAliases) {
        // Without an alias row each id counts as absent, so the failure is reported against the
        // first entry, ContentArenaId.
        const std::optional<std::string> id = alias != nullptr ? (alias->*entry.Id)() : std::nullopt;
        if (!id.has_value() || id->empty()) {
            throw Ember::GameDesignException(Ember::Format("Content alias {0} is empty", entry.Name));
        }
        const ContentConfig* row = (alias->*entry.Row)();
        if (row == nullptr) {
            throw Ember::GameDesignException(Ember::Format("Content alias {0} names no content row: {1}", entry.Name, *id));
        }
        // The row is the map's key, so one row can't stand for two modes; ContentToModeType would
        // have no single answer.
        if (aliases_.ContainsKey(row)) {
            throw Ember::GameDesignException(
                Ember::Format("Content alias {0} names the content row of another alias: {1}", entry.Name, *id));
        }
        aliases_.Add(row, entry.Mode);
    }
}

bool ContentManager::IsUnlocked(const ContentConfig& content) { return saveData_->IsUnlocked(content.Key()); }

bool ContentManager::IsVisited(const ContentConfig& content) { return saveData_->IsVisited(content.Key()); }

void ContentManager::Unlock(const ContentConfig& content) {
    // Saved before the glory road is notified, because the glory road asks this manager in turn
    // and must see the new state.
    saveData_->AddUnlocked(content.Key());
    gloryRoad_->OnContentUnlocked(content, true);
    bus_->Publish(BusEvents::EventContentUnlocked(&content));
}

void ContentManager::RevokeUnlock(const std::string& contentKey) {
    // Find throws on an unknown key, so a bad key changes nothing and publishes nothing.
    const ContentConfig& content = Find(contentKey, "RevokeUnlock");
    saveData_->RemoveUnlocked(contentKey);
    gloryRoad_->OnContentUnlocked(content, false);
    bus_->Publish(BusEvents::EventContentUnlockRevoked(&content));
}

void ContentManager::Visit(const std::string& contentKey) {
    const ContentConfig& content = Find(contentKey, "Visit");
    saveData_->AddVisited(contentKey);
    bus_->Publish(BusEvents::EventContentVisited(&content));
}

ReminderModeType ContentManager::ContentToModeType(const ContentConfig& content) const {
    ReminderModeType mode = ReminderModeType::NONE;
    // The lookup compares addresses: a copy of a row, even with the same key, gives NONE.
    return aliases_.TryGetValue(&content, mode) ? mode : ReminderModeType::NONE;
}

bool ContentManager::IsModeUnlocked(ReminderModeType mode) {
    // A mode without an entry in the map, NONE included, has no row and so counts as locked;
    // IsModeVisited likewise gives false.
    const ContentConfig* content = ContentOf(mode);
    return content != nullptr && IsUnlocked(*content);
}

bool ContentManager::IsModeVisited(ReminderModeType mode) {
    const ContentConfig* content = ContentOf(mode);
    return content != nullptr && IsVisited(*content);
}

const ContentConfig* ContentManager::ContentOf(ReminderModeType mode) const {
    // The map runs from row to mode, so the reverse lookup scans it. BuildAliases adds each mode
    // once, so the first match is the only one.
    for (auto&& entry : aliases_) {
        if (entry.second == mode) return entry.first;
    }
    return nullptr;
}

const ContentConfig& ContentManager::Find(const std::string& contentKey, const char* operation) const {
    Model::Configs::ConfigTable<ContentConfig>* table = configManager_->ContentTable();
    ContentConfig* content = nullptr;
    // A missing table, an unknown key and a null row all end in the same exception; the operation
    // serves only to tell the callers apart in its message.
    if (table == nullptr || !table->TryGetValue(contentKey, content) || content == nullptr) {
        throw Ember::GameLogicMetaException(
            Ember::Format("Content key ({0}) is not found: {1}", operation, contentKey));
    }
    return *content;
}

}  // namespace Meta::Managers
