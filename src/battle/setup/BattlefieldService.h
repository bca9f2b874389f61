#pragma once
// Builds the battlefield from the two army factories, activates it when the war starts and, as
// the sixth battle system, lets every unit act once per step: a special ability, else its
// default attack, then move or stop. Kills, mind control, stat changes and the end of the
// battle time become count changes, disposals and the finish of the battle.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/kernel/IBaseSystem.h"
#include "battle/kernel/IBattlefieldActivity.h"
#include "battle/setup/BattleContext.h"
#include "battle/world/ArmiesCreationResult.h"
#include "battle/world/Battlefield.h"

namespace BusEvents {
class EventBattleTimePassed;
}

namespace Battle {

class AttackStateUpdater;
class BattleBossManager;
class BattleTimerService;
class BattlefieldAbilityUpdater;
class BattlefieldOwner;
class DeathSettingsSharedDataRegistry;
class EventStatChanged;
class EventUnitKilled;
class EventUnitStatusMindControl;
class IAnimationService;
class IBattleReportService;
class IBattleServiceBus;
class IMoveService;
class SpecialAttackStateUpdater;
class Unit;

class BattlefieldService : public virtual IBaseSystem,
                           public virtual IServiceLocationTear,
                           public virtual IBattlefieldActivity {
public:
    // The owner's current battlefield, or null.
    virtual Battlefield* CurrentBattlefield() const;
    bool IsBattlefieldActive() const override {
        const Battlefield* battlefield = CurrentBattlefield();
        return battlefield != nullptr && battlefield->IsActive();
    }

    // A new battlefield with both armies, each factory building from the battle record: both
    // are made before any unit is added, and the player's units are added first.
    virtual ArmiesCreationResult CreateArmies(const Meta::Modes::BattleInfo& battleInfo,
                                              const std::shared_ptr<IArmyFactory>& playerArmyFactory,
                                              const std::shared_ptr<IArmyFactory>& enemyArmyFactory,
                                              const std::shared_ptr<IFinishBattleCriteria>& finishCriteria,
                                              const std::shared_ptr<IStartBattleCriteria>& startCriteria,
                                              const BattlefieldAbilities& battlefieldAbilities);
    // Throws without a current battlefield.
    virtual void Activate();
    bool IsCanStartBattle() const;
    // Disposes the killed units still waiting and the current battlefield's units; the owner
    // then holds no battlefield.
    virtual void FreeResources();

    void Initialize(IServiceLocator& locator) override;
    void TearDown() override;
    void UpdateSystem() override { UpdateService(); }
    int32_t GetSystemHashCode() override { return 0; }
    void Dispose() override {}
    std::string_view GetSystemTypeName() const override;

private:
    void UpdateService();
    void CheckFinish();
    void Finish(CharacterGroup winner);
    void OnUnitKilled(const EventUnitKilled& event);
    void OnUnitMindControlled(const EventUnitStatusMindControl& event);
    void OnBattleTimePassed(const BusEvents::EventBattleTimePassed& event);
    void OnStatChanged(const EventStatChanged& event);
    static std::shared_ptr<UnitArmy> CreateArmy(const std::shared_ptr<IArmyFactory>& factory,
                                                const Meta::Modes::BattleInfo& battleInfo, const char* name);

    std::shared_ptr<IMoveService> moveService_;
    std::shared_ptr<AttackStateUpdater> attackStateUpdater_;
    std::shared_ptr<SpecialAttackStateUpdater> specialAttackStateUpdater_;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
    std::shared_ptr<IBattleReportService> battleReportService_;
    std::shared_ptr<IAnimationService> animationService_;
    std::shared_ptr<BattlefieldAbilityUpdater> battlefieldAbilityUpdater_;
    std::shared_ptr<BattleTimerService> timerService_;
    std::vector<Unit*> tempRemove_;
    std::vector<Unit*> killed_;
    std::shared_ptr<IBattleServiceBus> serviceBus_;
    IServiceLocator* serviceLocator_ = nullptr;
    std::shared_ptr<BattleBossManager> battleBossManager_;
    std::shared_ptr<DeathSettingsSharedDataRegistry> deathSettings_;
    std::vector<Unit*> tempUnits_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattlefieldService, "Battle.BattlefieldService")
