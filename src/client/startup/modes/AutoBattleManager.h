#pragma once
// Auto battle: while the switch is on, each won campaign or missions battle spends one ticket
// and the next battle of the mode is set up and started by itself two seconds of real time
// after the result popup opened. A scene singleton; main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "battle/kernel/BattleResult.h"
#include "client/core/Cancellation.h"
#include "client/core/IAutoBattle.h"
#include "client/core/SceneSingleton.h"
#include "client/core/Task.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/BattleMode.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class CurrencyAlias;
class IPlayerWalletManager;
}  // namespace Meta::Managers
namespace Meta::Managers::Missions2 {
class MissionsManager2;
}

namespace Client {
class IMissionsManager2Client;
}

namespace Client::Managers {

class LevelServiceClient;

class AutoBattleManager final : public SceneSingleton<AutoBattleManager>, public IAutoBattle {
public:
    static constexpr double RestartDelaySeconds = 2.0;

    // What the manager reads of and does to the battle and the screens; the defaults reach the
    // battle service client, the screen controller, the game state and the UI manager.
    struct Doors {
        std::function<Meta::Modes::BattleMode()> CurrentBattleMode;
        std::function<bool()> IsReadyToStart;
        // The top-level screen is the battle screen with its battle-settings panel showing.
        std::function<bool()> IsBattleSettingsShown;
        std::function<void()> ShowBattleSettings;
        // The battle panel and the Battle game state, which starts the prepared war.
        std::function<void()> StartWar;
        std::function<void()> CloseAllPopupsAndWindows;
        // Empty: the missions rules answer for the missions client's current difficulty.
        std::function<bool()> IsNextMissionsLevelAvailable;
    };

    AutoBattleManager();
    ~AutoBattleManager() override;
    static const Platform::SerializedMembers<AutoBattleManager>& Serialized();

    // Resolves the campaign client, the missions rules and client, the wallet and the aliases.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator);
    void SetDoors(Doors doors) { doors_ = std::move(doors); }

    bool IsEnabled() const override { return isEnabled_; }
    // At most one change per engine frame.
    void SetIsEnabled(bool value) override;
    int32_t AddEnabledChanged(std::function<void()> handler) override;
    void RemoveEnabledChanged(int32_t handle) override;

    int32_t TicketCount() const override;
    bool IsAvailable() const override;

    // The result popup shows a result.
    void OnBattleEnded(const Battle::BattleResult& result);
    void StopAutoBattle() { SetIsEnabled(false); }
    // Ends a pending restart.
    void Stop() override;

protected:
    void OnCreate() override;

private:
    Tasks::Task<void> StartAutoBattleRoutine(Tasks::CancellationToken token);
    void StartWar();

    int32_t setFrame_ = -1;
    bool isEnabled_ = false;
    std::optional<Tasks::CancellationTokenSource> startAutoBattleRoutine_;
    std::map<int32_t, std::function<void()>> enabledChanged_;
    int32_t nextHandle_ = 0;
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    std::shared_ptr<LevelServiceClient> levelService_;
    std::shared_ptr<Meta::Managers::Missions2::MissionsManager2> missionsManager2_;
    std::shared_ptr<IMissionsManager2Client> missionsManagerClient_;
    Doors doors_;
};

}  // namespace Client::Managers

EMBER_TYPE_NAME(Client::Managers::AutoBattleManager, "Client.Managers.AutoBattleManager")
