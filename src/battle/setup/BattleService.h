/*
 * Answers queries about the battle from a replaceable shared context and moves it through setup,
 * start and end. The calls go in that order, after Initialize. Winner, flag position and
 * controller pointer are members of the service itself, so they survive a change of context. A
 * subclass can override ResetArmy and EndWar and reach the same services through the protected
 * members.
 */
#pragma once
// The war manager of one battle: sets up a context (reseeding the random source, loading
// boss and location, creating both armies), starts the war, turns the battlefield's finish
// signal into the war's end with a result, cancels a running war and counts kill gold.

#include <cstdint>
#include <memory>

#include "battle/kernel/BattleResult.h"
#include "battle/kernel/Services.h"
#include "battle/setup/BattleContext.h"
#include "battle/setup/WarModeControllers.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/IBattleService.h"
#include "math/F64Vec3.h"
#include "math/OrderedDictionary.h"
#include "records/modes/BattleMode.h"

namespace Battle {

// Declarations are enough here, because these types appear only behind references and shared
// pointers.
class BattleBossManager;
class BattleRandom;
class BattlefieldService;
class IBattleServiceBus;
class IWallClock;
class LocationWrap;
class Unit;
class EventBattleFinished;
class EventUnitKilled;

class BattleService : public IBattleService, public virtual IServiceLocation {
public:
    // Defined in the source file, where the bus and event types it unsubscribes with are complete.
    ~BattleService() override;

    void Initialize(IServiceLocator& locator) override;

    const Meta::Modes::BattleInfo* GetBattleInfo() const override;
    // Player until Finish or the setter stores another group. StartWar and CancelWar leave it
    // alone, so it can still hold an earlier war's winner.
    CharacterGroup WinnerGroup() const override { return winnerGroup_; }
    void SetWinnerGroup(CharacterGroup group) { winnerGroup_ = group; }
    Meta::Modes::BattleMode CurrentBattleMode() const override;
    bool IsWarRunning() const override;
    bool IsReadyToStart() const;
    Meta::Modes::ArenaBattleType CurrentArenaBattleType() const;
    // Requires a context.
    int32_t MoneyRewardFromBattle() const;
    int32_t PlayerUnitsCount() const override { return GetUnitCount(CharacterGroup::Player); }
    int32_t EnemyUnitsCount() const override { return GetUnitCount(CharacterGroup::Enemy); }
    int32_t GetUnitCount(CharacterGroup group) const;
    FixMath::F64Vec3 FlagPosition() const override { return flagPosition_; }
    void SetFlagPosition(FixMath::F64Vec3 position) override { flagPosition_ = position; }
    AbstractWarModeController* CurrentController() const { return currentController_; }
    // Takes no ownership: the controller must stay alive while it is set. The next StartWar
    // overwrites it.
    void SetCurrentController(AbstractWarModeController* controller) { currentController_ = controller; }
    // Refers to the member itself, so copy the pointer to keep a context beyond the next
    // SetupContext.
    const std::shared_ptr<BattleContext>& Context() const { return context_; }

    void SetupContext(std::shared_ptr<BattleContext> context) override;
    virtual void ResetArmy(bool switchScreen);
    void CreateArmies();
    void StartWar() override;
    virtual BattleResult EndWar(CharacterGroup winner);
    void WinWar(CharacterGroup winner);
    BattleResult CancelWar() override;
    void FreeResources() override;
    // Only calculates, and throws without a context; OnUnitKilled adds the amount to the total.
    int32_t GetGoldForUnit(const Unit& unit) const;

    void OnUnitKilled(const EventUnitKilled& event);
    void OnBattleFinished(const EventBattleFinished& event);

protected:
    std::shared_ptr<BattleContext> context_;
    std::shared_ptr<BattlefieldService> battlefieldService_;
    std::shared_ptr<LocationWrap> locationWrap_;
    std::shared_ptr<IBattleServiceBus> bus_;
    std::shared_ptr<ILogger> log_;
    std::shared_ptr<BattleRandom> battleRandom_;
    std::shared_ptr<BattleBossManager> battleBossManager_;
    std::shared_ptr<IWallClock> clock_;

private:
    void Finish(CharacterGroup winner);

    CharacterGroup winnerGroup_ = CharacterGroup::Player;
    AbstractWarModeController* currentController_ = nullptr;
    FixMath::F64Vec3 flagPosition_;
    // Owns the controllers, one per mode. Initialize refills it, which ends the use of pointers
    // handed out by CurrentController.
    Utils::OrderedCollections::OrderedDictionary<Meta::Modes::BattleMode, std::shared_ptr<AbstractWarModeController>>
        controllers_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleService, "Battle.BattleService")
