#pragma once
// The battle's statistics on the device: per battle a rundown of the player's and the enemy's
// side, one record per squad, filled by a fixed list of handlers on the battle bus while the war
// runs. The result and report windows read the last rundown until the next session starts.
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "battle/world/IBattleReportService.h"
#include "client/battle/effects/BattleReportHandlers.h"
#include "client/battle/effects/BattleReportSession.h"
#include "client/battle/service/BattleServiceHooks.h"

namespace Battle {
class EventWarManagerWarStarted;
class EventWarManagerWarEnded;
}  // namespace Battle

namespace Client {

class BattleReportService final : public virtual Battle::IBattleReportService,
                                  public virtual Battle::IServiceLocation,
                                  public IBattleReportSessions {
public:
    BattleReportService();
    ~BattleReportService() override;

    void Initialize(Battle::IServiceLocator& locator) override;

    void StartNewSession(Battle::IBattleReportServiceSessionStarter& starter) override;
    // The battle's location is ready: the mode's starter sees the context.
    void UpdateContext(const Battle::BattleContext& context) override;

    // A hero or a boss gets its special record.
    void RegisterUnit(const Battle::Unit& unit, Battle::BattleReportUnitType unitType) override;
    void RegisterGuid(const std::string& guid, int32_t squadId, const std::string& key, Battle::CharacterGroup group,
                      Battle::BattleReportUnitType unitType) override;

    // Null before the first session.
    BattleReportSession* GetSession(Battle::CharacterGroup group) const;
    bool IsSessionActive() const { return currentRundown_ != nullptr; }

    // The engine's scaled game clock by default.
    void SetGameTime(std::function<float()> gameTime) { services_.GameTime = std::move(gameTime); }

    void OnWarStarted(const Battle::EventWarManagerWarStarted& event);
    void OnWarEnded(const Battle::EventWarManagerWarEnded& event);

private:
    Battle::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<Battle::IBattleServiceBus> battleServiceBus_;
    BattleReportHandlerServices services_;
    std::vector<std::unique_ptr<IBattleReportHandler>> handlers_;
    std::unique_ptr<BattleReportRundown> currentRundown_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::BattleReportService, "Client.BattleReportService")
