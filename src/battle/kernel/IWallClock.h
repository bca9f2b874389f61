#pragma once
// Wall-clock time for report fields only (set-up and battle time ranges); nothing in the
// simulation reads it. Hosts register one; tests register a fixed clock.

#include <chrono>

#include "battle/kernel/Services.h"

namespace Battle {

class IWallClock : public virtual IService {
public:
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
};

class SystemWallClock final : public IWallClock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
};

}  // namespace Battle

EMBER_TYPE_NAME(Battle::IWallClock, "Battle.IWallClock")
EMBER_TYPE_NAME(Battle::SystemWallClock, "Battle.SystemWallClock")
