/*
 * Tracks the races announced by the server in the save data and pays out their points, entrance
 * chests and level rewards. Each saved race joins a server id to a config key; the service finds
 * the entry by the first and the rules by the second. It reads no clock: callers pass the
 * timestamp that the activity and expiry tests compare with the saved times. Initialize only
 * stores the locator, and the services behind it are fetched and cached on first use.
 */
#include "meta/progression/RaceService.h"

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "config/IConfigManager.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/RaceConfig.h"
#include "config/economy/RacePointConfig.h"
#include "config/economy/RewardChestConfig.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/economy/GachaRewardManager.h"
#include "meta/economy/ServiceRequire.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/TroopsAcquireSourceNames.h"
#include "meta/state/ISaveDataProvider.h"
#include "records/progression/RaceSaveData.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"

namespace Meta::Managers {

using SaveData::Race::RaceSaveData;
using SaveData::Race::RaceServiceSaveDataEntry;

void RaceService::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
}

// The cached pointer refers to a record owned by the save data, so that record must stay in place
// for as long as this service is used.
RaceSaveData& RaceService::Save() {
    if (saveData_ == nullptr) {
        saveData_ = &Detail::Require<SaveData::ISaveDataProvider>(*serviceLocator_)->GetRequired<RaceSaveData>();
    }
    return *saveData_;
}

Model::Configs::IConfigManager& RaceService::Config() {
    if (configManager_ == nullptr) configManager_ = Detail::Require<Model::Configs::IConfigManager>(*serviceLocator_);
    return *configManager_;
}

Core::Bus::IBusPublisher& RaceService::Bus() {
    if (bus_ == nullptr) bus_ = Detail::Require<Core::Bus::IBusPublisher>(*serviceLocator_);
    return *bus_;
}

// The result points into the Races vector. Adding or removing a race can invalidate it, so it must
// not be kept across Activate or RemoveExpiredRaces.
RaceServiceSaveDataEntry* RaceService::Find(const std::string& raceId) {
    for (RaceServiceSaveDataEntry& entry : Save().Races) {
        if (entry.RaceId == raceId) return &entry;
    }
    return nullptr;
}

// The query methods use this and throw ArgumentException for an unknown id, while the two Receive
// methods call Find and throw GameLogicMetaException.
RaceServiceSaveDataEntry& RaceService::Require(const std::string& raceId) {
    RaceServiceSaveDataEntry* entry = Find(raceId);
    if (entry == nullptr) throw Ember::ArgumentException("Server race id " + raceId + " is not registered");
    return *entry;
}

void RaceService::PublishChanged() {
    std::vector<std::string> ids;
    for (const RaceServiceSaveDataEntry& entry : Save().Races) ids.push_back(entry.RaceId.value_or(std::string()));
    Bus().Publish(BusEvents::EventRaceChanged(std::move(ids)));
}

// The config key is checked even when the race is already saved. A repeated server id keeps its
// first times and group, so the new arguments are dropped, yet the change event is still
// published.
void RaceService::Activate(const std::string& configId, const std::string& serverId, int64_t startAt,
                           int64_t finishAt, int32_t announceDuration, int32_t groupIndex) {
    Model::Configs::RaceConfig* row = nullptr;
    const auto* table = Config().RaceTable();
    if (table == nullptr || !table->TryGetValue(configId, row) || row == nullptr) {
        throw Ember::GameLogicMetaException("Can't find race with key: " + configId);
    }
    if (Find(serverId) == nullptr) {
        RaceServiceSaveDataEntry entry;
        entry.RaceId = serverId;
        entry.RaceConfigId = configId;
        entry.StartAt = startAt;
        entry.FinishAt = finishAt;
        entry.AnnounceDuration = announceDuration;
        entry.GroupIndex = groupIndex;
        Save().Races.push_back(std::move(entry));
    }
    PublishChanged();
}

// Works in two steps: it collects the running races that count this source, then looks up one
// point value shared by them all. It returns false, with nothing awarded or published, when no
// race qualifies or no point row matches.
bool RaceService::Add(const Progression::TroopsAcquireData& data, int64_t timestamp) {
    const std::string_view sourceName = Progression::TroopsAcquireSourceName(data.Source);
    std::vector<std::string> affected;
    for (const RaceServiceSaveDataEntry& entry : Save().Races) {
        const std::string raceId = entry.RaceId.value_or(std::string());
        if (!IsRaceActive(timestamp, raceId)) continue;
        const Model::Configs::RaceConfig& race = GetRaceConfig(raceId);
        // A race lists the activities it counts by name, so the source must be turned into its
        // name before the comparison.
        if (std::find(race.Activities.begin(), race.Activities.end(), sourceName) != race.Activities.end()) {
            affected.push_back(raceId);
        }
    }
    if (affected.empty()) return false;

    // From here on data.TroopsLevelConfig is dereferenced without a test, so the caller must
    // supply it whenever a race is affected.
    const Model::Configs::TroopsConfig* troop = data.TroopsLevelConfig->TroopIdRef();
    const Model::Configs::RarityConfig* rarity = troop != nullptr ? troop->RarityIdRef() : nullptr;
    const Model::Configs::RacePointConfig* pointsRow = nullptr;
    if (const auto* table = Config().RacePointTable()) {
        for (auto&& [key, row] : *table) {
            // Rarity rows are compared by address, which relies on both references leading to the
            // same table object. The first row with an equal level wins.
            if (row->RarityIdRef() == rarity && row->Level() == data.TroopsLevelConfig->Level()) {
                pointsRow = row;
                break;
            }
        }
    }
    if (pointsRow == nullptr) return false;

    // The row's points are for one troop: a row worth 5 with a Count of 3 gives 15.
    const int32_t points = pointsRow->Points() * data.Count;
    if (watcher_ == nullptr) watcher_ = Detail::Require<IRacePointWatcher>(*serviceLocator_);
    // The loop must precede the publish, which moves the list of ids away. It also means the
    // points are already with the watcher when listeners are told.
    for (const std::string& raceId : affected) watcher_->Add(raceId, points);
    Bus().Publish(BusEvents::EventRaceAddPoints(std::move(affected), data.Source, points));
    return true;
}

// The entry, the flag, the config and the chest are all checked before anything is granted.
void RaceService::ReceiveChest(const std::string& raceId) {
    RaceServiceSaveDataEntry* entry = Find(raceId);
    if (entry == nullptr) throw Ember::GameLogicMetaException("No active race found: " + raceId);
    if (entry->IsChestReceived) throw Ember::GameLogicMetaException("Reward chest is already gathered");
    const Model::Configs::RaceConfig& race = GetRaceConfig(raceId);
    const Model::Configs::RewardChestConfig* chest = race.EntranceChestIdRef();
    if (chest == nullptr) {
        throw Ember::GameDesignException("Race " + race.Key() + " has no entrance chest");
    }
    if (analytics_ == nullptr) analytics_ = Detail::Require<IAnalyticsManager>(*serviceLocator_);
    if (gacha_ == nullptr) gacha_ = Detail::Require<GachaRewardManager>(*serviceLocator_);
    analytics_->AddPayloadField(IAnalyticsManager::OwnerOf(*chest), PayloadProperty::source,
                                std::string("race_announce"));
    gacha_->AddChest(*chest, 1, Progression::TroopsAcquireSource::Race);
    // Set only after AddChest returns, so an exception there leaves the chest still marked as not
    // received. Later calls for this race are then refused by the flag.
    entry->IsChestReceived = true;
    Bus().Publish(BusEvents::EventRaceChest(raceId));
}

// The level is a position counted from 1 in the list that GetLevels sorts. With 5 levels, 1 reads
// index 0 and 5 reads index 4, while 0 and 6 throw.
void RaceService::ReceiveReward(const std::string& raceId, int32_t level) {
    RaceServiceSaveDataEntry* entry = Find(raceId);
    if (entry == nullptr) throw Ember::GameLogicMetaException("No active race found: " + raceId);
    if (std::find(entry->GatheredRewards.begin(), entry->GatheredRewards.end(), level) != entry->GatheredRewards.end()) {
        throw Ember::GameLogicMetaException(Ember::Format("Reward is already gathered: {0}", level));
    }
    const std::vector<const Model::Configs::RouletteLevelConfig*> levels = GetLevels(GetRaceConfig(raceId));
    if (level < 1 || level > static_cast<int32_t>(levels.size())) {
        throw Ember::GameLogicMetaException(Ember::Format("Level {0} is not exists", level));
    }
    const Model::Configs::IRewardLine* reward = levels[static_cast<size_t>(level - 1)]->RewardIdRef();
    if (reward == nullptr) {
        throw Ember::GameDesignException("Race level " + levels[static_cast<size_t>(level - 1)]->Key() +
                                         " has no reward");
    }
    // CheckReward runs first so that it can refuse by throwing before anything is granted. The
    // level is recorded last, so a failure in either call leaves it ungathered.
    reward->CheckReward(*serviceLocator_, Progression::RewardLineSource::Race, level);
    reward->Reward(*serviceLocator_, Progression::RewardLineSource::Race, level);
    entry->GatheredRewards.push_back(level);
}

// Gives the phase of a race. With StartAt 100, AnnounceDuration 20 and FinishAt 200, timestamp 100
// is still before the race, 101 to 119 is the announcement, 120 to 199 is active, and 200 is over.
// AnnounceDuration must be in the same unit as the timestamps.
bool RaceService::IsRaceActive(int64_t timestamp, const std::string& raceId, bool& isAnnounce) {
    const RaceServiceSaveDataEntry& entry = Require(raceId);
    isAnnounce = false;
    if (timestamp <= entry.StartAt) return false;
    isAnnounce = timestamp < entry.StartAt + entry.AnnounceDuration;
    return timestamp < entry.FinishAt && !isAnnounce;
}

// The reference points into the Races vector, so it is valid only until a race is added or
// removed.
const RaceServiceSaveDataEntry& RaceService::GetRace(const std::string& raceId) { return Require(raceId); }

std::string RaceService::GetRaceConfigId(const std::string& raceId) {
    return Require(raceId).RaceConfigId.value_or(std::string());
}

int64_t RaceService::GetFinishAt(const std::string& raceId) { return Require(raceId).FinishAt; }

// The same sum that IsRaceActive uses, so this is the first timestamp at which the race can be
// active.
int64_t RaceService::GetAnnounceFinishAt(const std::string& raceId) {
    const RaceServiceSaveDataEntry& entry = Require(raceId);
    return entry.StartAt + entry.AnnounceDuration;
}

bool RaceService::IsChestGathered(const std::string& raceId) { return Require(raceId).IsChestReceived; }

// The level is not checked against the race's levels: a number that does not exist simply gives
// false.
bool RaceService::IsRewardGathered(const std::string& raceId, int32_t level) {
    const std::vector<int32_t>& gathered = Require(raceId).GatheredRewards;
    return std::find(gathered.begin(), gathered.end(), level) != gathered.end();
}

RaceService::RaceEntry RaceService::GetRaceEntry(const std::string& raceId) {
    const RaceServiceSaveDataEntry& entry = Require(raceId);
    return RaceEntry{entry.RaceId.value_or(std::string()), entry.GroupIndex};
}

// Throws ArgumentException both for an unknown race and for a saved race whose config row is gone
// from the table.
const Model::Configs::RaceConfig& RaceService::GetRaceConfig(const std::string& raceId) {
    const std::string configId = GetRaceConfigId(raceId);
    Model::Configs::RaceConfig* row = nullptr;
    const auto* table = Config().RaceTable();
    if (table == nullptr || !table->TryGetValue(configId, row) || row == nullptr) {
        throw Ember::ArgumentException("Race config id " + configId + " is not found");
    }
    return *row;
}

// The order decides what a level number means: rows with RollAmount 30, 10 and 20 become levels 3,
// 1 and 2. The stable sort keeps table order for equal amounts. A race without a link gets an
// empty list, and ReceiveReward then rejects every level.
std::vector<const Model::Configs::RouletteLevelConfig*> RaceService::GetLevels(const Model::Configs::RaceConfig& race) {
    std::vector<const Model::Configs::RouletteLevelConfig*> levels;
    const std::optional<std::string> link = race.RouletteLinkId();
    if (const auto* table = Config().RouletteLevelTable(); table != nullptr && link.has_value()) {
        for (auto&& [key, row] : *table) {
            if (row->RouletteLinkId() == link) levels.push_back(row);
        }
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const auto* a, const auto* b) { return a->RollAmount() < b->RollAmount(); });
    return levels;
}

// Returns every saved race without looking at the time, so races still being announced or already
// finished are included until they are removed.
std::vector<RaceService::RaceEntry> RaceService::GetActiveRaces() {
    std::vector<RaceEntry> races;
    for (const RaceServiceSaveDataEntry& entry : Save().Races) {
        races.push_back(RaceEntry{entry.RaceId.value_or(std::string()), entry.GroupIndex});
    }
    return races;
}

bool RaceService::Contains(const std::string& raceId) { return Find(raceId) != nullptr; }

// Expiry is strict and must match the test in RemoveExpiredRaces. With FinishAt 200 a race stops
// being active at 200 but counts as expired only from 201.
bool RaceService::AnyExpiredRace(int64_t timestamp) {
    const auto& races = Save().Races;
    return std::any_of(races.begin(), races.end(), [&](const auto& entry) { return entry.FinishAt < timestamp; });
}

// The change event is published even when no race was removed; AnyExpiredRace lets a caller test
// for that first.
void RaceService::RemoveExpiredRaces(int64_t timestamp) {
    auto& races = Save().Races;
    races.erase(std::remove_if(races.begin(), races.end(), [&](const auto& entry) { return entry.FinishAt < timestamp; }),
                races.end());
    PublishChanged();
}

bool RaceService::AnyChestAvailable(int64_t timestamp) {
    for (const RaceServiceSaveDataEntry& entry : Save().Races) {
        if (!entry.IsChestReceived && IsRaceActive(timestamp, entry.RaceId.value_or(std::string()))) return true;
    }
    return false;
}

// Moves only the end time and publishes nothing. The entry stays saved until RemoveExpiredRaces
// runs with a timestamp later than the one set here.
void RaceService::CheatSetExpirationTime(const std::string& raceId, int64_t timestamp) {
    Require(raceId).FinishAt = timestamp;
}

}  // namespace Meta::Managers
