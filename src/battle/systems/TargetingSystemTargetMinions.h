#pragma once
// Targeting of the boss fight's minion phase: inactive until a boss ability switches it on.
// While it runs the regular targeting is off and player units may target only the boss's
// minions; once none is left it aims every player unit at the boss and hands back.

#include <memory>
#include <string_view>
#include <vector>

#include "battle/systems/TargetingSystemBase.h"

namespace Battle {

class BattlefieldOwner;
class EventWarManagerWarEnded;
class RangeUnitsKeepDistanceSystem;
class TargetingSystem;
class UnitMoveToBossSystem;

class TargetingSystemTargetMinions : public TargetingSystemBase {
public:
    void Initialize(IServiceLocator& locator) override;
    void Dispose() override;
    std::string_view GetSystemTypeName() const override;

    // The enemy boss, remembered when it is created; null before.
    Unit* BossUnit() const { return _bossUnit; }

    void DisposeUnit(Unit& unit) override;
    void UpdateGroup(Unit& unit) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnUnitCreated(const EventUnitCreated& event) override;
    void OnStatChanged(const EventStatChanged& event) override;

private:
    bool IsCanBeTargeted(const Unit& unit) const;
    void InitializeUnit(Unit& unit);
    void CheckForTurnOff();
    void ClearLists();
    void OnWarEnded(const EventWarManagerWarEnded& event);

    Unit* _bossUnit = nullptr;
    std::vector<Unit*> _possibleEnemies;
    bool _isInProgress = false;
    std::shared_ptr<TargetingSystem> _targetingSystem;
    std::shared_ptr<RangeUnitsKeepDistanceSystem> _rangeUnitsKeepDistanceSystem;
    std::shared_ptr<UnitMoveToBossSystem> _unitMoveToBossSystem;
    std::shared_ptr<BattlefieldOwner> _battlefieldOwner;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TargetingSystemTargetMinions, "Battle.TargetingSystemTargetMinions")
