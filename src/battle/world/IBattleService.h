/*
 * Declares, without state or code of its own, the calls by which a war gets its context, is
 * started or cancelled, and is queried for its sides, mode and flag position.
 */
#pragma once
// The war manager as hosts, commands and abilities see it.

#include <cstdint>
#include <memory>

#include "battle/kernel/BattleResult.h"
#include "battle/kernel/Services.h"
#include "battle/world/BattleCommandTargets.h"
#include "battle/world/CharacterGroup.h"
#include "math/F64Vec3.h"
#include "records/modes/BattleInfo.h"
#include "records/modes/BattleMode.h"

namespace Battle {

class BattleContext;

// Virtual inheritance keeps a single IFlagPositionInput in an implementation that reaches it by
// several paths.
class IBattleService : public virtual IFlagPositionInput {
public:
    // The context's input record, or null without a context.
    virtual const Meta::Modes::BattleInfo* GetBattleInfo() const = 0;
    virtual CharacterGroup WinnerGroup() const = 0;
    virtual Meta::Modes::BattleMode CurrentBattleMode() const = 0;
    virtual bool IsWarRunning() const = 0;
    // Passed as a shared pointer, so an implementation can share ownership of the context.
    virtual void SetupContext(std::shared_ptr<BattleContext> context) = 0;
    virtual void StartWar() = 0;
    virtual int32_t PlayerUnitsCount() const = 0;
    virtual int32_t EnemyUnitsCount() const = 0;
    virtual FixMath::F64Vec3 FlagPosition() const = 0;
    virtual BattleResult CancelWar() = 0;
    virtual void FreeResources() = 0;
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IBattleService, "Battle.IBattleService")
