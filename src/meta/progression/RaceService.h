#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "meta/progression/TroopsAcquireData.h"
#include "meta/state/INewDayManagerPeon.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
class RaceConfig;
class RouletteLevelConfig;
}  // namespace Model::Configs

namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class GachaRewardManager;
class IAnalyticsManager;
class IRacePointWatcher;
namespace SaveData::Race {
class RaceSaveData;
struct RaceServiceSaveDataEntry;
}  // namespace SaveData::Race

// The server-scheduled races: registration, scoring of troop acquisitions, the entrance chest
// and the level rewards. The points themselves stay with the host's watcher.
class RaceService : public Core::ServiceLocation::IServiceLocation, public INewDayManagerPeon {
public:
    struct RaceEntry {
        std::string RaceServerId;
        int32_t Group = 0;
        friend bool operator==(const RaceEntry&, const RaceEntry&) = default;
    };

    // Dependencies are resolved on first use: stand-ins that only replace Add need none of them.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    bool IsNewDay(int64_t timestamp) override { return AnyExpiredRace(timestamp); }
    void ProcessNewDay(int64_t timestamp) override { RemoveExpiredRaces(timestamp); }

    // Saves a race not saved yet; a known server id keeps its entry. Publishes the saved ids either way.
    void Activate(const std::string& configId, const std::string& serverId, int64_t startAt, int64_t finishAt,
                  int32_t announceDuration, int32_t groupIndex);
    // Counts the troops for the player's races active at timestamp that take their source;
    // false when no race counts them.
    virtual bool Add(const Progression::TroopsAcquireData& data, int64_t timestamp);
    void ReceiveChest(const std::string& raceId);
    // Grants a level of the race's line; the host has already checked the points.
    void ReceiveReward(const std::string& raceId, int32_t level);

    // Scores from StartAt + AnnounceDuration (inclusive) to FinishAt (exclusive).
    bool IsRaceActive(int64_t timestamp, const std::string& raceId, bool& isAnnounce);
    bool IsRaceActive(int64_t timestamp, const std::string& raceId) {
        bool isAnnounce = false;
        return IsRaceActive(timestamp, raceId, isAnnounce);
    }

    const SaveData::Race::RaceServiceSaveDataEntry& GetRace(const std::string& raceId);
    std::string GetRaceConfigId(const std::string& raceId);
    int64_t GetFinishAt(const std::string& raceId);
    int64_t GetAnnounceFinishAt(const std::string& raceId);
    bool IsChestGathered(const std::string& raceId);
    bool IsRewardGathered(const std::string& raceId, int32_t level);
    RaceEntry GetRaceEntry(const std::string& raceId);
    const Model::Configs::RaceConfig& GetRaceConfig(const std::string& raceId);
    // The race's line, ordered by RollAmount (rows of equal amount keep table order).
    std::vector<const Model::Configs::RouletteLevelConfig*> GetLevels(const Model::Configs::RaceConfig& race);
    // Every saved race, in save order, active or not.
    std::vector<RaceEntry> GetActiveRaces();
    bool Contains(const std::string& raceId);
    bool Exists(const std::string& raceId) { return Contains(raceId); }

    bool AnyExpiredRace(int64_t timestamp);
    void RemoveExpiredRaces(int64_t timestamp);
    bool AnyChestAvailable(int64_t timestamp);

    // Virtual so that a test can stand in for the developer hook.
    virtual void CheatSetExpirationTime(const std::string& raceId, int64_t timestamp);

private:
    SaveData::Race::RaceSaveData& Save();
    Model::Configs::IConfigManager& Config();
    Core::Bus::IBusPublisher& Bus();
    SaveData::Race::RaceServiceSaveDataEntry* Find(const std::string& raceId);
    SaveData::Race::RaceServiceSaveDataEntry& Require(const std::string& raceId);
    void PublishChanged();

    Core::ServiceLocation::IServiceLocator* serviceLocator_ = nullptr;
    SaveData::Race::RaceSaveData* saveData_ = nullptr;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> bus_;
    std::shared_ptr<IRacePointWatcher> watcher_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<GachaRewardManager> gacha_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::RaceService, "Meta.Managers.RaceService")
