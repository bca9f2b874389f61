/*
 * Abstract control surface of one war: a caller hands over a shared context, starts or cancels the
 * war, and queries its mode, unit counts, flag position and winner. It holds no state of its own.
 */
#pragma once
// The war manager as hosts, commands and abilities see it.

#include <cstdint>
#include <memory>

#include "battle/core/BattleCommandTargets.h"
#include "battle/core/BattleResult.h"
#include "battle/core/Services.h"
#include "battle/units/CharacterGroup.h"
#include "math/F64Vec3.h"
#include "meta/modes/records/BattleInfo.h"
#include "meta/modes/records/BattleMode.h"

namespace Battle {

class BattleContext;

// The virtual base keeps a single IFlagPositionInput subobject in a class that also inherits it by
// another path.
class IBattleService : public virtual IFlagPositionInput {
public:
    // The context's input record, or null without a context.
    virtual const Meta::Modes::BattleInfo* GetBattleInfo() const = 0;
    virtual CharacterGroup WinnerGroup() const = 0;
    virtual Meta::Modes::BattleMode CurrentBattleMode() const = 0;
    virtual bool IsWarRunning() const = 0;
    // Passing the context by shared pointer lets an implementation keep it alive after the caller
    // lets go.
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
