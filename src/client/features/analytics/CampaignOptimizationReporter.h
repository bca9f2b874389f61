#pragma once
// Early progress milestones for tuning acquisition campaigns: four kinds of progress are
// counted in the device preferences, and a count that reaches one of its configured values is
// sent as a named event to the app analytics service and the attribution SDK. Only installs
// that first reach the reporter below campaign level 2 are tracked; the choice is kept.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/SettingsAssets.h"
#include "platform/resources/SerializedMembers.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class EventLevelCompleted;
class EventSquadUpgraded;
class EventSquadUpgradedMergeAll;
class EventHeroUpgraded;
class EventHeroProgressChanged;
}  // namespace Meta::Managers

namespace Client {

enum class CampaignOptimizationEventType : int32_t {
    CampaignLevelFinish = 0,
    HeroUpgrade = 1,
    TroopUpgrade = 2,
    HeroShardAdded = 3,
};

std::string_view CampaignOptimizationEventTypeName(CampaignOptimizationEventType type);

class CampaignOptimizationSettingsBlock {
public:
    const std::vector<int32_t>& Values() const { return values_; }
    const std::string& EventNameFormat() const { return eventNameFormat_; }
    // The largest value, computed once.
    int32_t MaxValue() const;

    std::vector<int32_t> values_;
    std::string eventNameFormat_;
    static const Platform::SerializedMembers<CampaignOptimizationSettingsBlock>& Serialized();

private:
    mutable int32_t maxValue_ = -1;
};

class CampaignOptimizationSettings final : public FixedPathSettingsAssetSingleton<CampaignOptimizationSettings> {
public:
    ~CampaignOptimizationSettings() override;
    // Blocks by the event type's name.
    const std::vector<std::pair<std::string, CampaignOptimizationSettingsBlock>>& CampaignLevels() const {
        return counters_;
    }

    std::vector<std::pair<std::string, CampaignOptimizationSettingsBlock>> counters_;
    static const Platform::SerializedMembers<CampaignOptimizationSettings>& Serialized();
    // Makes the asset type known to the resource store; once.
    static void RegisterType();
};

class CampaignOptimizationReporter final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr const char* TrackingEnabledKey = "CampaignOptimizationIsTracking";
    static constexpr const char* CounterKeyFormat = "CampaignOptimizationCounter_{0}";

    // By default the campaign level is the level service's.
    CampaignOptimizationReporter();
    explicit CampaignOptimizationReporter(std::function<int32_t()> currentLevel);
    ~CampaignOptimizationReporter() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override;

    const CampaignOptimizationSettingsBlock& GetSettings(CampaignOptimizationEventType type) const;
    int32_t GetCounterValue(CampaignOptimizationEventType type);
    void SetCounterValue(CampaignOptimizationEventType type, int32_t value);
    bool IsTrackingEnabled() const;
    bool ShouldTrackData(int32_t counter, int32_t maximum) const;
    const std::string& GetPlayerPrefsKey(CampaignOptimizationEventType type);

    // One occurrence of the type.
    void HandleEvent(CampaignOptimizationEventType type);

private:
    void SendEvent(const std::string& name);
    void Unsubscribe();

    void OnLevelCompleted(const Meta::Managers::EventLevelCompleted& event);
    void OnSquadUpgraded(const Meta::Managers::EventSquadUpgraded& event);
    void OnSquadUpgradedMergeAll(const Meta::Managers::EventSquadUpgradedMergeAll& event);
    void OnHeroUpgraded(const Meta::Managers::EventHeroUpgraded& event);
    void OnHeroProgressChanged(const Meta::Managers::EventHeroProgressChanged& event);

    std::function<int32_t()> currentLevel_;
    std::map<CampaignOptimizationEventType, std::string> playerPrefsKeyCache_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CampaignOptimizationSettingsBlock, "Client.CampaignOptimizationSettingsBlock")
EMBER_TYPE_NAME(Client::CampaignOptimizationSettings, "Client.CampaignOptimizationSettings")
EMBER_TYPE_NAME(Client::CampaignOptimizationReporter, "Client.CampaignOptimizationReporter")
