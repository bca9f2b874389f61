#pragma once
// The battlefield of one battle. A shell for now: the members the battle frame reads;
// the unit combat core fills in units, talents and the finish checks.

#include <cstdint>

namespace Battle {

class Battlefield {
public:
    virtual ~Battlefield() = default;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }

    int32_t ActivePlayerCount = 0;
    int32_t ActiveEnemyCount = 0;

private:
    bool isActive_ = false;
};

}  // namespace Battle
