#pragma once
// The battle reports: the level context set at battle setup, the start and the end of every
// battle with the progress of a lost or left one, the defeat advice, the arena fight start, the
// watch-ad offer, and the tower-capture mode's own start and end.

#include <cstdint>
#include <optional>
#include <string>

#include "client/core/AnalyticsManager.h"
#include "client/core/IBattleAnalyticsSource.h"
#include "client/core/Task.h"
#include "services/IServiceLocator.h"

namespace Battle {
class EventWarManagerWarStarted;
class EventWarManagerWarEnded;
class EventUnitKilled;
class EventAbilityRebirth;
}  // namespace Battle

namespace Model::Configs {
class BsLocationConfig;
}

namespace Client {
class EventGameStateChanged;
class EventReturnedFromBattleSettings;
class EventBattleResultDefeatOptionSelected;
class EventAdsBattleEndClicked;
class EventBrambleSiegeLevelStarted;
class EventBrambleSiegeLevelFinished;
class EventBrambleSiegeLevelLeaved;
}  // namespace Client

namespace Client::Analytics {

class BattleAnalytics final {
public:
    static constexpr const char* StageBattleEnd = "03_battleEnd";
    static constexpr const char* TypeBrambleSiege = "bramble_siege";

    BattleAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~BattleAnalytics();
    BattleAnalytics(const BattleAnalytics&) = delete;
    BattleAnalytics& operator=(const BattleAnalytics&) = delete;

    void SubscribeAds();
    void SubscribeLevelFinish();
    void SubscribeBrambleSiege();
    void SubscribeUnitKilled();
    void SubscribeReturnedFromBattleSettings();
    void SubscribeAbilityRebirth();

    void OnGameStateChanged(const EventGameStateChanged& event);
    void OnStarted(const Battle::EventWarManagerWarStarted& event);
    void OnUnitKilled(const Battle::EventUnitKilled& event);
    void OnAbilityRebirth(const Battle::EventAbilityRebirth& event);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& event);
    void OnReturnedFromBattleSettings(const EventReturnedFromBattleSettings& event);
    void OnBattleResultDefeatOptionSelected(const EventBattleResultDefeatOptionSelected& event);
    void OnEventAdsBattleEndClicked(const EventAdsBattleEndClicked& event);
    void OnEventBrambleSiegeLevelStarted(const EventBrambleSiegeLevelStarted& event);
    void OnEventBrambleSiegeLevelFinished(const EventBrambleSiegeLevelFinished& event);
    void OnEventBrambleSiegeLevelLeaved(const EventBrambleSiegeLevelLeaved& event);

    // The level payload; also the battle statistics window's.
    AnalyticsPayload CreateLevelFinishPayload(const std::string& stageName);
    // p = killed / start * 100 in single precision, halves to even; 0 when the ratio is not finite.
    static int32_t Progress(float killed, float start);

    // The awaited part of the setup report.
    Tasks::Task<void> SetupBattle();

private:
    IBattleAnalyticsSource& Source();
    void ReportFinish(const std::string& result, int32_t progress);
    void EnrichWithArena(AnalyticsPayload& payload);
    void EnrichWithUsersUnit(AnalyticsPayload& payload);
    void EnrichWithHeroTalent(AnalyticsPayload& payload);
    void EnrichWithBattleReport(AnalyticsPayload& payload);
    void EnrichWithUsersInventorySquads(AnalyticsPayload& payload);
    void EnrichWithBattleGUID(AnalyticsPayload& payload);
    AnalyticsPayload CreateBrambleSiegeLevelFinished(const Model::Configs::BsLocationConfig& location, double totalTime);

    AnalyticsManager& manager_;
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    uint32_t subscribed_ = 0;

    float startEnemiesCount_ = 0;
    float killedEnemiesCount_ = 0;
    std::optional<std::string> levelType_;
    int32_t seasonId_ = -1;
    int32_t levelNumber_ = 1;
    std::string gameMode_;
    int32_t totalCurrentModeCount_ = 0;
};

}  // namespace Client::Analytics
