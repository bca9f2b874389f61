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
    Unit* BossUnit() const { return bossUnit_; }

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

    Unit* bossUnit_ = nullptr;
    std::vector<Unit*> possibleEnemies_;
    bool isInProgress_ = false;
    std::shared_ptr<TargetingSystem> targetingSystem_;
    std::shared_ptr<RangeUnitsKeepDistanceSystem> rangeUnitsKeepDistanceSystem_;
    std::shared_ptr<UnitMoveToBossSystem> unitMoveToBossSystem_;
    std::shared_ptr<BattlefieldOwner> battlefieldOwner_;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::TargetingSystemTargetMinions, "Battle.TargetingSystemTargetMinions")
