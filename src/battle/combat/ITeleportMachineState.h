#pragma once
// What the teleport systems need of a teleporting unit's machine state; the assassin's
// teleport and the spirit form each implement it.

#include <array>
#include <cstdint>
#include <string_view>

#include "battle/combat/AttackState.h"
#include "battle/kernel/EnumNames.h"
#include "math/F64.h"
#include "math/F64Vec3.h"

namespace Model::Configs {
class EffectConfig;
}

namespace Battle {

class Unit;

enum class TeleportPhase : int32_t { NotTeleported = 0, IsTeleporting = 1, TeleportOut = 2, Teleported = 3 };

template <>
struct EnumNameTable<TeleportPhase> {
    static constexpr std::array<std::string_view, 4> Names = {"NotTeleported", "IsTeleporting", "TeleportOut",
                                                              "Teleported"};
};

class ITeleportMachineState {
public:
    virtual ~ITeleportMachineState() = default;

    virtual TeleportPhase TeleportState() const = 0;
    virtual void SetTeleportState(TeleportPhase value) = 0;
    // Worn from the start of the teleport to its end; null for none.
    virtual const ::Model::Configs::EffectConfig* SourceEffectConfig() const = 0;
    virtual FixMath::F64Vec3 StartPosition() const = 0;
    virtual void SetStartPosition(FixMath::F64Vec3 value) = 0;
    virtual FixMath::F64Vec3 FinalPosition() const = 0;
    virtual void SetFinalPosition(FixMath::F64Vec3 value) = 0;
    virtual AttackState State() const = 0;
    virtual void SetState(AttackState value) = 0;
    // Seconds between vanishing and reappearing.
    virtual FixMath::F64 TeleportDelay() const = 0;
    virtual bool IsAutoUse() const = 0;
    virtual void SetTarget(Unit* value) = 0;
    virtual void SetNextTarget(Unit* target) = 0;
};

}  // namespace Battle
