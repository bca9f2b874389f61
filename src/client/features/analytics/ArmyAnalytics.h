#pragma once
// The army reports: units gained, upgraded and removed, hero talents, the active hero and its
// position. A unit's source comes from the owner fields the granting services filed.

#include <cstdint>
#include <string>

#include "client/core/AnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class EventHeroProgressAdded;
class EventSquadGained;
class EventHeroUpgraded;
class EventSquadUpgraded;
class EventSquadUpgradedMergeAll;
class EventSquadRemoved;
class EventHeroTalentLevelChanged;
class EventHeroActivated;
class EventHeroPositionChanged;
}  // namespace Meta::Managers

namespace Model::Configs {
class IUnit;
}

namespace Client::Analytics {

class ArmyAnalytics final {
public:
    ArmyAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~ArmyAnalytics();
    ArmyAnalytics(const ArmyAnalytics&) = delete;
    ArmyAnalytics& operator=(const ArmyAnalytics&) = delete;

    void SubscribeNewUnit();
    void SubscribeHeroTalents();
    void SubscribeSquads();
    void SubscribeHeroUpgraded();
    void SubscribeHeroActivated();
    void SubscribeHeroPositionChanged();
    void SubscribeSquadRemoved();

    void OnHeroProgressChanged(const Meta::Managers::EventHeroProgressAdded& event);
    void OnEventTroopGained(const Meta::Managers::EventSquadGained& event);
    void OnHeroUpgraded(const Meta::Managers::EventHeroUpgraded& event);
    void OnSquadUpgraded(const Meta::Managers::EventSquadUpgraded& event);
    void OnSquadUpgradedMergeAll(const Meta::Managers::EventSquadUpgradedMergeAll& event);
    void OnSquadRemoved(const Meta::Managers::EventSquadRemoved& event);
    void OnEventHeroTalentLevelChanged(const Meta::Managers::EventHeroTalentLevelChanged& event);
    void OnHeroActivated(const Meta::Managers::EventHeroActivated& event);
    void OnHeroPositionChanged(const Meta::Managers::EventHeroPositionChanged& event);

    void ReportNewUnit(const std::string& unitKey, int32_t level, int32_t count);
    void ReportHeroUpgraded(const std::string& heroKey, int32_t level);
    void ReportTroopUpgraded(const std::string& troopKey, int32_t level);

private:
    // Nothing for no unit or no stats at level.
    void ReportUnitEvent(const std::string& eventName, const Model::Configs::IUnit* unit, const std::string& unitType,
                         int32_t level);
    // False when the unit has no stats at level.
    static bool UnitFields(const Model::Configs::IUnit& unit, const std::string& unitType, int32_t level,
                           AnalyticsPayload& payload);

    AnalyticsManager& manager_;
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    uint32_t subscribed_ = 0;
};

}  // namespace Client::Analytics
