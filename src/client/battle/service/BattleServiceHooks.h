#pragma once
// What the battle service client reaches outside itself through narrow doors: the location
// switch, the camera rig, the hero points, the battle report, the player's flag, the arena
// opponent, the battle screen, the way back from a battle, and the player's army refill. The
// composition root registers the implementations; a door not registered is skipped where the
// battle can go on without it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"
#include "battle/setup/BattleContext.h"
#include "client/core/Task.h"
#include "platform/math/Vector3.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace Battle {
class AbstractWarModeController;
}

namespace Client {

class CameraSettingsKey;

// A mode's finisher as the client calls it: the rewards come asynchronously, or none.
class IBattleServiceFinisherClient : public Battle::IBattleServiceFinisher {
public:
    using Rewards = std::optional<std::vector<Meta::Modes::MatchReward>>;
    ~IBattleServiceFinisherClient() override;
    virtual Tasks::Task<Rewards> CreateRewardsAsync(Battle::BattleContext& battleContext,
                                                     const Battle::BattleResult& battleResult) = 0;
};

// The battle HUD's army-info source.
class IUIArmyInfoController {
public:
    virtual ~IUIArmyInfoController();
    virtual Meta::Modes::BattleMode CurrentBattleMode() const = 0;
    virtual bool IsWarRunning() const = 0;
    virtual int32_t PlayerUnitsCount() const = 0;
    virtual int32_t EnemyUnitsCount() const = 0;
    virtual Battle::AbstractWarModeController* CurrentController() const = 0;
};

// Switches the 3D location to the mode's and calls back once it is there, before returning.
class IBattleLocationSwitch : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleLocationSwitch() override;
    virtual void SwitchLocation(Meta::Modes::BattleMode mode, const std::function<void()>& onLocationChanged) = 0;
};

// The battle camera rig's targets.
class IBattleCameraTargets : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleCameraTargets() override;
    virtual void SetCameraTargets(const std::shared_ptr<const CameraSettingsKey>& key) = 0;
};

// The hero points of the battlefield.
class IHeroPointsSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IHeroPointsSource() override;
    virtual void EnsureHeroPoints(bool force) = 0;
};

// The battle report's runs.
class IBattleReportSessions : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleReportSessions() override;
    virtual void StartNewSession(Battle::IBattleReportServiceSessionStarter& starter) = 0;
    virtual void UpdateContext(const Battle::BattleContext& context) = 0;
};

// Where the player put the flag on the battlefield, in engine units.
class IPlayerFlagPositionSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IPlayerFlagPositionSource() override;
    virtual Platform::Vector3 FlagPosition() const = 0;
};

// The arena flow's current opponent: its battle token and raw formation JSON.
class IArenaOpponentSource : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IArenaOpponentSource() override;
    virtual std::optional<std::string> OpponentBattleToken() const = 0;
    virtual std::optional<std::string> OpponentFormation() const = 0;
};

// The game screen at its battle-settings panel.
class IBattleScreenSwitch : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleScreenSwitch() override;
    virtual void SwitchScreenToBattleSettings() = 0;
};

// Leaves the battle set-up for where the mode was started from.
class IBattleReturn : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleReturn() override;
    virtual void Return() = 0;
};

// Refills the player's army of a battle record from the player's current state.
class IBattleArmyRefill : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IBattleArmyRefill() override;
    virtual void ResetPlayerArmy(Meta::Modes::BattleInfo& info) = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::IBattleLocationSwitch, "Client.IBattleLocationSwitch")
EMBER_TYPE_NAME(Client::IBattleCameraTargets, "Client.IBattleCameraTargets")
EMBER_TYPE_NAME(Client::IHeroPointsSource, "Client.IHeroPointsSource")
EMBER_TYPE_NAME(Client::IBattleReportSessions, "Client.IBattleReportSessions")
EMBER_TYPE_NAME(Client::IPlayerFlagPositionSource, "Client.IPlayerFlagPositionSource")
EMBER_TYPE_NAME(Client::IArenaOpponentSource, "Client.IArenaOpponentSource")
EMBER_TYPE_NAME(Client::IBattleScreenSwitch, "Client.IBattleScreenSwitch")
EMBER_TYPE_NAME(Client::IBattleReturn, "Client.IBattleReturn")
EMBER_TYPE_NAME(Client::IBattleArmyRefill, "Client.IBattleArmyRefill")
