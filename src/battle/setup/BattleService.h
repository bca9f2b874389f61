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
    ~BattleService() override;

    void Initialize(IServiceLocator& locator) override;

    const Meta::Modes::BattleInfo* GetBattleInfo() const override;
    CharacterGroup WinnerGroup() const override { return _winnerGroup; }
    void SetWinnerGroup(CharacterGroup group) { _winnerGroup = group; }
    Meta::Modes::BattleMode CurrentBattleMode() const override;
    bool IsWarRunning() const override;
    bool IsReadyToStart() const;
    Meta::Modes::ArenaBattleType CurrentArenaBattleType() const;
    // Requires a context.
    int32_t MoneyRewardFromBattle() const;
    int32_t PlayerUnitsCount() const override { return GetUnitCount(CharacterGroup::Player); }
    int32_t EnemyUnitsCount() const override { return GetUnitCount(CharacterGroup::Enemy); }
    int32_t GetUnitCount(CharacterGroup group) const;
    FixMath::F64Vec3 FlagPosition() const override { return _flagPosition; }
    void SetFlagPosition(FixMath::F64Vec3 position) override { _flagPosition = position; }
    AbstractWarModeController* CurrentController() const { return _currentController; }
    void SetCurrentController(AbstractWarModeController* controller) { _currentController = controller; }
    const std::shared_ptr<BattleContext>& Context() const { return _context; }

    void SetupContext(std::shared_ptr<BattleContext> context) override;
    virtual void ResetArmy(bool switchScreen);
    void CreateArmies();
    void StartWar() override;
    virtual BattleResult EndWar(CharacterGroup winner);
    void WinWar(CharacterGroup winner);
    BattleResult CancelWar() override;
    void FreeResources() override;
    int32_t GetGoldForUnit(const Unit& unit) const;

    void OnUnitKilled(const EventUnitKilled& event);
    void OnBattleFinished(const EventBattleFinished& event);

protected:
    std::shared_ptr<BattleContext> _context;
    std::shared_ptr<BattlefieldService> _battlefieldService;
    std::shared_ptr<LocationWrap> _locationWrap;
    std::shared_ptr<IBattleServiceBus> _bus;
    std::shared_ptr<ILogger> _log;
    std::shared_ptr<BattleRandom> _battleRandom;
    std::shared_ptr<BattleBossManager> _battleBossManager;
    std::shared_ptr<IWallClock> _clock;

private:
    void Finish(CharacterGroup winner);

    CharacterGroup _winnerGroup = CharacterGroup::Player;
    AbstractWarModeController* _currentController = nullptr;
    FixMath::F64Vec3 _flagPosition;
    Utils::OrderedCollections::OrderedDictionary<Meta::Modes::BattleMode, std::shared_ptr<AbstractWarModeController>>
        _controllers;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::BattleService, "Battle.BattleService")
