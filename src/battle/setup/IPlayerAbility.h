#pragma once
// One of the player's battle abilities: the flag, the hero button, a boss battle's extra one.

#include <optional>
#include <string>

#include "math/F64.h"

namespace Battle {

class IPlayerAbility {
public:
    virtual ~IPlayerAbility() = default;
    // 0 when ready, 1 just after a use.
    virtual FixMath::F64 NormalizedCooldown() const = 0;
    // Seconds.
    virtual FixMath::F64 CooldownDuration() const = 0;
    virtual std::string Key() const = 0;
    virtual bool IsReadyToUse() const = 0;
    virtual bool IsCooldownTimerEnabled() const = 0;
    virtual void Update() = 0;
    virtual void Use() = 0;
    virtual void SetAutoUse(bool isAutoUse) = 0;
    // The text on the ability's button; none for no text.
    virtual std::optional<std::string> AdditionalInfo() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Reset() = 0;
};

}  // namespace Battle
